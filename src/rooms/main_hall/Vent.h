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

    static void Describe(host::Schema<VentScrew>& s) {
        using C = VentScrew;
        s.Field("nowPosition", &C::nowPosition);
        s.Field("itemString", &C::itemString);
        s.Field("useDriver", &C::useDriver);
        s.Field("useDrivers", &C::useDrivers);
        s.Field("rotateZ", &C::rotateZ);
        s.Field("rotateTime", &C::rotateTime);
        s.Field("delayTime", &C::delayTime);
        s.Field("dropY", &C::dropY);
        s.Field("dropTime", &C::dropTime);
    }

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
    int sfxNumber = 0;
    host::ObjectRef afterLid;

    static void Describe(host::Schema<VentLid>& s) {
        using C = VentLid;
        s.Field("nowPosition", &C::nowPosition);
        s.Field("screws", &C::screws);
        s.Field("moveY", &C::moveY);
        s.Field("moveTime", &C::moveTime);
        s.Field("sfxNumber", &C::sfxNumber).SoundEffect();
        s.Field("afterLid", &C::afterLid);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence Open();
    host::SequenceHandle opening_;
};

}  // namespace game
