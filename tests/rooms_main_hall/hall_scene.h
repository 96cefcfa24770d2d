// The main hall puzzles' test scene: the behaviours' small game scene with the full table of sound
// effects (the pigeon calls with sound 61), standing in a view of the test's choosing.
#pragma once

#include <string>

#include "support/GameScene.h"

namespace hallscene {

constexpr int kSounds = 76;

class HallScene : public support::GameScene {
public:
    // Loads `objects`, runs the first frame and stands in `view` (null: a room overview).
    bool Start(const std::string& objects, host::OptString view) {
        if (!Load(objects)) return false;
        auto& clips = game::AudioManager::instance->sfxClip;
        while (clips.size() < kSounds)
            clips.push_back({"sfx" + std::to_string(clips.size()), support::kClipLength});
        host.Steps(1);
        Manager().nowPosition = std::move(view);
        return true;
    }
    bool Active(const std::string& path) { return At(path)->ActiveSelf(); }
    host::Vec3 Local(const std::string& path) { return At(path)->LocalPosition(); }
    void Click(const std::string& path) { ASSERT_TRUE(host.Click(path)) << path; }
    // Sound effects started since the last call, per number asked for.
    int NewSounds(int number) {
        const int now = SoundCount(number);
        const int before = seen_[number];
        seen_[number] = now;
        return now - before;
    }

private:
    int seen_[kSounds] = {};
};

// A sprite and a collider of `w` x `h`, for a clickable object.
inline std::string Box(int w, int h) {
    return R"("sprite": {"shape": "rect", "size": [)" + std::to_string(w) + ", " + std::to_string(h) +
           R"(]}, "collider": {"rect": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

}  // namespace hallscene
