// Small value types shared by game code and the host: vectors, colours, rotations, rectangles.
// Positions and sizes are in world units; angles in degrees unless a name says otherwise.
#pragma once

#include <cmath>

namespace host {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
};

// Tint and text colours: red, green, blue, alpha, each in 0 ... 1 (alpha may stray past
// the range when a fade's last step overshoots; drawing clamps, the stored value does not).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

// Normalised rectangle of a camera's viewport: x, y, width, height in 0 ... 1 of the screen.
struct Rect {
    float x = 0, y = 0, w = 1, h = 1;
    friend bool operator==(Rect, Rect) = default;
};

// Unit quaternion. Euler angles (degrees) compose as: about z first, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat FromEuler(Vec3 degrees);
    static Quat AngleAxis(float degrees, Vec3 axis);
    Vec3 ToEuler() const;  // degrees, each in [0, 360)
    Vec3 Rotate(Vec3 v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat, Quat) = default;
};

// Normalised linear interpolation between two rotations (shortest way round).
Quat Nlerp(Quat a, Quat b, float t);
float Clamp01(float v);
float Dot(Vec3 a, Vec3 b);
float Length(Vec3 v);

// Angle in degrees normalised into [0, 360) with an exact fmod; -0 becomes 0.
float NormalizeAngle(float degrees);

}  // namespace host
