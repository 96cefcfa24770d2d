// The solar system model. Each arm turns about the model's centre to follow the pointer while
// dragged (its planet counter-turned so that it stays upright), only while the model's earth is
// shown and the eye is not. A release checks, after a short wait, whether every arm lies within
// `gap` degrees of its wanted angle; if so (and only while the scale's needle is fitted) the earth
// gives way to the spin scene. The spin scene (EarthModel, on its first frame) spins the globe and
// its ring up in opposite directions, fades in a spinning eye, spins both down and removes them.
// SolarSystemLoadPlanetSort sets the arms to authored angles when its object is first active.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class SolarSystemDragRotate : public host::Component {
public:
    host::ObjectRef rotateObject;  // the planet on the arm, kept upright
    float correction = 0;          // degrees added to the pointer's angle
    host::ObjectRef earth;         // turning only while it is active
    host::ObjectRef eyeBall;       // turning blocked while it is active

    OSSIVANE_FIELDS(SolarSystemDragRotate, rotateObject, correction, earth, eyeBall);

    void Created() override;
    void Drag() override;

    // The arm's angle for a pointer at `pointer` round a pivot at `pivot`: the pointer's direction,
    // counter-clockwise from straight up, in degrees (not normalised).
    static float PointerAngle(host::Vec2 pivot, host::Vec2 pointer);

private:
    host::ObjectRef camera_;
};

class SolarSystemClearCheck : public host::Component {
public:
    static constexpr int kSolvedSound = 67;

    host::ObjectRef scaleNeedle;          // the check runs only while it is active
    std::vector<host::ObjectRef> planet;  // the arms
    std::vector<float> answerZ;           // each arm's wanted local z angle, degrees
    float delayTime = 0;                  // seconds after the release
    float gap = 0;                        // tolerance on each side, degrees
    host::ObjectRef earthModel;           // activated on success
    host::ObjectRef earth;                // deactivated on success

    OSSIVANE_FIELDS(SolarSystemClearCheck, scaleNeedle, planet, answerZ, delayTime, gap, earthModel, earth);

    void PointerUp() override;

    bool Ready() const;   // earth shown, earth model not yet, needle fitted
    bool Solved() const;  // every arm within its gap

private:
    host::Sequence ClearCheck();
};

class SolarSystemLoadPlanetSort : public host::Component {
public:
    std::vector<host::ObjectRef> planets;
    std::vector<float> planetZ;  // degrees

    OSSIVANE_FIELDS(SolarSystemLoadPlanetSort, planets, planetZ);

    host::Sequence FirstFrame() override;
};

class EarthModel : public host::Component {
public:
    host::ObjectRef earth, earthModel, eye;
    float startSpeed = 0, targetSpeed = 0;                // turns per second
    float changeTime = 0, beforeTime = 0, afterTime = 0;  // seconds

    OSSIVANE_FIELDS(EarthModel, earth, earthModel, eye, startSpeed, targetSpeed, changeTime, beforeTime,
                    afterTime);

    host::Sequence FirstFrame() override;

private:
    host::Sequence ChangeEye();
};

}  // namespace game
