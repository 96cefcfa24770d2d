// The easing curves of the timed transforms, each s(t) for t in 0 ... 1 of the
// duration; the members clamp s to 0 ... 1 before use.
#pragma once

#include <algorithm>
#include <cmath>

namespace game::curves {

inline constexpr float kPi = 3.1415927f;

// Move, Rotate, ScaleChange, MoveTowardsDirection.
inline float Linear(float t) {
    return t;
}
// Move_SmoothStep, ScaleChange_SmoothStep, MoveTowardsDirection_SmoothStep.
inline float SineOut(float t) {
    return std::sin(t * kPi / 2);
}
// Move_SpeedUp, MoveTowardsDirection_SpeedUp.
inline float CubicIn(float t) {
    return t * t * t;
}
// Rotate_SmoothStep.
inline float Blend(float t) {
    return (1 - t) * std::min(t * t, 1.0f) + t * std::min(std::sqrt(t), 1.0f);
}
// ObjectFadeIn_SmoothStep, ObjectFadeOut_SmoothStep.
inline float CubicInOut(float t) {
    return t <= 1 ? 3 * t * t - 2 * t * t * t : 1.0f;
}

}  // namespace game::curves
