// The audio manager: playback objects, music restarts, volumes, the single instance.
#include "core_fixture.h"

namespace coretest {
namespace {

// Each test starts from the loaded scene with its clip tables replaced by short known ones, calls
// the manager, then steps frames and looks at the objects named SFXSound and BGMSound or at the
// mixer. The base SetUp must run first because it finds the manager that `am` points to. A clip's
// second value is its length in seconds, so at 1/60 s a frame "click" lasts 30 frames and "long"
// 60.
class AudioManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        am->sfxClip = {host::AudioClip{"click", 0.5f}, host::AudioClip{"long", 1.0f}};
        am->bgmClip = {host::AudioClip{"theme0", 30}, host::AudioClip{"theme1", 40},
                       host::AudioClip{"theme2", 50}};
    }
    // Skips objects already marked destroyed, so a sound that was stopped but is still held by the
    // world is not counted.
    int Count(const std::string& name) {
        int n = 0;
        host.world().ForEachObject([&](host::Object& o) {
            if (o.Name() == name && !o.Destroyed()) ++n;
        });
        return n;
    }
};

// Below zero the value is doubled (-19.5 gives -39), zero and above pass through unchanged, and
// -20 jumps to -80 rather than -40.
TEST(VolumeMapping, Values) {
    EXPECT_EQ(game::AudioManager::VolumeToDecibels(-20), -80.0f);
    EXPECT_EQ(game::AudioManager::VolumeToDecibels(-19.5f), -39.0f);
    EXPECT_EQ(game::AudioManager::VolumeToDecibels(-0.25f), -0.5f);
    EXPECT_EQ(game::AudioManager::VolumeToDecibels(0), 0.0f);
    EXPECT_EQ(game::AudioManager::VolumeToDecibels(3), 3.0f);
}

TEST_F(AudioManagerTest, VolumeOperationsSetTheMixer) {
    am->BGMSoundVolume(-20);
    EXPECT_EQ(Mixer("BGMVolume"), -80.0f);
    am->BGMSoundVolume(-19.5f);
    EXPECT_EQ(Mixer("BGMVolume"), -39.0f);
    am->BGMSoundVolume(0);
    // The preceding -39 makes this zero a real change, and Mixer returns 12345 for a parameter
    // that is missing, so a wrong name cannot pass as 0.
    EXPECT_EQ(Mixer("BGMVolume"), 0.0f);
    am->MasterSoundVolume(-10);
    EXPECT_EQ(Mixer("MasterVolume"), -20.0f);
    am->SFXSoundVolume(-20);
    EXPECT_EQ(Mixer("SFXVolume"), -80.0f);
}

TEST_F(AudioManagerTest, FirstInstanceKeepsItselfASecondRemovesItself) {
    EXPECT_TRUE(O("Managers")->KeptAcrossReload());
    host::Object* second = host::CreateObject("Audio2");
    host.world().Attach(*second, std::make_unique<game::AudioManager>());
    EXPECT_EQ(game::AudioManager::instance, am);
    Frames(1);
    EXPECT_EQ(O("Audio2"), nullptr);
    EXPECT_EQ(game::AudioManager::instance, am);
    EXPECT_EQ(am->sfxClip.size(), 2u);  // the first keeps its clips
    am->SFXPlay(0);
    EXPECT_EQ(Count("SFXSound"), 1);
}

TEST_F(AudioManagerTest, SoundEffectsOverlapAndEachGoesWhenItsClipEnds) {
    am->SFXPlay(0);
    am->SFXPlay(1);
    EXPECT_EQ(Count("SFXSound"), 2);
    host::Object* s = host::Find("SFXSound");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->GetAudio(), nullptr);
    EXPECT_TRUE(s->GetAudio()->playing);
    EXPECT_FALSE(s->GetAudio()->loop);
    EXPECT_EQ(s->GetAudio()->group, host::FindMixerGroup("SFX"));
    EXPECT_EQ(s->GetAudio()->clip.id, "click");
    // Both sounds started in the same frame, so after 30 frames only the 1 s clip remains.
    Frames(30);  // 0.5 s
    EXPECT_EQ(Count("SFXSound"), 1);
    Frames(30);  // 1 s
    EXPECT_EQ(Count("SFXSound"), 0);
}

TEST_F(AudioManagerTest, StopSFXStopsOne) {
    am->SFXPlay(1);
    am->SFXPlay(1);
    am->StopSFX();
    EXPECT_NE(host::Find("SFXSound"), nullptr);
    Frames(1);
    EXPECT_EQ(Count("SFXSound"), 1);
    am->StopSFX();
    am->StopSFX();  // nothing playing: nothing happens
    Frames(1);
    EXPECT_EQ(Count("SFXSound"), 0);
}

TEST_F(AudioManagerTest, BGMPlayAlwaysRestarts) {
    am->BGMPlay(2);
    host::Object* m = host::Find("BGMSound");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->GetAudio()->loop);
    EXPECT_EQ(m->GetAudio()->group, host::FindMixerGroup("BGM"));
    EXPECT_EQ(m->GetAudio()->clip.id, "theme2");
    Frames(60);
    am->BGMPlay(2);  // the same number: restarted from its start
    host::Object* m2 = host::Find("BGMSound");
    ASSERT_NE(m2, nullptr);
    EXPECT_NE(m2, m);
    // Must be read before another frame is stepped, while the time is still that of the BGMPlay
    // call.
    EXPECT_EQ(m2->GetAudio()->startTime, host::Time());
    Frames(1);
    EXPECT_EQ(Count("BGMSound"), 1);
    am->BGMPlay(0);
    am->BGMPlay(1);  // twice in one frame: still one music object
    Frames(1);
    EXPECT_EQ(Count("BGMSound"), 1);
    EXPECT_EQ(host::Find("BGMSound")->GetAudio()->clip.id, "theme1");
    am->StopBGM();
    // No frame has passed since StopBGM, so the lookup must stop finding the music at once.
    EXPECT_EQ(host::Find("BGMSound"), nullptr);
    am->StopBGM();
    Frames(1);
    EXPECT_EQ(Count("BGMSound"), 0);
}

TEST_F(AudioManagerTest, NumbersOutsideTheTableAreLoggedNoOps) {
    // The tables hold two effects and three tracks, so 9 lies past the end and -1 before the
    // start.
    am->SFXPlay(9);
    am->BGMPlay(-1);
    Frames(1);
    EXPECT_EQ(Count("SFXSound"), 0);
    EXPECT_EQ(Count("BGMSound"), 0);
}

}  // namespace
}  // namespace coretest
