// Sound output of the desktop host: clips synthesized from their recipes, and the mixer that plays
// the scene's audio sources through the World's groups and decibel volumes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clips.h"
#include "engine/World.h"

namespace engine::desktop {

constexpr int kSampleRate = 48000;

// Mono samples in -1 ... 1 of one recipe (see engine/Clips.h); the length is the recipe's duration.
// Each note's envelope rises linearly over `attack` seconds and falls over the last `release`
// seconds of the note. Noise is drawn from a fixed seed, so a clip is the same on every run.
std::vector<float> Synthesize(const nlohmann::json& recipe, int sampleRate);

// Plays the playing AudioSources of a World. Update runs on the game thread after each Step;
// Render runs on the audio thread; a mutex guards what they share.
class Mixer {
public:
    explicit Mixer(int sampleRate = kSampleRate) : sampleRate_(sampleRate) {}

    void SynthesizeAll(const ClipLibrary& library);
    void SetClip(std::string id, std::vector<float> samples);
    bool HasClip(std::string_view id) const;

    // Starts, restarts (a new playId), stops and re-gains voices to match the sources of active
    // objects: gain = the source's volume x World::GroupGain(its group).
    void Update(World& world);
    // Adds nothing but the voices: `out` is `frames` interleaved stereo float frames, overwritten.
    void Render(float* out, int frames);

    std::size_t VoiceCount() const;

private:
    struct Voice {
        std::uint32_t slot = 0, generation = 0;
        std::uint64_t playId = 0;
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t position = 0;
        bool loop = false;
        bool finished = false;   // a one-shot that reached its end; kept until its source stops
        float gain = 0;          // applied at the start of the next block
        float appliedGain = -1;  // -1: not yet rendered (no ramp on the first block)
        bool seen = false;
    };
    int sampleRate_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>, std::less<>> clips_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace engine::desktop
