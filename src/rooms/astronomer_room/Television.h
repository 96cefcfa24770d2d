// The television: a date and a moon on the screen. The arrow button steps the moon through its
// eight phases (7 wraps to 0); the OK button submits the phase shown for the date shown. A right
// answer flickers the screen and shows the next date, a wrong one flickers back to date 0 (the
// phase stays), and the fifth right answer replaces date and moon with the password. The screen is
// on while `moon` is active; with it off both buttons only beep. Phase and date are scene state:
// the last active object of `moons` and the active object of `dates`.
#pragma once

#include <array>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class TVButtonArrow : public host::Component {
public:
    static constexpr int kButtonSound = 17;
    static constexpr std::size_t kPhases = 8;

    host::ObjectRef moon;
    std::vector<host::ObjectRef> moons;  // phases 0 to 7

    OSSIVANE_FIELDS(TVButtonArrow, moon, moons);
    static void Describe(host::Schema<TVButtonArrow>& s) {
        s.Refine(&TVButtonArrow::moons).MinLength(kPhases);
    }

    void Click() override;

private:
    void ChangeMoon();
};

class TVButtonOK : public host::Component {
public:
    static constexpr int kButtonSound = 17;
    static constexpr int kGlitchSound = 41;
    static constexpr std::size_t kPhases = 8, kDates = 5;
    // The phase each date asks for.
    static constexpr std::array<std::size_t, kDates> kAnswers{3, 0, 6, 1, 5};

    host::ObjectRef moon;
    host::ObjectRef glitch;
    std::vector<host::ObjectRef> moons;  // phases 0 to 7
    std::vector<host::ObjectRef> dates;  // questions 0 to 4
    host::ObjectRef password;
    std::vector<host::ObjectRef> buttons;
    float glitchTime = 0;  // seconds of one flicker

    OSSIVANE_FIELDS(TVButtonOK, moon, glitch, moons, dates, password, buttons, glitchTime);
    static void Describe(host::Schema<TVButtonOK>& s) {
        s.Refine(&TVButtonOK::moons).MinLength(kPhases);
        s.Refine(&TVButtonOK::dates).MinLength(kDates);
    }

    void Click() override;

private:
    host::Sequence TrueSelect(host::ObjectRef answerDate, host::ObjectRef nextDate);
    host::Sequence LastSelect();
    host::Sequence FalseSelect();
    void ButtonColliderOn();
    void ButtonColliderOff();
};

// Each time its object is activated, tints every object of `moons` (1, color, 0, 1).
class TVMoonColorChange : public host::Component {
public:
    std::vector<host::ObjectRef> moons;
    float color = 0;  // the tint's green

    OSSIVANE_FIELDS(TVMoonColorChange, moons, color);

    host::Sequence Activated() override;
};

}  // namespace game
