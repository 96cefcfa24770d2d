// The centrifuge. With its door open an item goes inside; a run closes the door, spins, and opens
// it on the reward (Centrifuge1), or shakes the machine until it explodes, stops the music and
// leaves a ruby in the wreck (Centrifuge2). A run plays once, on its object's first frame.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// The open door: loads an accepted item, or closes when clicked without one.
class CentrifugeOpenDoor : public host::Component {
public:
    host::OptString nowPosition;
    std::vector<std::string> itemString;   // the two items accepted
    std::vector<host::ObjectRef> rewards;  // shown inside when the matching item is put in
    host::ObjectRef door;                  // the closed door

    OSSIVANE_FIELDS(CentrifugeOpenDoor, nowPosition, itemString, rewards, door);
    static void Describe(host::Schema<CentrifugeOpenDoor>& s) {
        s.Refine(&CentrifugeOpenDoor::itemString).MinLength(2);
        s.Refine(&CentrifugeOpenDoor::rewards).MinLength(2);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    void Reward(const host::ObjectRef& reward);
};

// The door pictures of a run: [0] closed, [1] open.
namespace centrifuge {
constexpr float kSpinSound = 3.579f;  // seconds of the spin's sound
void DoorCollierOff(const std::vector<host::ObjectRef>& doors);
void DoorCollierOn(const std::vector<host::ObjectRef>& doors);
void DoorOpen(const std::vector<host::ObjectRef>& doors);   // sound 24, open shown, closed hidden
void DoorClose(const std::vector<host::ObjectRef>& doors);  // sound 25, closed shown, open hidden
// The start both runs share: door colliders off and the arrows hidden, `closeDelay` seconds, the
// door shut, 1 s, the spin's sound and its length, 1 s more.
host::Sequence Spin(std::vector<host::ObjectRef> doors, float closeDelay);
}  // namespace centrifuge

class Centrifuge1 : public host::Component {
public:
    std::vector<host::ObjectRef> doors;  // [0] closed, [1] open
    host::ObjectRef reward;              // shown when the run ends

    OSSIVANE_FIELDS(Centrifuge1, doors, reward);
    static void Describe(host::Schema<Centrifuge1>& s) { s.Refine(&Centrifuge1::doors).MinLength(2); }

    host::Sequence FirstFrame() override;
    host::Sequence Operate();
};

class Centrifuge2 : public host::Component {
public:
    std::vector<host::ObjectRef> doors;     // [0] closed, [1] open
    host::ObjectRef ruby;                   // shown after the explosion
    std::vector<host::ObjectRef> machines;  // [0] intact, [1] the wreck
    float shakeXY = 0, shakeCycle = 0, shakeTime = 0;
    host::ObjectRef boom;      // the explosion picture (grows)
    host::ObjectRef boomFade;  // a full flash over the scene
    float boomSize = 0, boomTime = 0;
    float boomFadeInTime = 0, boomFadeDelayTime = 0, boomFadeOutTime = 0;

    OSSIVANE_FIELDS(Centrifuge2, doors, ruby, machines, shakeXY, shakeCycle, shakeTime, boom, boomFade,
                    boomSize, boomTime, boomFadeInTime, boomFadeDelayTime, boomFadeOutTime);
    static void Describe(host::Schema<Centrifuge2>& s) {
        s.Refine(&Centrifuge2::doors).MinLength(2);
        s.Refine(&Centrifuge2::machines).MinLength(2);
    }

    host::Sequence FirstFrame() override;
    host::Sequence Operate();
};

}  // namespace game
