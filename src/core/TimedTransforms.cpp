// The timed transforms: members of the game manager that return a Sequence changing
// one property of one object over time. Each member is a thin wrapper around a free coroutine
// below, so a running member holds no reference to the game manager, only its own arguments and
// state. Each is bound to its object while active in hierarchy: a missing object ends it at once,
// and one destroyed or no longer active in hierarchy ends it before its next step, without
// another write.
#include <algorithm>
#include <vector>

#include "core/Curves.h"
#include "core/GameManager.h"
#include "host/Host.h"

namespace game {

namespace {

using host::Color;
using host::Object;
using host::ObjectRef;
using host::Sequence;
using host::Vec3;
using Curve = float (*)(float);

constexpr host::Bound kWhileActive = host::Bound::ActiveInHierarchy;

// Selects what OffsetLerp animates. Euler also changes the sum itself: it takes the z offset,
// which the other two ignore.
enum class Property { Position, Euler, Scale };

Vec3 Read(Object& o, Property p) {
    switch (p) {
        case Property::Position:
            return o.LocalPosition();
        case Property::Euler:
            return o.LocalEulerAngles();
        case Property::Scale:
            return o.LocalScale();
    }
    // Reached only by a value outside the enumerators; it keeps the function from running off its
    // end without a return value.
    return {};
}

void Write(Object& o, Property p, Vec3 v) {
    switch (p) {
        case Property::Position:
            o.SetLocalPosition(v);
            break;
        case Property::Euler:
            o.SetLocalEulerAngles(v);
            break;
        case Property::Scale:
            o.SetLocalScale(v);
            break;
    }
}

// The offset interpolation: Move, Move_SmoothStep, Move_SpeedUp, Rotate, Rotate_SmoothStep,
// ScaleChange, ScaleChange_SmoothStep. Positions and scales keep their z; rotations add all three.
Sequence OffsetLerp(ObjectRef ref, Property property, Vec3 offset, float lerpTime, bool colliderOff,
                    Curve curve) {
    Object& o = co_await host::Bind(ref, kWhileActive);
    if (colliderOff) o.SetColliderEnabled(false);
    // The start is read once and each step writes an absolute value built from it. Another change
    // to the same property is overwritten at the next step, and two overlapping runs on one
    // property do not add up.
    const Vec3 start = Read(o, property);
    // The offset is relative: x 100 with offset 50 ends at 150. Euler angles are added as plain
    // numbers, so 350 plus 20 runs up to 370 instead of turning back to 10.
    const Vec3 end =
        property == Property::Euler ? start + offset : Vec3{start.x + offset.x, start.y + offset.y, start.z};
    co_await host::Tween(lerpTime, [&](float elapsed) {
        // Capping elapsed keeps the curve's input at 1 or below when the last frame overshoots:
        // 1.03 of 1 second gives 1. The clamp then holds the curve's output in 0 to 1. At s 0.5, a
        // move from 100 to 150 writes 125.
        const float s = host::Clamp01(curve(std::min(elapsed, lerpTime) / lerpTime));
        // The step that reaches the full duration writes exactly `end`.
        Write(o, property, s >= 1 ? end : start + (end - start) * s);
    });
    // Switches the collider on whatever its state was before the run, and only when the tween has
    // run to its end.
    if (colliderOff) o.SetColliderEnabled(true);
}

// MoveTowardsDirection (curve null: linear with its own stepping) and its _SmoothStep and
// _SpeedUp variants.
Sequence DirectionMove(ObjectRef ref, Vec3 axis, float movingDistance, float lerpTime, Curve curve) {
    Object& o = co_await host::Bind(ref, kWhileActive);
    const Vec3 start = o.LocalPosition();
    const host::Quat r0 = o.LocalRotation();
    // Computed ahead of the steps so that the final write has a target even if the tween takes
    // none. The axis is turned by the local rotation: after a quarter turn of +90 degrees about z,
    // kUp points along negative x.
    Vec3 target = start + r0.Rotate(axis) * movingDistance;
    co_await host::Tween(lerpTime, [&](host::TweenStep step) {
        // With a curve, the elapsed time after this step, capped; linear, the time before it.
        const float f = curve ? std::min(step.elapsed, lerpTime) / lerpTime : step.before / lerpTime;
        // A turn made by other code during the move bends the path: f weighs the starting rotation
        // against the current one, so the old heading counts near f 0 and the current heading near
        // f 1.
        const host::Quat r = host::Nlerp(r0, o.LocalRotation(), f);
        target = start + r.Rotate(axis) * movingDistance;
        // Without a curve, f comes from the time before the step, so the first step writes start
        // itself and the last one stays short: a step from 0.9 to 1.0 of one second writes 90
        // percent of the way.
        o.SetLocalPosition(start + (target - start) * host::Clamp01(curve ? curve(f) : f));
    });
    // Closes the gap that the linear form leaves after its last step, along the direction found in
    // that step.
    o.SetLocalPosition(target);
}

// Turns the object about z at a speed that holds, ramps and holds again. Each step adds a rotation
// instead of writing an absolute angle, so rotations made by other code are kept.
Sequence SpinRamp(ObjectRef ref, float startSpeed, float targetSpeed, float changeTime, float beforeTime,
                  float afterTime, bool rotateRight) {
    Object& o = co_await host::Bind(ref, kWhileActive);
    // Speeds arrive in turns per second and become degrees per second.
    startSpeed *= 360;
    targetSpeed *= 360;
    const float sign = rotateRight ? -1.0f : 1.0f;
    // The start speed until beforeTime, then the ramp until beforeTime + changeTime: one run of
    // steps, each choosing its speed by the time elapsed before it.
    co_await host::Tween(std::max(beforeTime, beforeTime + changeTime), [&](host::TweenStep step) {
        // A step that straddles beforeTime runs wholly at the start speed, as its beginning
        // decides.
        if (step.before < beforeTime) {
            o.RotateZ(sign * startSpeed * step.dt);
        } else {
            // With speeds 1 and 3, beforeTime 2 and changeTime 4, a step beginning at 3 seconds
            // has ramp 0.25 and turns at 360 + 0.25 * 720 = 540 degrees per second.
            const float ramp = host::Clamp01((step.before - beforeTime) / changeTime);
            o.RotateZ(step.dt * sign * (startSpeed + ramp * (targetSpeed - startSpeed)));
        }
    });
    co_await host::Tween(afterTime, [&](host::TweenStep step) { o.RotateZ(sign * targetSpeed * step.dt); });
}

// StartShake (endless false) and Start (endless true).
Sequence Shake(ObjectRef ref, float shakeX, float shakeY, float shakeCycle, float lerpTime, bool endless) {
    Object& o = co_await host::Bind(ref, kWhileActive);
    float elapsed = 0;
    // The time counted is the waiting asked for, not measured time, and only shakeCycle makes it
    // grow, so a timed shake needs a cycle above zero. With lerpTime 1 and cycle 0.2 the check
    // sees 0, 0.4, 0.8, then 1.2 and stops: three full rounds, a little longer than asked.
    while (endless || elapsed < lerpTime) {
        // Read anew each round, so the shake follows a move made during the resting half; a move
        // made during the displaced half is undone when p0 is written back.
        const Vec3 p0 = o.LocalPosition();
        const float r1 = host::RandomValue();
        const float r2 = host::RandomValue();
        // 2 * r - 1 maps 0 to 1 onto -1 to 1: with shakeX 10, an r1 of 0.75 shifts x by 5. Each
        // axis draws its own value.
        o.SetLocalPosition({p0.x + shakeX * (2 * r1 - 1), p0.y + shakeY * (2 * r2 - 1), p0.z});
        co_await host::Seconds(shakeCycle);
        o.SetLocalPosition(p0);
        elapsed += 2 * shakeCycle;
        co_await host::Seconds(shakeCycle);
    }
}

// ControlAlpha rises from 0 like In, but towards the alpa argument instead of 1; the other two
// ignore alpa.
enum class LinearFade { In, Out, ControlAlpha };

// ObjectFadeIn, ObjectFadeOut, ObjectFadeIn_ControlAlpa (label false) and TextFadeIn, TextFadeOut
// (label true: the text label's colour). The last alpha is not clamped.
Sequence FadeLinear(ObjectRef ref, LinearFade kind, float alpa, float lerpTime, bool colliderOff,
                    bool label) {
    Object& o = co_await host::Bind(ref, kWhileActive);
    // Every alpha of this fade is written here, together with plain white, so an earlier colour is
    // lost, unlike in FadeSmooth. The label is looked up again on each call; without one, each
    // write becomes a log line and the sequence still runs on.
    auto set = [label, &o](float a) {
        if (!label) {
            o.SetTint({1, 1, 1, a});
        } else if (host::TextLabel* t = o.GetText()) {
            t->color = {1, 1, 1, a};
        } else {
            host::Log("no text label on " + o.Path());
        }
    };
    set(kind == LinearFade::Out ? 1.0f : 0.0f);
    if (colliderOff) o.SetColliderEnabled(false);
    co_await host::Tween(lerpTime, [&](float elapsed) {
        switch (kind) {
            case LinearFade::In:
                set(elapsed / lerpTime);
                break;
            case LinearFade::Out:
                set(1 - elapsed / lerpTime);
                break;
            // With alpa 0.5 and lerpTime 2, one second in gives 1 * 0.5 / 2 = 0.25.
            case LinearFade::ControlAlpha:
                set(elapsed * alpa / lerpTime);
                break;
        }
    });
    if (colliderOff) o.SetColliderEnabled(true);
}

// ObjectFadeIn_SmoothStep (in true) and ObjectFadeOut_SmoothStep: the tint keeps its colour.
// At least one step, also for a time of zero.
Sequence FadeSmooth(ObjectRef ref, float time, bool colliderOff, bool in) {
    Object& o = co_await host::Bind(ref, kWhileActive);
    const Color c = o.Tint();
    // Fading in starts from alpha 0 whatever the tint shows now; fading out starts from the
    // present alpha, so a half-transparent object does not jump to full first. Fading out from
    // 0.6, s 0.5 writes 0.3.
    const Color from = in ? Color{c.r, c.g, c.b, 0} : c;
    const Color to{c.r, c.g, c.b, in ? 1.0f : 0.0f};
    if (colliderOff) o.SetColliderEnabled(false);
    co_await host::Tween(time,
                         [&](float elapsed) {
                             const float s = host::Clamp01(curves::CubicInOut(elapsed / time));
                             if (s >= 1) {
                                 o.SetTint(to);  // the last step writes exactly `to`
                             } else {
                                 o.SetTint({from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s,
                                            from.b + (to.b - from.b) * s, from.a + (to.a - from.a) * s});
                             }
                         },
                         {.atLeastOnce = true});
    if (colliderOff) o.SetColliderEnabled(true);
}

// Axes in the object's own frame, turned by its rotation in DirectionMove. The linear
// MoveTowardsDirection uses kUp and its two curved variants kRight, so swapping one call for
// another changes the direction too.
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};

}  // namespace

// ---- position, rotation, scale -----------------------------------------------------------

Sequence GameManager::Move(ObjectRef gameObject, float x, float y, float lerpTime) {
    // x and y are distances to travel, not a destination.
    return OffsetLerp(gameObject, Property::Position, {x, y, 0}, lerpTime, false, curves::Linear);
}
Sequence GameManager::Move(ObjectRef gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return OffsetLerp(gameObject, Property::Position, {x, y, 0}, lerpTime, colliderOff, curves::Linear);
}
Sequence GameManager::Move_SmoothStep(ObjectRef gameObject, float x, float y, float lerpTime) {
    return OffsetLerp(gameObject, Property::Position, {x, y, 0}, lerpTime, false, curves::SineOut);
}
Sequence GameManager::Move_SmoothStep(ObjectRef gameObject, float x, float y, float lerpTime,
                                      bool colliderOff) {
    return OffsetLerp(gameObject, Property::Position, {x, y, 0}, lerpTime, colliderOff, curves::SineOut);
}
Sequence GameManager::Move_SpeedUp(ObjectRef gameObject, float x, float y, float lerpTime) {
    return OffsetLerp(gameObject, Property::Position, {x, y, 0}, lerpTime, false, curves::CubicIn);
}
Sequence GameManager::Move_SpeedUp(ObjectRef gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return OffsetLerp(gameObject, Property::Position, {x, y, 0}, lerpTime, colliderOff, curves::CubicIn);
}

// A null curve selects stepping by the time before each step, which differs from passing
// curves::Linear.
Sequence GameManager::MoveTowardsDirection(ObjectRef moveObject, float movingDistance, float lerpTime) {
    return DirectionMove(moveObject, kUp, movingDistance, lerpTime, nullptr);
}
Sequence GameManager::MoveTowardsDirection_SmoothStep(ObjectRef moveObject, float movingDistance,
                                                      float lerpTime) {
    return DirectionMove(moveObject, kRight, movingDistance, lerpTime, curves::SineOut);
}
Sequence GameManager::MoveTowardsDirection_SpeedUp(ObjectRef moveObject, float movingDistance,
                                                   float lerpTime) {
    return DirectionMove(moveObject, kRight, movingDistance, lerpTime, curves::CubicIn);
}

Sequence GameManager::Rotate(ObjectRef gameObject, float x, float y, float z, float lerpTime) {
    return OffsetLerp(gameObject, Property::Euler, {x, y, z}, lerpTime, false, curves::Linear);
}
Sequence GameManager::Rotate(ObjectRef gameObject, float x, float y, float z, float lerpTime,
                             bool colliderOff) {
    return OffsetLerp(gameObject, Property::Euler, {x, y, z}, lerpTime, colliderOff, curves::Linear);
}
// Uses curves::Blend, while the _SmoothStep moves and scales use curves::SineOut.
Sequence GameManager::Rotate_SmoothStep(ObjectRef gameObject, float x, float y, float z, float lerpTime) {
    return OffsetLerp(gameObject, Property::Euler, {x, y, z}, lerpTime, false, curves::Blend);
}
Sequence GameManager::Rotate_SmoothStep(ObjectRef gameObject, float x, float y, float z, float lerpTime,
                                        bool colliderOff) {
    return OffsetLerp(gameObject, Property::Euler, {x, y, z}, lerpTime, colliderOff, curves::Blend);
}

// Mind the argument order: changeTime comes before beforeTime, although the ramp runs after the
// first hold.
Sequence GameManager::RotateChangeSpeed(ObjectRef rotateObject, float startSpeed, float targetSpeed,
                                        float changeTime, float beforeTime, float afterTime,
                                        bool rotateRight) {
    return SpinRamp(rotateObject, startSpeed, targetSpeed, changeTime, beforeTime, afterTime, rotateRight);
}

// x and y are added to the scale, not multiplied: scale 2 with x 0.5 ends at 2.5, and a negative x
// shrinks.
Sequence GameManager::ScaleChange(ObjectRef gameObject, float x, float y, float lerpTime) {
    return OffsetLerp(gameObject, Property::Scale, {x, y, 0}, lerpTime, false, curves::Linear);
}
Sequence GameManager::ScaleChange(ObjectRef gameObject, float x, float y, float lerpTime, bool colliderOff) {
    return OffsetLerp(gameObject, Property::Scale, {x, y, 0}, lerpTime, colliderOff, curves::Linear);
}
Sequence GameManager::ScaleChange_SmoothStep(ObjectRef gameObject, float x, float y, float lerpTime) {
    return OffsetLerp(gameObject, Property::Scale, {x, y, 0}, lerpTime, false, curves::SineOut);
}
Sequence GameManager::ScaleChange_SmoothStep(ObjectRef gameObject, float x, float y, float lerpTime,
                                             bool colliderOff) {
    return OffsetLerp(gameObject, Property::Scale, {x, y, 0}, lerpTime, colliderOff, curves::SineOut);
}

// ---- fades -------------------------------------------------------------------------------

Sequence GameManager::ObjectFadeIn(ObjectRef gameObject, float lerpTime) {
    return FadeLinear(gameObject, LinearFade::In, 1, lerpTime, false, false);
}
Sequence GameManager::ObjectFadeIn(ObjectRef gameObject, float lerpTime, bool colliderOff) {
    return FadeLinear(gameObject, LinearFade::In, 1, lerpTime, colliderOff, false);
}
Sequence GameManager::ObjectFadeOut(ObjectRef gameObject, float lerpTime) {
    return FadeLinear(gameObject, LinearFade::Out, 1, lerpTime, false, false);
}
Sequence GameManager::ObjectFadeOut(ObjectRef gameObject, float lerpTime, bool colliderOff) {
    return FadeLinear(gameObject, LinearFade::Out, 1, lerpTime, colliderOff, false);
}
// alpa is the alpha to end at, such as 0.5 for half transparent.
Sequence GameManager::ObjectFadeIn_ControlAlpa(ObjectRef gameObject, float alpa, float lerpTime) {
    return FadeLinear(gameObject, LinearFade::ControlAlpha, alpa, lerpTime, false, false);
}
Sequence GameManager::ObjectFadeIn_ControlAlpa(ObjectRef gameObject, float alpa, float lerpTime,
                                               bool colliderOff) {
    return FadeLinear(gameObject, LinearFade::ControlAlpha, alpa, lerpTime, colliderOff, false);
}
Sequence GameManager::ObjectFadeIn_SmoothStep(ObjectRef gameobject, float time, bool colliderOff) {
    return FadeSmooth(gameobject, time, colliderOff, true);
}
Sequence GameManager::ObjectFadeOut_SmoothStep(ObjectRef gameobject, float time) {
    return FadeSmooth(gameobject, time, false, false);
}
Sequence GameManager::ObjectFadeOut_SmoothStep(ObjectRef gameobject, float time, bool colliderOff) {
    return FadeSmooth(gameobject, time, colliderOff, false);
}
Sequence GameManager::TextFadeIn(ObjectRef text1, float lerpTime) {
    return FadeLinear(text1, LinearFade::In, 1, lerpTime, false, true);
}
Sequence GameManager::TextFadeOut(ObjectRef text1, float lerpTime) {
    return FadeLinear(text1, LinearFade::Out, 1, lerpTime, false, true);
}

// ---- shakes ------------------------------------------------------------------------------

Sequence GameManager::Start(ObjectRef shakeObject, float shakeX, float shakeY, float shakeCycle) {
    // With endless true the 0 for lerpTime is never compared, so the shake has no end of its own;
    // it stops when the object is destroyed or no longer active.
    return Shake(shakeObject, shakeX, shakeY, shakeCycle, 0, true);
}
Sequence GameManager::StartShake(ObjectRef shakeObject, float shakeX, float shakeY, float shakeCycle,
                                 float lerpTime) {
    return Shake(shakeObject, shakeX, shakeY, shakeCycle, lerpTime, false);
}

}  // namespace game
