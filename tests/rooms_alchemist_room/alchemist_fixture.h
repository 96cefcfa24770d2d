// Helpers for the Alchemist Room's component tests: the shared test frame (behaviours/GameScene.h)
// and a few measures in frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/GameScene.h"

namespace alchemisttest {

using support::GameScene;

// Frames that make `seconds` at the headless host's 1/60 s (rounded to the nearest frame).
inline int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0f));
}

inline bool Active(GameScene& g, const std::string& path) {
    return g.At(path)->ActiveSelf();
}

inline bool ColliderOn(GameScene& g, const std::string& path) {
    return g.At(path)->ColliderEnabled();
}

// A visible, clickable square of `size` at (x, y, z): the JSON of an object's look and collider.
inline std::string Box(int x, int y, int z, int size = 100) {
    const std::string s = std::to_string(size);
    return R"("position": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) +
           R"(], "sprite": {"shape": "rect", "size": [)" + s + ", " + s + R"(]}, "collider": {"rect": [)" +
           s + ", " + s + "]}";
}

}  // namespace alchemisttest
