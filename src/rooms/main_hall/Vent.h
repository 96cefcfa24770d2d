// The vent: four screws and the lid. With the driver item selected a click on a screw in the view
// shows its driver picture, uses the item up once all four pictures show, and turns the screw,
// drops it and switches it off (its last step). Once every screw is gone a click on the lid slides
// it away, plays its sound, shows `afterLid` and switches the lid off. A lid that is already
// moving ignores clicks.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class VentScrew : public host::Component {
public:
    static constexpr int kDriverSound = 5;
    static constexpr int kScrews = 4;  // the driver is used up when this many pictures show

    host::OptString nowPosition;
    std::string itemString;  // the driver's item name
    host::ObjectRef useDriver;
    std::vector<host::ObjectRef> useDrivers;  // the driver pictures of all four screws
    float rotateZ = 0;                        // degrees, relative
    float rotateTime = 0, delayTime = 0;
    float dropY = 0;  // relative
    float dropTime = 0;

    OSSIVANE_FIELDS(VentScrew, nowPosition, itemString, useDriver, useDrivers, rotateZ, rotateTime, delayTime,
                    dropY, dropTime);

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence RotateScrew();
};

class VentLid : public host::Component {
public:
    host::OptString nowPosition;
    std::vector<host::ObjectRef> screws;
    float moveY = 0;  // relative slide
    float moveTime = 0;
    host::SoundNumber sfxNumber;  // played whatever its value
    host::ObjectRef afterLid;

    OSSIVANE_FIELDS(VentLid, nowPosition, screws, moveY, moveTime, sfxNumber, afterLid);

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence Open();
    host::SequenceHandle opening_;
};

}  // namespace game
