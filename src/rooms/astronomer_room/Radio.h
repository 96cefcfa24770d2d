// The radio: two batteries and an antenna, four numbered buttons. Once all three parts are fitted
// the antenna flashes the first level's count (one pulse). A press on the button the current
// level asks for raises the antenna one step and flashes the next level's count; a wrong press
// brings the antenna down to the bottom and starts over with one pulse; the last right press
// raises it once more and replaces it with the reward. The level is scene state: the index of the
// last active marker of `order` (0 when none is active). While a signal plays every button's
// collider is off; after the reward they stay off.
#pragma once

#include <cstddef>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class RadioBattery : public host::Component {
public:
    static constexpr int kPulseSound = 40;

    std::vector<host::ObjectRef> batterys;  // both must be active
    host::ObjectRef antenna;
    host::ObjectRef antennaEffect;
    std::vector<host::ObjectRef> buttons;
    float effectTime = 0;  // seconds the flash shows
    float delayTime = 0;   // seconds before the flash

    OSSIVANE_FIELDS(RadioBattery, batterys, antenna, antennaEffect, buttons, effectTime, delayTime);
    static void Describe(host::Schema<RadioBattery>& s) { s.Refine(&RadioBattery::batterys).MinLength(2); }

    host::Sequence FirstFrame() override;

private:
    host::Sequence Play();
};

class RadioButton : public host::Component {
public:
    static constexpr int kButtonSound = 17;
    static constexpr int kPulseSound = 40;
    static constexpr float kStep = 12.5f;     // antenna rise per right press, local y
    static constexpr float kBottom = -30.0f;  // antenna local y after a wrong press

    int buttonNumber = 0;
    std::vector<host::ObjectRef> batterys;
    host::ObjectRef antenna;
    host::ObjectRef antennaEffect;
    host::ObjectRef reward;
    std::vector<host::ObjectRef> order;  // one marker per level
    std::vector<int> answer;             // the button each level wants; also its pulse count
    std::vector<host::ObjectRef> buttons;
    float moveTime = 0, effectTime = 0, effectDelayTime = 0;

    OSSIVANE_FIELDS(RadioButton, buttonNumber, batterys, antenna, antennaEffect, reward, order, answer,
                    buttons, moveTime, effectTime, effectDelayTime);
    static void Describe(host::Schema<RadioButton>& s) { s.Refine(&RadioButton::batterys).MinLength(2); }

    void Click() override;
    int GetNowLevel() const;

private:
    bool Complete() const;
    host::Sequence NextLevel(int nowLevel);
    host::Sequence ResetLevel();
    host::Sequence LastLevel();
    host::Sequence Pulses(int count);
    void ButtonColliderOff();
    void ButtonColliderOn();
};

}  // namespace game
