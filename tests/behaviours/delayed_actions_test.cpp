// The members that share one shape: a trigger (first frame, activation, click), something done at
// once, a wait of `delayTime`, then the action. One table drives them all through real frames and
// real clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/Cases.h"
#include "support/GameScene.h"

namespace {

using support::GameScene;

// Names what starts the wait. Objects() and the switch in the test both read it: Objects() authors
// the Subject inactive for Activation alone, so a new value would load an active Subject unless
// that test is changed too.
enum class Trigger { FirstFrame, Activation, Click };

// One table row. Rows are written positionally: the leading string fills the support::Case base
// and the rest follow in declaration order, so a field put in the middle would shift the later
// values of each row.
struct ShapeCase : support::Case {
    Trigger trigger;
    std::string component;                   // the Subject's component, JSON
    // Run twice, right after the trigger and again one frame before the wait ends, so it must hold
    // through the whole wait and must not change the scene. It may be left empty; the test checks
    // before calling.
    std::function<void(GameScene&)> atOnce;  // right after the trigger frame
    // Called without a check for empty, so each row has to supply it: calling an empty
    // std::function throws.
    std::function<void(GameScene&)> after;   // the frame the wait of 0.5 s ends
    // Last and defaulted so that most rows can leave it out. Rows whose component first switches
    // Target's collider on pass false; with the collider already on, that switch would change
    // nothing and could not be seen.
    bool targetColliderOn = true;
};

constexpr float kDelay = 0.5f;
constexpr int kDelayFrames = 30;  // 0.5 s at 60 frames a second

bool ColliderOn(GameScene& g, const char* path) {
    return g.At(path)->ColliderEnabled();
}
bool Active(GameScene& g, const char* path) {
    return g.At(path)->ActiveSelf();
}
float Alpha(GameScene& g, const char* path) {
    return g.At(path)->Tint().a;
}

// Builds the cast every row shares, as comma-separated JSON objects with no enclosing array.
// Target and Tinted stand 1000 and 1500 units to the side, far outside the Subject's 200-wide
// collider, so a click meant for the Subject does not land on them. Target's half-transparent red
// lets a fade show both in its alpha and in its green channel.
std::string Objects(const ShapeCase& c) {
    // An Activation row needs the Subject off at load; otherwise the frame run before the switch
    // would already start the wait.
    const bool subjectActive = c.trigger != Trigger::Activation;
    return std::string(R"({"name": "Subject", "active": )") + (subjectActive ? "true" : "false") +
           R"(, "collider": {"rect": [200, 200]}, "components": [)" + c.component + R"(]},
      {"name": "Target", "position": [1000, 0, 0], "sprite": {"shape": "rect", "tint": [1, 0, 0, 0.5]},
       "collider": {"rect": [100, 100], "enabled": )" +
           (c.targetColliderOn ? "true" : "false") + R"(}},
      {"name": "Other", "active": false},
      {"name": "Both", "active": true},
      {"name": "Lamp", "active": false},
      {"name": "Tinted", "position": [1500, 0, 0], "sprite": {"shape": "rect"}, "collider": {"rect": [100, 100]}})";
}

class DelayedActions : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DelayedActions, ActOnceAtTheTriggerAndAgainWhenTheDelayIsOver) {
    const ShapeCase& c = GetParam();
    GameScene g;
    ASSERT_TRUE(g.Load(Objects(c)));
    // Run for all three triggers. For FirstFrame it is the trigger itself; for the other two it
    // gets the scene going before the activation or the click arrives.
    g.host.Steps(1);
    switch (c.trigger) {
        case Trigger::FirstFrame:
            break;  // the frame just run was the first
        case Trigger::Activation:
            // No frame runs between this call and the first atOnce check, so whatever the
            // component does at once has to happen inside the activation.
            g.At("Subject")->SetActive(true);
            break;
        case Trigger::Click:
            ASSERT_TRUE(g.host.Click("Subject"));
            break;
    }
    if (c.atOnce) c.atOnce(g);
    // Stops one frame short, 29 of 30, to pin the delay from both sides: an action that came a
    // frame early would break the atOnce check below, and one that came a frame late would break
    // the after check.
    g.host.Steps(kDelayFrames - 1);
    {
        // Still waiting: nothing of the action yet, the "at once" part still holds.
        SCOPED_TRACE("one frame before the delay ends");
        if (c.atOnce) c.atOnce(g);
    }
    g.host.Steps(1);
    SCOPED_TRACE("the frame the delay ends");
    c.after(g);
}

// Every row writes delayTime 0.5 into its JSON by hand, because the test steps a fixed
// kDelayFrames. A row with another delay would be checked on the wrong frame.
const ShapeCase kCases[] = {
    {"StartColliderOff", Trigger::FirstFrame,
     R"({"type": "StartColliderOff", "colliderOffObject": "Target", "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_TRUE(ColliderOn(g, "Target")); },
     [](GameScene& g) { EXPECT_FALSE(ColliderOn(g, "Target")); }},
    // Switches the collider on, as its name says.
    {"StartColliderOn", Trigger::FirstFrame,
     R"({"type": "StartColliderOn", "colliderOnObject": "Target", "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(ColliderOn(g, "Target")); },
     [](GameScene& g) { EXPECT_TRUE(ColliderOn(g, "Target")); }, false},
    {"StartColliderOff_On", Trigger::FirstFrame,
     R"({"type": "StartColliderOff_On", "colliderObject": "Target", "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(ColliderOn(g, "Target")); },
     [](GameScene& g) { EXPECT_TRUE(ColliderOn(g, "Target")); }},
    {"StartColliderOn_Off", Trigger::FirstFrame,
     R"({"type": "StartColliderOn_Off", "colliderObject": "Target", "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_TRUE(ColliderOn(g, "Target")); },
     [](GameScene& g) { EXPECT_FALSE(ColliderOn(g, "Target")); }, false},
    {"OnEnableColliderOff_On", Trigger::Activation,
     R"({"type": "OnEnableColliderOff_On", "colliderObject": "Target", "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(ColliderOn(g, "Target")); },
     [](GameScene& g) { EXPECT_TRUE(ColliderOn(g, "Target")); }},
    {"StartObjectChange", Trigger::FirstFrame,
     R"({"type": "StartObjectChange", "changeObject": "Other", "sfxNumber": 3, "delayTime": 0.5})",
     [](GameScene& g) {
         // The Subject is the object that carries the component, and it must stay active through
         // the wait; the change switches it off only at the end.
         EXPECT_TRUE(Active(g, "Subject"));
         EXPECT_FALSE(Active(g, "Other"));
         EXPECT_EQ(g.SoundCount(3), 0);
     },
     [](GameScene& g) {
         // The three effects belong to one frame: the component's own object goes off, Other comes
         // on, and the sound is counted once.
         EXPECT_FALSE(Active(g, "Subject"));
         EXPECT_TRUE(Active(g, "Other"));
         EXPECT_EQ(g.SoundCount(3), 1);
     }},
    // Off first, then on: an object in both lists ends active.
    {"StartObjectOnOff", Trigger::FirstFrame,
     R"({"type": "StartObjectOnOff", "onObjects": ["Other", "Both"], "offObjects": ["Target", "Both"],
         "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(Active(g, "Other")); },
     [](GameScene& g) {
         EXPECT_TRUE(Active(g, "Other"));
         EXPECT_FALSE(Active(g, "Target"));
         EXPECT_TRUE(Active(g, "Both"));
     }},
    // On first, then off: an object in both lists ends inactive.
    {"OnEnableObjectOnOff", Trigger::Activation,
     R"({"type": "OnEnableObjectOnOff", "onObjects": ["Other", "Both"], "offObjects": ["Target", "Both"],
         "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(Active(g, "Other")); },
     [](GameScene& g) {
         EXPECT_TRUE(Active(g, "Other"));
         EXPECT_FALSE(Active(g, "Target"));
         // Both is authored active, so ending inactive proves that the off list was applied to it,
         // and applied last.
         EXPECT_FALSE(Active(g, "Both"));
     }},
    {"OnClickObjectOnOff", Trigger::Click,
     R"({"type": "OnClickObjectOnOff", "activeOnObjects": ["Other"], "activeOffObjects": ["Both"],
         "colliderOffObjects": ["Target"], "transparencyOffObjects": ["Tinted"], "sfxNumber": 2,
         "delayTime": 0.5})",
     [](GameScene& g) {
         EXPECT_FALSE(Active(g, "Other"));
         EXPECT_EQ(g.SoundCount(2), 0);
     },
     [](GameScene& g) {
         // Each of the four lists names a different object, so one effect cannot stand in for
         // another: Other comes on, Both goes off, Target loses only its collider and Tinted only
         // its opacity.
         EXPECT_TRUE(Active(g, "Other"));
         EXPECT_FALSE(Active(g, "Both"));
         EXPECT_FALSE(ColliderOn(g, "Target"));
         // Compared exactly, because the alpha is expected to be zero in the very frame the delay
         // ends, not to start a gradual fade.
         EXPECT_EQ(Alpha(g, "Tinted"), 0.0f);
         EXPECT_TRUE(ColliderOn(g, "Tinted"));  // transparency leaves colliders alone
         EXPECT_EQ(g.SoundCount(2), 1);
     }},
    {"StartBGM", Trigger::FirstFrame, R"({"type": "StartBGM", "bgmNumber": 1, "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(g.MusicPlaying(1)); },
     [](GameScene& g) { EXPECT_TRUE(g.MusicPlaying(1)); }},
    // Sound 0 is played too: for these members 0 is a sound like any other.
    {"StartSFX", Trigger::FirstFrame,
     R"({"type": "StartSFX", "colliderOff": true, "colliderOffObject": "Target", "sfxNumber": 0, "delayTime": 0.5})",
     [](GameScene& g) {
         // The two halves start at different times: the collider is locked at the trigger, while
         // the sound waits for the delay.
         EXPECT_FALSE(ColliderOn(g, "Target"));
         EXPECT_EQ(g.SoundCount(0), 0);
     },
     [](GameScene& g) {
         EXPECT_EQ(g.SoundCount(0), 1);
         EXPECT_FALSE(ColliderOn(g, "Target"));  // until shortly before the clip ends
     }},
    {"OnClickSFX", Trigger::Click,
     R"({"type": "OnClickSFX", "colliderOff": true, "colliderOffObject": "Target", "sfxNumber": 0, "delayTime": 0.5})",
     [](GameScene& g) {
         EXPECT_FALSE(ColliderOn(g, "Target"));
         EXPECT_EQ(g.SoundCount(0), 0);
     },
     [](GameScene& g) { EXPECT_EQ(g.SoundCount(0), 1); }},
    {"StartMove", Trigger::FirstFrame,
     R"({"type": "StartMove", "colliderOff": true, "move_SpeedUp": true, "moveObject": "Target", "moveX": 100,
         "moveY": -50, "moveTime": 1, "delayTime": 0.5})",
     [](GameScene& g) {
         EXPECT_FALSE(ColliderOn(g, "Target"));
         // Exact comparison works here because the position must be untouched until the delay
         // ends.
         EXPECT_EQ(g.At("Target")->LocalPosition(), (host::Vec3{1000, 0, 0}));
     },
     [](GameScene& g) {
         host::Vec3 p = g.At("Target")->LocalPosition();
         // The first step of the move already runs in the frame the delay ends, so the position
         // has left (1000, 0). Only the direction is checked, right for moveX 100 and down for
         // moveY -50, since the size of an eased first step depends on the curve.
         EXPECT_GT(p.x, 1000.0f);
         EXPECT_LT(p.y, 0.0f);
         EXPECT_FALSE(ColliderOn(g, "Target"));  // off while the move runs
     }},
    {"OnClickMove", Trigger::Click,
     R"({"type": "OnClickMove", "colliderOff": true, "moveObject": "Target", "moveX": 100, "moveTime": 1,
         "delayTime": 0.5})",
     [](GameScene& g) {
         EXPECT_FALSE(ColliderOn(g, "Target"));
         EXPECT_EQ(g.At("Target")->LocalPosition().x, 1000.0f);
     },
     [](GameScene& g) { EXPECT_GT(g.At("Target")->LocalPosition().x, 1000.0f); }},
    {"StartRotate", Trigger::FirstFrame,
     R"({"type": "StartRotate", "rotate_SmoothStep": true, "rotateObject": "Target", "rotateZ": 90,
         "rotateTime": 1, "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_EQ(g.At("Target")->LocalEulerAngles().z, 0.0f); },
     [](GameScene& g) { EXPECT_GT(g.At("Target")->LocalEulerAngles().z, 0.0f); }},
    {"OnClickRotate", Trigger::Click,
     R"({"type": "OnClickRotate", "colliderOff": true, "rotateObject": "Target", "rotateZ": 90, "rotateTime": 1,
         "sfxNumber": 6, "delayTime": 0.5})",
     [](GameScene& g) {
         EXPECT_FALSE(ColliderOn(g, "Target"));
         EXPECT_EQ(g.At("Target")->LocalEulerAngles().z, 0.0f);
         EXPECT_EQ(g.SoundCount(6), 0);
     },
     [](GameScene& g) {
         // As with the moves, the first step of the turn falls in the same frame as the end of the
         // delay, together with the sound.
         EXPECT_GT(g.At("Target")->LocalEulerAngles().z, 0.0f);
         EXPECT_EQ(g.SoundCount(6), 1);
     }},
    // The collider comes back as the scale change starts, not when it ends.
    {"StartScaleChange", Trigger::FirstFrame,
     R"({"type": "StartScaleChange", "colliderOff": true, "schaleChangeObject": "Target", "changeX": 1,
         "changeY": 2, "changeTime": 1, "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_FALSE(ColliderOn(g, "Target")); },
     [](GameScene& g) {
         host::Vec3 s = g.At("Target")->LocalScale();
         // Shows that changeX is not the final scale: x starts at 1 and changeX is 1, so a change
         // to an absolute 1 would leave x where it was and fail. The upper limit catches a change
         // that jumps instead of running over changeTime.
         EXPECT_GT(s.x, 1.0f);
         EXPECT_LT(s.x, 2.0f);
         EXPECT_TRUE(ColliderOn(g, "Target"));
     }},
    // fadeIn comes first when both flags are set; ObjectFadeIn starts from transparent white.
    {"OnEnableObjectFadeInOut", Trigger::Activation,
     R"({"type": "OnEnableObjectFadeInOut", "fadeIn": true, "fadeOut": true, "fadeObject": "Target",
         "fadeTime": 1, "delayTime": 0.5})",
     [](GameScene& g) { EXPECT_EQ(Alpha(g, "Target"), 0.5f); },
     [](GameScene& g) {
         host::Color c = g.At("Target")->Tint();
         // One step of a one-second fade from alpha 0 is 1/60, about 0.0167. A fade-out from
         // Target's 0.5 would still be far above that, so the value also tells which of the two
         // flags won.
         EXPECT_NEAR(c.a, 1.0f / 60.0f, 1e-4f);
         // Target's tint is authored with green 0, so green 1 means the fade replaced the red with
         // white.
         EXPECT_EQ(c.g, 1.0f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Members, DelayedActions, ::testing::ValuesIn(kCases), support::CaseName());

// The four fades of StartObjectFadeInOut: which one, and the line it logs.
struct FadeChoice : support::Case {
    // Together the two flags select one of four fades, and the table below has a row for each
    // combination.
    bool fadeOut, smoothStep;
    const char* log;
    bool alphaFalls;  // from the tint's alpha 0.5 (the smooth members keep the colour)
    // Read from the green channel: Target is authored red with green 0, so a fade that keeps the
    // colour leaves 0 and one that starts from white gives 1.
    bool keepsRed;
};

class StartObjectFadeInOutChoice : public ::testing::TestWithParam<FadeChoice> {};

TEST_P(StartObjectFadeInOutChoice, LogsTheFadeItStartsAfterTheDelay) {
    const FadeChoice& c = GetParam();
    GameScene g;
    ASSERT_TRUE(g.Load(
        std::string(R"({"name": "Subject", "components": [{"type": "StartObjectFadeInOut", "fadeOut": )") +
        (c.fadeOut ? "true" : "false") + R"(, "smoothStep": )" + (c.smoothStep ? "true" : "false") +
        R"(, "colliderOff": true, "fadeObject": "Target", "fadeTime": 1, "sfxNumber": 7, "delayTime": 0.5}]},
        {"name": "Target", "sprite": {"shape": "rect", "tint": [1, 0, 0, 0.5]}, "collider": {"rect": [10, 10]}})"));
    g.host.Steps(1);
    EXPECT_FALSE(g.At("Target")->ColliderEnabled());
    // Marked after the first frame, so lines logged while loading or starting do not count against
    // the silence expected during the wait.
    const std::size_t mark = g.LogSize();
    g.host.Steps(kDelayFrames - 1);
    EXPECT_TRUE(g.LogSince(mark).empty());
    g.host.Steps(1);
    // Compares the whole list, so a second fade started by mistake would fail the test even if the
    // right one was logged too.
    EXPECT_EQ(g.LogSince(mark), std::vector<std::string>{c.log});
    EXPECT_EQ(g.SoundCount(7), 1);
    // Half of fadeTime 1, which leaves the fade visibly under way: the fade-outs must be under 0.5
    // by now and the fade-ins above 0.4.
    g.host.Steps(30);
    host::Color tint = g.At("Target")->Tint();
    if (c.alphaFalls)
        EXPECT_LT(tint.a, 0.5f);
    else
        EXPECT_GT(tint.a, 0.4f);
    EXPECT_EQ(tint.g, c.keepsRed ? 0.0f : 1.0f);
    EXPECT_FALSE(g.At("Target")->ColliderEnabled());  // off while the fade runs
    // 30 + 40 = 70 frames since the fade began, past the 60 it needs, so the collider must be back
    // with ten frames to spare.
    g.host.Steps(40);
    EXPECT_TRUE(g.At("Target")->ColliderEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Flags, StartObjectFadeInOutChoice,
    ::testing::Values(FadeChoice{"SmoothFadeOut", true, true, "fadeOut , smoothStep", true, true},
                      FadeChoice{"FadeOut", true, false, "fadeOut", true, false},
                      FadeChoice{"SmoothFadeIn", false, true, "fadeIn , smoothStep", false, true},
                      FadeChoice{"FadeIn", false, false, "fadeIn", false, false}),
    support::CaseName());

TEST(StartObjectChange, OnAnObjectActivatedLaterWaitsFromThatActivation) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Subject", "active": false, "components": [
        {"type": "StartObjectChange", "changeObject": "Other", "delayTime": 0.5}]},
        {"name": "Other", "active": false})"));
    // One second, twice the delay. A wait counted from the load would have fired by now.
    g.host.Steps(60);
    EXPECT_FALSE(g.At("Other")->ActiveSelf());
    g.At("Subject")->SetActive(true);
    g.host.Steps(kDelayFrames);  // the first frame comes first, then the wait
    EXPECT_FALSE(g.At("Other")->ActiveSelf());
    // Frame 31 after the activation: one for the component's first frame and 30 for the wait.
    // Unlike an activation-triggered member, this one does not start waiting inside SetActive.
    g.host.Steps(1);
    EXPECT_TRUE(g.At("Other")->ActiveSelf());
    EXPECT_FALSE(g.At("Subject")->ActiveSelf());
}

TEST(OnEnableObjectOnOff, ActsAgainAtEveryActivation) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Subject", "components": [
        {"type": "OnEnableObjectOnOff", "onObjects": ["Lamp"], "delayTime": 0.5}]},
        {"name": "Lamp", "active": false})"));
    // One frame more than the delay, because the Subject is active from the load and its wait
    // begins with the first frame.
    g.host.Steps(kDelayFrames + 1);
    EXPECT_TRUE(g.At("Lamp")->ActiveSelf());
    // The component has no off list, so the lamp is put out by hand; left on, it would satisfy the
    // last check without a second action.
    g.At("Lamp")->SetActive(false);
    g.At("Subject")->SetActive(false);
    g.At("Subject")->SetActive(true);
    // No extra frame this time: the wait starts inside SetActive(true), so exactly 30 frames reach
    // the action.
    g.host.Steps(kDelayFrames);
    EXPECT_TRUE(g.At("Lamp")->ActiveSelf());
}

}  // namespace
