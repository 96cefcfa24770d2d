/*
 * Angle and quaternion arithmetic, with degrees at the interface and radians inside. FromEuler
 * multiplies three AngleAxis turns, and ToEuler takes such a product apart again, passing each
 * angle through NormalizeAngle. Rotate and ToEuler expect a quaternion of unit length.
 */
#include "host/Math.h"

#include <cmath>

namespace host {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

float NormalizeAngle(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below, while 750 gives 30.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // a tiny negative value rounds up to 360
    if (r == 0.0f) r = 0.0f;       // -0 reads as 0
    return r;
}

float Clamp01(float v) {
    return v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}

// In a product a * b the turn b is applied first, then a.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    double half = degrees * kDegToRad * 0.5;
    float len = Length(axis);
    if (len == 0) return {};
    float s = static_cast<float>(std::sin(half)) / len;
    return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
}

Quat Quat::FromEuler(Vec3 d) {
    // z first, then x, then y (each about the fixed world axes).
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler: R = Ry * Rx * Rz.
    double qx = x, qy = y, qz = z, qw = w;
    double sinX = 2.0 * (qw * qx - qy * qz);
    // Rounding can push the sine just past 1, where asin would return NaN.
    if (sinX > 1) sinX = 1;
    if (sinX < -1) sinX = -1;
    double ex, ey, ez;
    // With x at 90 or -90 degrees, y and z turn about the same line. All of that turn goes into y:
    // (90, 30, 10) comes back as (90, 20, 0).
    if (std::fabs(sinX) > 0.9999995) {
        ex = std::asin(sinX);
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    return {NormalizeAngle(static_cast<float>(ex / kDegToRad)),
            NormalizeAngle(static_cast<float>(ey / kDegToRad)),
            NormalizeAngle(static_cast<float>(ez / kDegToRad))};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = q v q*
    Vec3 u{x, y, z};
    float s = w;
    Vec3 c1{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    Vec3 c2{u.y * c1.z - u.z * c1.y, u.z * c1.x - u.x * c1.z, u.x * c1.y - u.y * c1.x};
    return v + c1 * (2.0f * s) + c2 * 2.0f;
}

Quat Nlerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b takes the shorter way round.
    float sign = d < 0 ? -1.0f : 1.0f;
    Quat r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
           a.w + (b.w * sign - a.w) * t};
    float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    // If the blend cancels to zero there is nothing to normalise.
    if (len == 0) return b;
    return {r.x / len, r.y / len, r.z / len, r.w / len};
}

}  // namespace host
