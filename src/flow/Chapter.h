// The end of a chapter (the jewellery box and its continue button) and the game's ending.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"

namespace game {

// A room's jewel: the jewellery box rises into view with this room's jewel and the continue button,
// which can be clicked once the box has settled.
class ChapterClear : public host::Component {
public:
    host::ObjectRef jewelryBox;
    host::ObjectRef jewelryBoxBackground;
    host::ObjectRef jewel;
    host::ObjectRef continueButton;

    OSSIVANE_FIELDS(ChapterClear, jewelryBox, jewelryBoxBackground, jewel, continueButton);
    OSSIVANE_OPERATIONS(Clear);
    void Click() override;
    host::Sequence Clear();

private:
    float fadeTime = 0.5f;  // the box's rise and the backdrop's fade, in seconds
};

// The jewellery box's continue button: behind a fade it returns to the main hall arranged for the
// next chapter (the highest active jewel tells which chapter has ended) and saves the game.
class ChapterClearContinueButton : public host::Component {
public:
    std::vector<host::ObjectRef> resetBackGround;
    float fadeInTime = 1;
    float delayTime = 1;
    float fadeOutTime = 1;
    host::ObjectRef jewelryBox;
    host::ObjectRef jewelryBoxBackground;
    std::vector<host::ObjectRef> jewelrys;  // the jewels of chapters 1, 2 and 3
    host::ObjectRef mainHallShadow;
    std::vector<host::ObjectRef> clearOnObjects1;
    std::vector<host::ObjectRef> clearOffObjects1;
    std::vector<host::ObjectRef> clearOnObjects2;
    std::vector<host::ObjectRef> clearOffObjects2;
    std::vector<host::ObjectRef> clearOnObjects3;
    std::vector<host::ObjectRef> clearOffObjects3;

    OSSIVANE_FIELDS(ChapterClearContinueButton, resetBackGround, fadeInTime, delayTime, fadeOutTime,
                    jewelryBox, jewelryBoxBackground, jewelrys, mainHallShadow, clearOnObjects1,
                    clearOffObjects1, clearOnObjects2, clearOffObjects2, clearOnObjects3, clearOffObjects3);
    OSSIVANE_OPERATIONS(ReturnMainHall);
    static void Describe(host::Schema<ChapterClearContinueButton>& s) {
        s.Refine(&ChapterClearContinueButton::jewelrys).MinLength(3);
    }
    void Click() override;
    host::Sequence ReturnMainHall();
    // The chapter that has just ended: 3, 2 or 1 by the highest active jewel; 0 for none.
    int EndedChapter() const;

private:
    void ChapterStep();
};

// The Last Room's final object: the door opens on the ghost, then the closing text in the player's
// language. The ending does not save.
class Ending : public host::Component {
public:
    float fadeInTime = 1;
    float delayTime1 = 1;
    float fadeOutTime = 1;
    float delayTime2 = 1;
    host::ObjectRef ending;
    host::ObjectRef door;
    host::ObjectRef ghost;
    host::SoundOrNone doorSfxNumber1;
    host::SoundOrNone doorSfxNumber2;
    host::SoundOrNone doorSfxNumber3;
    host::SoundOrNone ghostSfxNumber;
    std::vector<host::ObjectRef> hideObjects;

    OSSIVANE_FIELDS(Ending, fadeInTime, delayTime1, fadeOutTime, delayTime2, ending, door, ghost,
                    doorSfxNumber1, doorSfxNumber2, doorSfxNumber3, ghostSfxNumber, hideObjects);
    OSSIVANE_OPERATIONS(End);
    void Click() override;
    host::Sequence End();
};

// The closing text as shown: every backslash-n of the authored text becomes a line break, and seven
// line breaks follow.
std::string ClosingText(const std::string& authored);

}  // namespace game
