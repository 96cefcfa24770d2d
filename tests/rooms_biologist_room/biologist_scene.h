// The Biologist's Room tests' scene: the standard game frame with the game's classes in a registry
// of the tests' own and the sound table long enough for the room's numbers (up to 65).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Registration.h"
#include "host/Registry.h"
#include "support/GameScene.h"

namespace biotest {

constexpr int kSounds = 70;

// Frames that make `seconds` at the headless host's 1/60 s (rounded to the nearest frame).
inline int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0f));
}

inline host::Registry GameClasses() {
    host::Registry r;
    game::RegisterGame(r);
    return r;
}

class RoomScene {
public:
    // Loads `objects` and runs the first frame.
    bool Start(const std::string& objects) {
        if (!scene.Load(objects)) return false;
        auto& clips = game::AudioManager::instance->sfxClip;
        while (clips.size() < kSounds)
            clips.push_back({"sfx" + std::to_string(clips.size()), support::kClipLength});
        scene.host.Steps(1);
        return true;
    }
    host::Object* At(const std::string& path) { return scene.At(path); }
    bool Active(const std::string& path) { return At(path)->ActiveSelf(); }
    bool ColliderOn(const std::string& path) { return At(path)->ColliderEnabled(); }
    host::Vec3 Local(const std::string& path) { return At(path)->LocalPosition(); }
    void Click(const std::string& path) { ASSERT_TRUE(scene.host.Click(path)) << path; }
    void Steps(int frames) { scene.host.Steps(frames); }
    void Seconds(float s) { scene.host.Steps(FramesOf(s)); }
    int Sounds(int number) { return scene.SoundCount(number); }
    game::GameManager& Manager() { return scene.Manager(); }

    host::Registry classes = GameClasses();
    support::GameScene scene{&classes};
};

// A sprite and a collider of `w` x `h` at (x, y, z), for a clickable object.
inline std::string Box(int x, int y, int z = -1, int w = 100, int h = 100) {
    const std::string size = std::to_string(w) + ", " + std::to_string(h);
    return R"("position": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) +
           R"(], "sprite": {"shape": "rect", "size": [)" + size + R"(]}, "collider": {"rect": [)" + size +
           "]}";
}

}  // namespace biotest
