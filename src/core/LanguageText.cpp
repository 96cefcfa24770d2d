/*
 * Compares the game manager's language number with the last one shown, on every frame, and
 * rewrites the label only when they differ.
 */
#include "core/LanguageText.h"

#include "core/GameManager.h"
#include "host/Object.h"

namespace game {

host::Sequence LanguageText::FirstFrame() {
    Refresh();
    return {};
}

void LanguageText::EveryFrame() {
    Refresh();
}

void LanguageText::Refresh() {
    const GameManager* gm = GameManager::instance;
    if (!gm || gm->languageNumber == shownLanguage_) return;
    shownLanguage_ = gm->languageNumber;
    GetObject().SetText(gm->DisplayText(textNumber));
}

}  // namespace game
