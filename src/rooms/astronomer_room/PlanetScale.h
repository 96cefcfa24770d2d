// The planet scale: six planets on a shelf and a pan with a needle. Clicking a shelf planet picks
// it (clicking it again unpicks it); the pick is recorded in the local x of the marker
// `rigidbodyUp`, the picked planet's shelf x, or 300 for none. Clicking the pan with a planet
// picked puts it on the pan (returning the one already there), clicking it with nothing picked
// takes the planet off; either way the pan settles (−9.5 loaded, −1.5 empty) and the needle turns
// to the pan's reading. The reading of a needle at local z angle z is 360 − z (360 read as 0): the
// needle turns clockwise as weight grows. A new click stops the running pan and needle motions
// and starts from where they are.
#pragma once

#include <cstddef>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class ScalePlanet : public host::Component {
public:
    static constexpr int kSound = 15;
    static constexpr float kNone = 300.0f;   // the marker's x when nothing is picked
    static constexpr float kLifted = 30.0f;  // local y of the marker and of a picked planet

    host::ObjectRef rigidbodyUp;

    OSSIVANE_FIELDS(ScalePlanet, rigidbodyUp);

    void Click() override;
};

class AstronomerRoomScale : public host::Component {
public:
    static constexpr int kSound = 15;
    static constexpr std::size_t kPlanets = 6;  // also the index of "none" and of the empty reading
    static constexpr float kNone = 300.0f;
    static constexpr float kMarkerY = 30.0f;
    static constexpr float kEmptyY = -1.5f, kLoadedY = -9.5f;  // the pan's local y
    static constexpr float kFullTurn = 330.0f;                 // degrees the needle time factor is for

    host::ObjectRef needle;
    host::ObjectRef rigidbodyUp;
    std::vector<host::ObjectRef> planetsUp;    // each planet as shown on the pan
    std::vector<host::ObjectRef> planetsDown;  // each planet as shown on the shelf
    std::vector<float> planetPos;              // each planet's local x on the shelf
    std::vector<float> planetWeight;           // readings of planets 0 to 5; entry 6 the empty pan
    float upMoveTime = 0;                      // pan time factor
    float needleRotateTime = 0;                // needle time factor

    OSSIVANE_FIELDS(AstronomerRoomScale, needle, rigidbodyUp, planetsUp, planetsDown, planetPos, planetWeight,
                    upMoveTime, needleRotateTime);
    static void Describe(host::Schema<AstronomerRoomScale>& s) {
        s.Refine(&AstronomerRoomScale::planetsUp).MinLength(kPlanets);
        s.Refine(&AstronomerRoomScale::planetsDown).MinLength(kPlanets);
        s.Refine(&AstronomerRoomScale::planetPos).MinLength(kPlanets);
        s.Refine(&AstronomerRoomScale::planetWeight).MinLength(kPlanets + 1);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

    std::size_t SelectPlanetUp() const;    // the planet on the pan, kPlanets for none
    std::size_t SelectPlanetDown() const;  // the picked planet, kPlanets for none
    // The needle's turn from reading `now` to reading `target` (degrees of reading).
    static float GetRotateZ(float target, float now);
    static float ReturnMoveTime(float dy, float upMoveTime);
    static float ReturnNeedleRotateTime(float turn, float needleRotateTime);
    static float Reading(float needleZ);

private:
    void ReturnToShelf(std::size_t planet);
    void NeddleRotate();
    void UpMove();

    host::SequenceHandle upMove_;
    host::SequenceHandle needleRotate_;
};

}  // namespace game
