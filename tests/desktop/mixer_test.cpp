// Clips synthesized from recipes and the mixer's gains, loops and restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/Audio.h"
#include "engine/headless/Headless.h"

namespace {

using engine::desktop::Mixer;
using engine::desktop::Synthesize;

constexpr int kRate = 1000;  // small, so sample indices are milliseconds

TEST(Synthesis, LengthNotesAndEnvelope) {
    // The note starts at 0.1 s and lasts 0.3 s, so at 1000 samples a second it fills samples 100
    // to 399. The attack takes the first 100 of them and the release the last 100, which leaves
    // 200 to 299 at full level.
    const auto recipe = nlohmann::json::parse(R"({"duration": 0.5, "gain": 0.5, "voices": [
        {"wave": "square", "attack": 0.1, "release": 0.1, "notes": [[0.1, 0.3, 50, 1]]}]})");
    const std::vector<float> s = Synthesize(recipe, kRate);
    ASSERT_EQ(s.size(), 500u);
    // The largest level in samples from (included) to to (excluded), sign ignored because a wave
    // swings both ways.
    auto peak = [&](int from, int to) {
        float m = 0;
        for (int i = from; i < to; ++i) m = std::max(m, std::fabs(s[static_cast<std::size_t>(i)]));
        return m;
    };
    EXPECT_EQ(peak(0, 100), 0.0f) << "silent before the note";
    EXPECT_EQ(peak(400, 500), 0.0f) << "silent after it";
    EXPECT_FLOAT_EQ(peak(200, 300), 0.5f) << "full level between attack and release, times the recipe's gain";
    // Sample 150 is 50 of 100 samples into the attack: 0.5 x the gain 0.5 = 0.25. Sample 390 has
    // 10 of 100 release samples left: 0.1 x 0.5 = 0.05, just under the limit.
    EXPECT_NEAR(std::fabs(s[150]), 0.25f, 0.01f) << "half way up the attack";
    EXPECT_LT(std::fabs(s[390]), 0.06f) << "nearly down at the end of the release";
}

TEST(Synthesis, EveryWaveSoundsWithinRangeAndRepeatsExactly) {
    for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
        SCOPED_TRACE(wave);
        // With no attack or release the wave is at full level from its first sample, so the peak
        // shows the wave's own range.
        nlohmann::json recipe = {
            {"duration", 0.2},
            {"voices", {{{"wave", wave}, {"attack", 0}, {"release", 0}, {"notes", {{0, 0.2, 40, 1}}}}}}};
        const std::vector<float> a = Synthesize(recipe, kRate);
        float peak = 0;
        for (float v : a) {
            ASSERT_LE(std::fabs(v), 1.0f);
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.9f);
        // Compared sample for sample without tolerance, so the noise too must come out the same
        // from each call.
        EXPECT_EQ(a, Synthesize(recipe, kRate));
    }
}

TEST(Synthesis, ShippedRecipesHaveTheirDuration) {
    engine::ClipLibrary library;
    library.LoadFolder(std::string(OSSIVANE_SOURCE_DIR) + "/content/sounds");
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(library.problems.empty()) << library.problems.front();
    for (const char* id : {"sfx0", "sfx11", "bgm1"}) {
        SCOPED_TRACE(id);
        const nlohmann::json* recipe = library.Recipe(id);
        ASSERT_NE(recipe, nullptr);
        const std::vector<float> s = Synthesize(*recipe, engine::desktop::kSampleRate);
        // Ties the length the library reports to the number of samples synthesized, rounded to the
        // nearest sample.
        EXPECT_EQ(s.size(), static_cast<std::size_t>(
                                std::lround(library.Find(id).length * engine::desktop::kSampleRate)));
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 0.05f);
    }
}

class MixerTest : public ::testing::Test {
protected:
    // "flat" lasts 1 s at a constant 0.5, so its output shows the gain alone. "ramp" lasts 0.1 s
    // and sample i has the value i / 100, so at full gain the output tells the playing position:
    // 0.40 is sample 40.
    MixerTest() : mixer_(kRate) {
        host_.world().echoLog = false;
        mixer_.SetClip("flat", std::vector<float>(1000, 0.5f));
        std::vector<float> ramp(100);
        for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.0f;
        mixer_.SetClip("ramp", ramp);
    }
    // The caller gives the length in seconds, and it should match the clip's samples: 100 samples
    // of "ramp" at kRate are 0.1. The source belongs to its object in host_'s world, so the
    // reference must not outlive that object.
    host::AudioSource& Source(const char* name, const char* clip, float length, const char* group) {
        host::Object* o = host_.world().Create(name);
        host::AudioSource& a = o->AddAudio();
        a.clip = {clip, length};
        a.group = group ? host_.world().FindGroup(group) : -1;
        return a;
    }
    // Output is interleaved stereo, two floats a frame, so frame i starts at out[2 * i]. Each call
    // moves the playing voices on by that many frames, even when only the first sample is looked
    // at.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<std::size_t>(2 * frames));
        mixer_.Render(out.data(), frames);
        return out;
    }
    engine::HeadlessHost host_;
    Mixer mixer_;
};

TEST_F(MixerTest, GroupGainFollowsTheDecibelMappingOfTheThreeVolumes) {
    struct Case {
        float master, sfx, bgm;
    };
    const Case cases[] = {{0, 0, 0},   {-6, 0, 0},    {0, -20, -10}, {-10, -5, -3},
                          {-80, 0, 0}, {0, -80, -20}, {-3, 0, -80}};
    // -80 dB and below count as silence; the plain formula would still give 0.0001. Above that,
    // -20 dB gives 0.1.
    auto amplitude = [](float db) { return db <= -80 ? 0.0f : std::pow(10.0f, db / 20.0f); };
    host::AudioSource& sfx = Source("Effect", "flat", 1, "SFX");
    host::AudioSource& bgm = Source("Music", "flat", 1, "BGM");
    bgm.loop = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.master << " " << c.sfx << " " << c.bgm);
        auto& w = host_.world();
        ASSERT_TRUE(w.SetParameter("MasterVolume", c.master));
        ASSERT_TRUE(w.SetParameter("SFXVolume", c.sfx));
        ASSERT_TRUE(w.SetParameter("BGMVolume", c.bgm));
        // The sources take turns, each stopped before the next plays, so the output is that of a
        // single source.
        for (auto [source, groupDb] : {std::pair{&sfx, c.sfx}, std::pair{&bgm, c.bgm}}) {
            source->Play();
            mixer_.Update(w);
            const std::vector<float> out = Render(10);
            // Master and group gains multiply, which adds their decibels: master -10 and SFX -5
            // give 0.5 x 0.316 x 0.562, about 0.089.
            const float expected = 0.5f * amplitude(c.master) * amplitude(groupDb);
            EXPECT_NEAR(out[0], expected, 1e-6f);
            EXPECT_NEAR(out[19], expected, 1e-6f) << "both channels";
            if (expected == 0) {
                EXPECT_EQ(out[0], 0.0f) << "-80 dB is silence";
            }
            source->Stop();
            // The mixer learns of a Play or Stop from the world passed to Update, so Update comes
            // before the next Render.
            mixer_.Update(w);
            EXPECT_EQ(Render(1)[0], 0.0f) << "a stopped source is silent";
        }
    }
}

TEST_F(MixerTest, LoopingWrapsAndOneShotsEnd) {
    host::AudioSource& once = Source("Once", "ramp", 0.1f, "SFX");
    once.Play();
    mixer_.Update(host_.world());
    std::vector<float> out = Render(150);
    EXPECT_FLOAT_EQ(out[2 * 99], 0.99f);
    EXPECT_EQ(out[2 * 100], 0.0f) << "ends after its length";
    // No Update has run since the clip ended, so Render itself must have dropped the finished
    // voice.
    EXPECT_EQ(mixer_.VoiceCount(), 0u);
    mixer_.Update(host_.world());
    EXPECT_EQ(Render(10)[0], 0.0f) << "a finished one-shot does not start again";

    once.loop = true;
    once.Play();
    mixer_.Update(host_.world());
    out = Render(250);
    // 250 frames play the 100 samples two and a half times: frame 100 is sample 0 again, 150 is
    // sample 50 and 249 is sample 49.
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 150], 0.5f) << "the loop wrapped to its start";
    EXPECT_FLOAT_EQ(out[2 * 249], 0.49f);
}

TEST_F(MixerTest, ReplayRestartsAndDeactivationSilences) {
    host::AudioSource& music = Source("Music", "ramp", 0.1f, "BGM");
    music.loop = true;
    music.Play();
    mixer_.Update(host_.world());
    Render(40);
    // An Update without a new Play must leave the position alone: 40 frames are done, so sample 40
    // is next.
    mixer_.Update(host_.world());
    EXPECT_FLOAT_EQ(Render(1)[0], 0.40f) << "the same play goes on";
    music.Play();
    mixer_.Update(host_.world());
    EXPECT_FLOAT_EQ(Render(1)[0], 0.0f) << "a new play starts from the beginning";
    host_.world().FindPath("Music")->SetActive(false);
    mixer_.Update(host_.world());
    // The voice stood at sample 1, worth 0.01, so an exact 0 means silence and not the start of
    // the ramp.
    EXPECT_EQ(Render(1)[0], 0.0f);
    EXPECT_EQ(mixer_.VoiceCount(), 0u);
}

}  // namespace
