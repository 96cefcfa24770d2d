// Endless motions built from chained relative turns: KeepRotate turns an object on and on,
// KeepShakeRotate rocks it to and fro about its rest angle. Each starts on its first frame or, when
// its start flag is clear, at every click (each click adds one more endless Sequence).
#pragma once

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// For ever: turn `rotateObject` by `rotateZ` degrees about z over `rotateCycle` seconds.
class KeepRotate : public host::Component {
public:
    bool startRotate = false;  // true: starts on the first frame and ignores clicks
    bool smoothStep = false;   // true: each turn is Rotate_SmoothStep, else Rotate
    host::ObjectRef rotateObject;
    float rotateZ = 0;      // degrees per cycle
    float rotateCycle = 0;  // seconds

    OSSIVANE_FIELDS(KeepRotate, startRotate, smoothStep, rotateObject, rotateZ, rotateCycle);

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence TurnForever();
};

// After `delayTime`, a half swing to rest + `moveZ` over `time` / 2, then full swings of `time`
// seconds between rest - `moveZ` and rest + `moveZ`, for ever.
class KeepShakeRotate : public host::Component {
public:
    bool startShake = false;  // true: starts on the first frame and ignores clicks
    bool smoothStep = false;  // true: each swing is Rotate_SmoothStep, else Rotate
    host::ObjectRef rotateObject;
    float time = 0;       // seconds of one full swing
    float moveZ = 0;      // degrees on each side of the rest angle
    float delayTime = 0;  // seconds before the first swing

    OSSIVANE_FIELDS(KeepShakeRotate, startShake, smoothStep, rotateObject, time, moveZ, delayTime);

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence SwingForever();
    void Swing(float degrees, float seconds);
};

}  // namespace game
