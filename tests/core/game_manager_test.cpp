// The game manager core, frame by frame at the headless host's fixed step of 1/60 s.
#include <string>

#include "core_fixture.h"

namespace coretest {
namespace {

using host::Color;

class GameManagerTest : public CoreTest {
protected:
    std::string Label(const char* path) { return O(path)->GetText()->text; }
    float AlphaOf(const char* path) { return O(path)->Tint().a; }
};

TEST_F(GameManagerTest, FirstFrameMakesTheInventoryAndClearsTheView) {
    EXPECT_EQ(game::GameManager::instance, gm);
    EXPECT_TRUE(O("Managers")->KeptAcrossReload());
    EXPECT_FALSE(gm->nowPosition.has_value());  // authored "Authored", set to null on the first frame
    ASSERT_EQ(gm->inventory.haveItem.size(), 10u);
    for (auto& item : gm->inventory.haveItem) EXPECT_FALSE(item.has_value());
    ASSERT_EQ(gm->inventory.itemImages.size(), 10u);
    ASSERT_EQ(gm->inventory.haveItemNames.size(), 2u);  // one row per language of textArr
    for (auto& row : gm->inventory.haveItemNames) {
        ASSERT_EQ(row.size(), 10u);
        for (auto& name : row) EXPECT_FALSE(name.has_value());
    }
    EXPECT_EQ(gm->inventory.inventorySelectInt, 10);
    EXPECT_FALSE(gm->inventory.inventorySelectString.has_value());
    EXPECT_TRUE(gm->activateOption);
    EXPECT_EQ(gm->microscopeParticle, nullptr);  // the microscope puzzle adds the lattice
}

TEST_F(GameManagerTest, TheMostRecentGameManagerIsTheInstanceAndNoneIsDestroyed) {
    host::Object* second = host::CreateObject("GM2");
    host.world().Attach(*second, std::make_unique<game::GameManager>());
    game::GameManager* gm2 = second->Get<game::GameManager>();
    EXPECT_EQ(game::GameManager::instance, gm2);
    Frames(2);
    EXPECT_NE(O("Managers"), nullptr);
    EXPECT_NE(O("GM2"), nullptr);
}

TEST_F(GameManagerTest, APickUpIntoTheSecondPageStartsTheHintOnce) {
    gm->inventoryMoveInt = 4;
    Frames(1);
    EXPECT_EQ(gm->inventoryMoveInt, 4);  // slots 0 to 4: no hint
    gm->inventoryMoveInt = 5;
    Frames(1);
    EXPECT_EQ(gm->inventoryMoveInt, 0);  // the bar's InventoryMove ran its first step
}

TEST_F(GameManagerTest, DisplayText) {
    EXPECT_EQ(gm->DisplayText(1), "one");
    gm->languageNumber = 1;
    EXPECT_EQ(gm->DisplayText(1), "eins");
    EXPECT_EQ(gm->DisplayText(7), "");  // logged, nothing else
}

TEST_F(GameManagerTest, ObjectSwitches) {
    host::ObjectRef box = R("Box");
    gm->ActiveOff(box);
    EXPECT_FALSE(O("Box")->ActiveSelf());
    gm->ActiveOn(box);
    EXPECT_TRUE(O("Box")->ActiveSelf());
    gm->ColliderOff(box);
    EXPECT_FALSE(O("Box")->ColliderEnabled());
    gm->ColliderOn(box);
    EXPECT_TRUE(O("Box")->ColliderEnabled());
    O("Box")->SetTint({1, 0, 0, 0.5f});
    gm->TransparencyOff(box, false);
    EXPECT_EQ(O("Box")->Tint(), (Color{1, 1, 1, 0}));
    EXPECT_TRUE(O("Box")->ColliderEnabled());
    gm->TransparencyOff(box, true);
    EXPECT_FALSE(O("Box")->ColliderEnabled());
    gm->TransparencyOn(box, false);
    EXPECT_EQ(O("Box")->Tint(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(O("Box")->ColliderEnabled());
    gm->TransparencyOn(box, true);
    EXPECT_TRUE(O("Box")->ColliderEnabled());
}

TEST_F(GameManagerTest, TextPrintReplacedWithinItsTimeStaysItsFullTime) {
    gm->TextPrint("first", 3);
    EXPECT_EQ(Label("Message"), "first");
    Frames(120);  // 2 s
    gm->TextPrint("second", 3);
    Frames(90);  // 3.5 s: the first message's TextDel would have run at 3 s
    EXPECT_EQ(Label("Message"), "second");
    Frames(89);  // 4.983 s
    EXPECT_EQ(Label("Message"), "second");
    Frames(1);  // 5 s: 3 s after the last TextPrint
    EXPECT_EQ(Label("Message"), "");
}

TEST_F(GameManagerTest, BackslashNInTextPrintButNotInItemTextPrint) {
    gm->TextPrint("two\\nlines", 1);
    EXPECT_EQ(Label("Message"), "two\nlines");
    gm->ItemTextPrint(std::string("two\\nlines"));
    EXPECT_EQ(Label("ItemName"), "two\\nlines");
    gm->ItemTextPrint(std::nullopt);
    EXPECT_EQ(Label("ItemName"), "");
    gm->TextDel();
    EXPECT_EQ(Label("Message"), "");
}

TEST_F(GameManagerTest, MiddleTextPrintFadesInHoldsAndFadesOut) {
    host::SequenceHandle h = Run(gm->MiddleTextPrint("a\\nb", 0.5f, 1, 0.5f));
    EXPECT_EQ(Label("UI/Middle"), "a\nb");
    Frames(30);
    EXPECT_GE(O("UI/Middle")->GetText()->color.a, 1.0f);
    Frames(59);  // 1.483 s: still shown
    EXPECT_GE(O("UI/Middle")->GetText()->color.a, 1.0f);
    EXPECT_TRUE(h.IsRunning());
    Frames(1);  // 1.5 s: the fade-out starts and MiddleTextPrint ends
    EXPECT_FALSE(h.IsRunning());
    EXPECT_LT(O("UI/Middle")->GetText()->color.a, 1.0f);
    Frames(31);
    EXPECT_LE(O("UI/Middle")->GetText()->color.a, 1e-6f);
    EXPECT_EQ(Label("UI/Middle"), "a\nb");  // keeps its text, fully transparent
}

TEST_F(GameManagerTest, FadeInZeroSwallowsClicksWithTheScreenVisible) {
    EXPECT_TRUE(host.Click("Box"));
    EXPECT_EQ(O("Box")->Get<Caller>()->clicks, 1);
    O("Fade")->SetColliderEnabled(false);
    host::SequenceHandle h = Run(gm->FadeIn(0));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(O("Fade")->ActiveSelf());
    EXPECT_TRUE(O("Fade")->ColliderEnabled());
    EXPECT_EQ(AlphaOf("Fade"), 0.0f);
    host.ClickAt({10, 20});
    EXPECT_EQ(O("Box")->Get<Caller>()->clicks, 1);  // swallowed by the cover
    h = Run(gm->FadeOut(0));
    Frames(1);
    EXPECT_FALSE(O("Fade")->ActiveSelf());
    host.ClickAt({10, 20});
    EXPECT_EQ(O("Box")->Get<Caller>()->clicks, 2);
}

TEST_F(GameManagerTest, FadeInCoversFadeOutUncoversAndDeactivates) {
    host::SequenceHandle h = Run(gm->FadeIn(0.5f));
    EXPECT_TRUE(O("Fade")->ActiveSelf());
    Frames(14);
    EXPECT_NEAR(AlphaOf("Fade"), 0.5f, 1e-4f);
    FramesUntilEnded(h);
    EXPECT_GE(AlphaOf("Fade"), 1.0f);  // not clamped
    EXPECT_TRUE(O("Fade")->ActiveSelf());
    h = Run(gm->FadeOut(0.5f));
    EXPECT_NEAR(AlphaOf("Fade"), 1 - 1.0f / 30, 1e-4f);
    Frames(29);
    EXPECT_TRUE(O("Fade")->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(O("Fade")->ActiveSelf());
}

TEST_F(GameManagerTest, FadeOutDeactivatesOnTimeAcrossASecondFadeIn) {
    host::SequenceHandle in = Run(gm->FadeIn(0.5f));
    FramesUntilEnded(in);
    Run(gm->FadeOut(1));
    Frames(30);
    in = Run(gm->FadeIn(1));  // another fade-in half-way through the fade-out
    Frames(29);
    EXPECT_TRUE(O("Fade")->ActiveSelf());
    Frames(1);  // 1 s after the FadeOut started
    EXPECT_FALSE(O("Fade")->ActiveSelf());
}

TEST_F(GameManagerTest, BGMFadeInOutFromFullVolume) {
    ASSERT_EQ(Mixer("BGMVolume"), 0.0f);
    host::SequenceHandle h = Run(gm->BGMFadeInOut(3, 0, 1));
    Frames(89);  // 1.5 s
    EXPECT_NEAR(Mixer("BGMVolume"), 2 * -10.0f, 0.01f);
    Frames(90);  // 3 s; the step that reaches p = 1 (at most one frame later) passes exactly -20
    if (Mixer("BGMVolume") != -80.0f) Frames(1);
    EXPECT_EQ(Mixer("BGMVolume"), -80.0f);  // -20 on the scale: the mixer's silence, not -40
    FramesUntilEnded(h);
    EXPECT_EQ(Mixer("BGMVolume"), 0.0f);
}

TEST_F(GameManagerTest, BGMFadeInOutFromALoweredVolumeReturnsExactly) {
    am->BGMSoundVolume(-7.3f);
    const float before = Mixer("BGMVolume");
    ASSERT_EQ(before, 2 * -7.3f);
    host::SequenceHandle h = Run(gm->BGMFadeInOut(1, 0.5f, 1));
    // No jump at the start: the first step is one frame down from the level.
    EXPECT_NEAR(Mixer("BGMVolume"), 2 * (-7.3f + (-20 + 7.3f) / 60), 1e-3f);
    bool silent = false;
    while (h.IsRunning()) {
        Frames(1);
        silent |= Mixer("BGMVolume") == -80.0f;
    }
    EXPECT_TRUE(silent);
    EXPECT_EQ(Mixer("BGMVolume"), before);  // exactly
}

TEST_F(GameManagerTest, BGMFadeOutRestoresAtOnceAndBGMFadeInRises) {
    am->BGMSoundVolume(-5);
    host::SequenceHandle h = Run(gm->BGMFadeOut(0.5f, 1));
    Frames(40);
    EXPECT_EQ(Mixer("BGMVolume"), -80.0f);
    FramesUntilEnded(h);
    EXPECT_EQ(Mixer("BGMVolume"), -10.0f);

    h = Run(gm->BGMFadeIn(1));
    EXPECT_NEAR(Mixer("BGMVolume"), 2 * (-20 + 15.0f / 60), 1e-3f);  // from silence
    FramesUntilEnded(h);
    EXPECT_EQ(Mixer("BGMVolume"), -10.0f);
}

TEST_F(GameManagerTest, ABubbleShowsForThreeSeconds) {
    gm->ThoughtSpeechBubble(R("UI/Bubble"), R("UI/Picture"));
    EXPECT_TRUE(O("UI/Bubble")->ActiveSelf());
    EXPECT_TRUE(O("UI/Picture")->ActiveSelf());
    EXPECT_LT(AlphaOf("UI/Bubble"), 0.05f);
    Frames(90);
    EXPECT_GE(AlphaOf("UI/Bubble"), 1.0f);
    EXPECT_GE(AlphaOf("UI/Picture"), 1.0f);
    Frames(60);  // 2.5 s: fading out
    EXPECT_NEAR(AlphaOf("UI/Bubble"), 0.5f, 0.02f);
    Frames(29);
    EXPECT_TRUE(O("UI/Bubble")->ActiveSelf());
    Frames(1);  // 3 s
    EXPECT_FALSE(O("UI/Bubble")->ActiveSelf());
    EXPECT_FALSE(O("UI/Picture")->ActiveSelf());
}

TEST_F(GameManagerTest, ASecondSelfBubbleCutsTheFirstShort) {
    O("UI/SelfA")->SetActive(false);
    gm->SelfThoughtSpeechBubble(R("UI/SelfA"));
    Frames(120);  // 2 s: the first is fully shown and about to fade out
    ASSERT_TRUE(O("UI/SelfA")->ActiveSelf());
    gm->SelfThoughtSpeechBubble(R("UI/SelfB"));
    EXPECT_FALSE(O("UI/SelfA")->ActiveSelf());  // the first picture goes at once
    EXPECT_TRUE(O("UI/SelfB")->ActiveSelf());
    EXPECT_LT(AlphaOf("SelfBubble"), 0.05f);  // the frame restarts from alpha 0
    Frames(60);  // 1 s into the second: the first's fade-out and its end would have run by now
    EXPECT_TRUE(O("SelfBubble")->ActiveSelf());
    EXPECT_GE(AlphaOf("SelfBubble"), 1.0f);
    EXPECT_GE(AlphaOf("UI/SelfB"), 1.0f);
    Frames(59);  // just before 2 s: still fully shown
    EXPECT_GE(AlphaOf("UI/SelfB"), 1.0f);
    Frames(1);  // 2 s: the fade-out starts
    EXPECT_LT(AlphaOf("UI/SelfB"), 1.0f);
    Frames(59);
    EXPECT_TRUE(O("UI/SelfB")->ActiveSelf());
    Frames(1);  // the full 3 s
    EXPECT_FALSE(O("UI/SelfB")->ActiveSelf());
    EXPECT_FALSE(O("SelfBubble")->ActiveSelf());
}

TEST_F(GameManagerTest, ABubbleCutShortIsLeftAtItsAlpha) {
    gm->ThoughtSpeechBubble(R("UI/Bubble"), R("UI/Picture"));
    Frames(30);
    const float a = AlphaOf("UI/Bubble");
    gm->SelfThoughtSpeechBubble(R("UI/SelfA"));
    Frames(200);
    EXPECT_TRUE(O("UI/Bubble")->ActiveSelf());
    EXPECT_EQ(AlphaOf("UI/Bubble"), a);
    EXPECT_FALSE(O("UI/SelfA")->ActiveSelf());  // the self bubble ran its 3 s
}

TEST_F(GameManagerTest, ABubbleDuringASolvedFlashLeavesTheFlashToEndOnTime) {
    gm->ClearEffect();
    EXPECT_TRUE(O("ClearFlash")->ActiveSelf());
    EXPECT_EQ(O("ClearFlash")->Tint(), (Color{1, 1, 1, 1}));
    Frames(30);  // 0.5 s
    gm->ThoughtSpeechBubble(R("UI/Bubble"), R("UI/Picture"));
    host::SequenceHandle caption = gm->StartSequence(gm->MiddleTextPrint("x", 0.5f, 0.5f, 0.5f));
    Frames(30);
    gm->SelfThoughtSpeechBubble(R("UI/SelfA"));  // another bubble while the flash and caption run
    EXPECT_TRUE(caption.IsRunning());
    Frames(30);  // 1.5 s
    EXPECT_TRUE(O("ClearFlash")->ActiveSelf());
    EXPECT_LT(AlphaOf("ClearFlash"), 0.9f);
    Frames(30);  // 2.0 s: 0.3 s full and 1.7 s fading
    int extra = 0;
    while (O("ClearFlash")->ActiveSelf() && extra < 10) {
        Frames(1);
        ++extra;
    }
    EXPECT_LE(extra, 2);  // deactivated on time (float sums of frame times may take one frame more)
    EXPECT_FALSE(caption.IsRunning());
    Frames(2);
    EXPECT_LE(O("UI/Middle")->GetText()->color.a, 1e-6f);  // the caption finished its fade-out
    EXPECT_FALSE(O("UI/Bubble")->ActiveSelf() && AlphaOf("UI/Bubble") >= 1.0f);
}

TEST_F(GameManagerTest, WhiteFlashFadesWithACubic) {
    gm->ClearEffect();
    Frames(17);  // 0.283 s: still full
    EXPECT_EQ(AlphaOf("ClearFlash"), 1.0f);
    Frames(1 + 51);  // the fade started at 0.3 s; 0.85 s into it
    EXPECT_NEAR(AlphaOf("ClearFlash"), 1 - 0.125f, 0.02f);
}

TEST_F(GameManagerTest, DarkFlashAlpha) {
    gm->ClearEffectDark();
    EXPECT_TRUE(O("DarkFlash")->ActiveSelf());
    EXPECT_EQ(O("DarkFlash")->Tint().r, 0.0f);
    Frames(59);  // 1 s
    EXPECT_GE(AlphaOf("DarkFlash"), 0.25f - 1e-4f);
    EXPECT_LE(AlphaOf("DarkFlash"), 0.25f + 0.25f / 60 + 1e-4f);  // plus at most one frame's worth
    Frames(62);                                                   // 2 s plus one frame
    EXPECT_NEAR(AlphaOf("DarkFlash"), 0.0f, 2 * 0.25f / 60 + 1e-4f);
    // Then deactivated: with exact sums at once; the sums of 1/60 s frame times fall just short of
    // 1 s, which adds one step to the rise and one to the fall.
    int extra = 0;
    while (O("DarkFlash")->ActiveSelf() && extra < 10) {
        Frames(1);
        ++extra;
    }
    EXPECT_LE(extra, 2);
    EXPECT_LE(AlphaOf("DarkFlash"), 1e-6f);
}

}  // namespace
}  // namespace coretest
