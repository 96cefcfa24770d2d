// LanguageText: keeps its object's text label showing one display text in the current language,
// so a menu label follows a language change wherever it comes from (a language button, the option
// file, a reset).
#pragma once

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Sequence.h"

namespace game {

class LanguageText : public host::Component {
public:
    host::TextNumber textNumber;  // display text shown by the label

    OSSIVANE_FIELDS(LanguageText, textNumber);

    // Writes the label at once, and again in any frame whose language differs from the one it
    // last wrote. Without a game manager or a text label nothing changes.
    host::Sequence FirstFrame() override;
    void EveryFrame() override;

private:
    int shownLanguage_ = -1;  // -1: not written yet
    void Refresh();
};

}  // namespace game
