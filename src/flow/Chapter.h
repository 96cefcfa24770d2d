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

    static void Describe(host::Schema<ChapterClear>& s) {
        s.Field("jewelryBox", &ChapterClear::jewelryBox);
        s.Field("jewelryBoxBackground", &ChapterClear::jewelryBoxBackground);
        s.Field("jewel", &ChapterClear::jewel);
        s.Field("continueButton", &ChapterClear::continueButton);
        s.Op("Clear", &ChapterClear::Clear);
    }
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

    static void Describe(host::Schema<ChapterClearContinueButton>& s) {
        s.Field("resetBackGround", &ChapterClearContinueButton::resetBackGround);
        s.Field("fadeInTime", &ChapterClearContinueButton::fadeInTime);
        s.Field("delayTime", &ChapterClearContinueButton::delayTime);
        s.Field("fadeOutTime", &ChapterClearContinueButton::fadeOutTime);
        s.Field("jewelryBox", &ChapterClearContinueButton::jewelryBox);
        s.Field("jewelryBoxBackground", &ChapterClearContinueButton::jewelryBoxBackground);
        s.Field("jewelrys", &ChapterClearContinueButton::jewelrys).MinLength(3);
        s.Field("mainHallShadow", &ChapterClearContinueButton::mainHallShadow);
        s.Field("clearOnObjects1", &ChapterClearContinueButton::clearOnObjects1);
        s.Field("clearOffObjects1", &ChapterClearContinueButton::clearOffObjects1);
        s.Field("clearOnObjects2", &ChapterClearContinueButton::clearOnObjects2);
        s.Field("clearOffObjects2", &ChapterClearContinueButton::clearOffObjects2);
        s.Field("clearOnObjects3", &ChapterClearContinueButton::clearOnObjects3);
        s.Field("clearOffObjects3", &ChapterClearContinueButton::clearOffObjects3);
        s.Op("ReturnMainHall", &ChapterClearContinueButton::ReturnMainHall);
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
    int doorSfxNumber1 = 0;
    int doorSfxNumber2 = 0;
    int doorSfxNumber3 = 0;
    int ghostSfxNumber = 0;
    std::vector<host::ObjectRef> hideObjects;

    static void Describe(host::Schema<Ending>& s) {
        s.Field("fadeInTime", &Ending::fadeInTime);
        s.Field("delayTime1", &Ending::delayTime1);
        s.Field("fadeOutTime", &Ending::fadeOutTime);
        s.Field("delayTime2", &Ending::delayTime2);
        s.Field("ending", &Ending::ending);
        s.Field("door", &Ending::door);
        s.Field("ghost", &Ending::ghost);
        s.Field("doorSfxNumber1", &Ending::doorSfxNumber1).SoundEffect();
        s.Field("doorSfxNumber2", &Ending::doorSfxNumber2).SoundEffect();
        s.Field("doorSfxNumber3", &Ending::doorSfxNumber3).SoundEffect();
        s.Field("ghostSfxNumber", &Ending::ghostSfxNumber).SoundEffect();
        s.Field("hideObjects", &Ending::hideObjects);
        s.Op("End", &Ending::End);
    }
    void Click() override;
    host::Sequence End();
};

// The closing text as shown: every backslash-n of the authored text becomes a line break, and seven
// line breaks follow.
std::string ClosingText(const std::string& authored);

}  // namespace game
