/*
 * Saves the game on a click at a save point, and picks the title's opening state by whether the
 * option file is usable. Both components fetch the managers through their instance pointers at
 * each call and test them for null.
 */
#include "persistence/SavePoints.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "persistence/DataManager.h"

namespace game {

namespace {
constexpr int kSavedText = 3;
constexpr float kSavedTextTime = 3;
constexpr int kTitleMusic = 0;
}  // namespace

host::Sequence SaveData::FirstFrame() {
    // Click compares views for equality, and an empty string would not equal a null view.
    if (nowPosition && nowPosition->empty()) nowPosition.reset();
    return {};
}

void SaveData::Click() {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // The player is told what happened, so the message follows the write.
    DataManager* dm = DataManager::instance;
    // A missing data manager counts as a failed save, so the player still gets the not-saved text.
    const bool saved = dm && dm->SaveGame(1);
    gm->TextPrint(gm->DisplayText(saved ? kSavedText : DataManager::kNotSavedText), kSavedTextTime);
}

host::Sequence DoesSaveExist::FirstFrame() {
    if (DataManager::OptionFileUsable()) {
        if (AudioManager* audio = AudioManager::instance) audio->BGMPlay(kTitleMusic);
        if (GameManager* gm = GameManager::instance) gm->CameraMove(1, 0, 0);
        if (host::Object* fade = menuFade.get()) fade->SetActive(true);
        return {};
    }
    host::Object* edition = steamManager.get();
    if (edition && edition->ActiveSelf()) {
        host::SetResolution(1920, 1080, true);
        host::Log("저장이 없으니 전체화면");
    }
    return {};
}

}  // namespace game
