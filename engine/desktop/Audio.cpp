/*
 * Turns JSON recipes into mono float buffers and mixes the ones that are sounding into stereo
 * output. Synthesis fills a clip table ahead of playback. Each Update then compares the scene's
 * playing audio sources with the voice list, and Render advances those voices and adds them up.
 * Voices are the state shared between the two, guarded by the mutex, and each holds its own
 * reference to its samples, so Render doesn't touch the clip table.
 */
#include "engine/desktop/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::desktop {

namespace {

// Expects phase in [0, 1) and returns a value in [-1, 1]; an unknown kind gives a sine. The
// triangle starts at 1, crosses 0 at phase 0.25 and reaches -1 at 0.5. Noise ignores phase and
// steps the caller's state, whose top 24 bits are scaled to [-1, 1).
float Wave(const std::string& kind, double phase, std::uint32_t& noise) {
    if (kind == "square") return phase < 0.5 ? 1.0f : -1.0f;
    if (kind == "triangle") return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
    if (kind == "saw") return static_cast<float>(2.0 * phase - 1.0);
    if (kind == "noise") {
        noise = noise * 1664525u + 1013904223u;
        return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
}

double Number(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

std::vector<float> Synthesize(const nlohmann::json& recipe, int sampleRate) {
    const double rate = sampleRate;
    const auto total =
        static_cast<std::size_t>(std::max(0.0, std::round(Number(recipe, "duration", 0) * rate)));
    std::vector<float> out(total, 0.0f);
    const double master = Number(recipe, "gain", 1.0);
    auto voices = recipe.find("voices");
    if (voices == recipe.end() || !voices->is_array()) return out;
    // A fixed seed, shared by all notes of the recipe, makes every synthesis of it give the same
    // samples.
    std::uint32_t noise = 0x2545F491u;
    for (const auto& voice : *voices) {
        if (!voice.is_object()) continue;
        const std::string wave = voice.value("wave", std::string("sine"));
        const double attack = std::max(0.0, Number(voice, "attack", 0.005));
        const double release = std::max(0.0, Number(voice, "release", 0.02));
        auto notes = voice.find("notes");
        if (notes == voice.end() || !notes->is_array()) continue;
        for (const auto& note : *notes) {
            if (!note.is_array() || note.size() < 3) continue;
            // A note is start, length, frequency and an optional gain, with times in seconds.
            const double start = note[0].get<double>(), length = note[1].get<double>();
            const double frequency = note[2].get<double>();
            const double gain = (note.size() > 3 ? note[3].get<double>() : 1.0) * master;
            if (length <= 0 || start < 0) continue;
            const auto first = static_cast<std::size_t>(std::round(start * rate));
            // Notes running past the clip's duration are cut there; one starting beyond it adds
            // nothing.
            const auto last = std::min(total, static_cast<std::size_t>(std::round((start + length) * rate)));
            double phase = 0;
            for (std::size_t i = first; i < last; ++i) {
                const double t = static_cast<double>(i - first) / rate;
                double envelope = 1.0;
                if (attack > 0 && t < attack) envelope = t / attack;
                // The smaller of the two ramps wins, so a note shorter than attack plus release
                // peaks below full level. With length 0.1 and release 0.02, t = 0.09 gives 0.5.
                if (release > 0 && length - t < release)
                    envelope = std::min(envelope, (length - t) / release);
                out[i] += static_cast<float>(envelope * gain) * Wave(wave, phase, noise);
                phase += frequency / rate;
                // Wrapping keeps the phase in the range Wave expects.
                phase -= std::floor(phase);
            }
        }
    }
    return out;
}

void Mixer::SynthesizeAll(const ClipLibrary& library) {
    for (const auto& [id, recipe] : library.All()) SetClip(id, Synthesize(recipe, sampleRate_));
}

// Replacing a clip leaves voices already playing on the old buffer, which their shared pointer
// keeps alive until a new Play.
void Mixer::SetClip(std::string id, std::vector<float> samples) {
    clips_[std::move(id)] = std::make_shared<const std::vector<float>>(std::move(samples));
}

bool Mixer::HasClip(std::string_view id) const {
    return clips_.find(id) != clips_.end();
}

void Mixer::Update(World& world) {
    // What should sound, gathered without the lock so the audio thread never waits on a scene walk.
    struct Wanted {
        std::uint32_t slot, generation;
        std::uint64_t playId;
        std::shared_ptr<const std::vector<float>> samples;
        double elapsed;
        bool loop;
        float gain;
    };
    std::vector<Wanted> wanted;
    const double now = world.Now();
    world.ForEachObject([&](host::Object& object) {
        host::AudioSource* source = object.GetAudio();
        if (!source || !source->playing || !source->clip || !object.ActiveInHierarchy() || object.Destroyed())
            return;
        const double elapsed = now - source->startTime;
        if (!source->loop && elapsed >= static_cast<double>(source->clip.length)) return;
        auto clip = clips_.find(source->clip.id);
        // Skipping empty buffers also protects the modulo by size below and the loop restart in
        // Render.
        if (clip == clips_.end() || clip->second->empty()) return;
        const host::ObjectRef ref = object.Ref();
        wanted.push_back({ref.slot(), ref.generation(), source->playId, clip->second, elapsed, source->loop,
                          std::max(0.0f, source->volume) * world.GroupGain(source->group)});
    });

    std::lock_guard lock(mutex_);
    for (auto& v : voices_) v.seen = false;
    for (const Wanted& w : wanted) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.slot == w.slot && v.generation == w.generation;
        });
        if (it == voices_.end()) {
            voices_.push_back({});
            it = voices_.end() - 1;
            it->slot = w.slot, it->generation = w.generation;
            // Any id other than the wanted one sends the new voice through the new-Play branch
            // below.
            it->playId = w.playId - 1;
        }
        Voice& v = *it;
        if (v.playId != w.playId) {
            // A new Play: start where the host's clock says the clip is (0 for a Play this frame).
            const auto size = w.samples->size();
            // With a rate of 48000, 0.5 s elapsed starts at sample 24000; a looping clip of 10000
            // samples wraps that to 4000.
            auto position = static_cast<std::size_t>(std::max(0.0, w.elapsed) * sampleRate_);
            if (w.loop) position %= size;
            v.playId = w.playId;
            v.samples = w.samples;
            v.position = std::min(position, size);
            v.finished = v.position >= size;
            // Negative means no gain applied yet, so Render starts at the target gain instead of
            // ramping from the previous Play's.
            v.appliedGain = -1;
        }
        v.loop = w.loop;
        v.gain = w.gain;
        v.seen = true;
    }
    // Finished voices stay while their source is still wanted; removing them earlier would make
    // the next Update add them again.
    std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
}

// Writes 2 * frames interleaved samples, the same signal left and right, and silence where nothing
// plays.
void Mixer::Render(float* out, int frames) {
    const auto n = static_cast<std::size_t>(std::max(0, frames));
    std::fill(out, out + 2 * n, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.finished || !v.samples) continue;
        const auto& samples = *v.samples;
        const float from = v.appliedGain < 0 ? v.gain : v.appliedGain;
        // Gain changes are spread over the block to avoid a jump. From 0.2 to 0.6 in 4 frames the
        // gains are 0.2, 0.3, 0.4, 0.5, and the next block begins at 0.6.
        const float step = n > 0 ? (v.gain - from) / static_cast<float>(n) : 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
            if (v.position >= samples.size()) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                v.position = 0;
            }
            const float s = samples[v.position++] * (from + step * static_cast<float>(i));
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        v.appliedGain = v.gain;
    }
    // Clamping after the sum lets voices exceed the range together: two at 0.8 give 1.6, output as
    // 1.
    for (std::size_t i = 0; i < 2 * n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// A voice counts until Render tries to read past its end, not from the moment its last sample is
// played.
std::size_t Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.finished; }));
}

}  // namespace engine::desktop
