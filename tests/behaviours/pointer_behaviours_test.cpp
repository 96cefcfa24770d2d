// The pointer-driven behaviours, played through the headless host's real hit test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "behaviours/ClickBehaviours.h"
#include "support/Cases.h"
#include "support/GameScene.h"

namespace {

using support::GameScene;

// Distance between two angles on the circle, in degrees.
float AngleGap(float a, float b) {
    // Drops whole turns first, then takes the shorter way round. For 359.5 and 0 the remainder is
    // 359.5 and the result 0.5; for 725 and 0 it is 5. Without this, an angle a hair below 360
    // would count as far from 0.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// ---- press and hold ------------------------------------------------------------------------------

struct HeldMoveCase : support::Case {
    // Pasted into the component's JSON as it stands, so it must be a complete key and value with
    // no comma at the end.
    const char* flags;  // direction flags, JSON
    // A speed, not a distance: 3 gives 3 x 100 / 60 = 5 units a frame.
    float moveX;
    // The direction decides which side these limit: moving forward they are the highest position
    // allowed, moving backward the lowest.
    float maxX, maxY;
    float afterPressX, afterPressY;  // the first frame already applies the bound
};

class HeldMove : public ::testing::TestWithParam<HeldMoveCase> {};

// Checks the position straight after PressAt with no further frame, so both the first step and the
// bound must be applied by the press itself. In BackwardOneFrame the box goes from 300 to 295,
// well above its bound of -1000; in ForwardPastBound it starts at 300 with the bound at 100 and
// lands on 100.
TEST_P(HeldMove, BoundHoldsFromTheFirstFrame) {
    const HeldMoveCase& c = GetParam();
    GameScene g;
    ASSERT_TRUE(g.Load(std::string(R"({"name": "Handle", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickDownMove", )") +
                       c.flags + R"(, "moveObject": "Box", "moveX": )" + std::to_string(c.moveX) +
                       R"(, "moveY": 0, "maxX": )" + std::to_string(c.maxX) + R"(, "maxY": )" +
                       std::to_string(c.maxY) +
                       R"(}]},
        {"name": "Box", "position": [300, 20, 5]})"));
    g.host.Steps(1);
    g.host.PressAt({0, 0});
    host::Vec3 p = g.At("Box")->LocalPosition();
    EXPECT_FLOAT_EQ(p.x, c.afterPressX);
    EXPECT_FLOAT_EQ(p.y, c.afterPressY);
    // The box is authored at z 5 so that a move which rebuilt the position from x and y alone
    // would be noticed.
    EXPECT_EQ(p.z, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, HeldMove,
    ::testing::Values(
        // Forward with the bound already passed: x snaps down to it; y (speed 0) snaps to its bound too.
        HeldMoveCase{"ForwardPastBound", R"("right": true)", 0, 100, 0, 100, 0},
        // Backward with the bound above: x snaps up to it.
        HeldMoveCase{"BackwardPastBound", R"("left": true)", 0, 400, 50, 400, 50},
        // Forward at 3 hundredths... per second x 100: 5 units in one frame of 1/60 s.
        HeldMoveCase{"ForwardOneFrame", R"("up": true)", 3, 1000, 1000, 305, 20},
        HeldMoveCase{"BackwardOneFrame", R"("down": true)", 3, -1000, -1000, 295, 20},
        // No direction flag: nothing moves.
        HeldMoveCase{"NoDirection", R"("up": false)", 3, 0, 0, 300, 20}),
    support::CaseName());

TEST(OnClickDownMove, MovesWhileHeldAndStopsAtRelease) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Handle", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickDownMove", "right": true, "moveObject": "Box", "moveX": 3, "moveY": 0, "maxX": 340,
         "maxY": 1000}]},
        {"name": "Box", "position": [300, 20, 5]})"));
    g.host.Steps(1);
    g.host.PressAt({0, 0});
    // The press made the first step to 305, and three more of 5 units give 320.
    g.host.Steps(3);  // held: 5 a frame
    EXPECT_FLOAT_EQ(g.At("Box")->LocalPosition().x, 320);
    // Ten free steps would reach 370, so stopping at 340 shows the bound at work.
    g.host.Steps(10);
    EXPECT_FLOAT_EQ(g.At("Box")->LocalPosition().x, 340);  // the bound
    g.host.Release();
    // Takes the box well below the bound before checking that the motion has ended. Left at 340, a
    // hold that never stopped would go unseen, because the bound would keep the box still anyway.
    g.At("Box")->SetLocalPosition({0, 20, 5});
    g.host.Steps(5);
    EXPECT_EQ(g.At("Box")->LocalPosition().x, 0.0f);
}

// ---- held and hover switches ---------------------------------------------------------------------

TEST(OnClickObjectDownOnUpOff, ObjectsActiveOnlyWhileHeld) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Button", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickObjectDownOnUpOff", "onObjects": ["A", "B"]}]},
        {"name": "A", "active": false}, {"name": "B", "active": false})"));
    g.host.Steps(1);
    g.host.PressAt({0, 0});
    // The objects must stay on for the length of the hold, not just for the frame of the press.
    g.host.Steps(5);
    EXPECT_TRUE(g.At("A")->ActiveSelf());
    EXPECT_TRUE(g.At("B")->ActiveSelf());
    // Far outside the 200-wide collider, so the release has to reach the object that was pressed
    // rather than whatever is under the pointer.
    g.host.PointerTo({3000, 0});  // a release away from the button switches them off too
    g.host.Release();
    // Checked with no frame in between: the objects go off inside Release.
    EXPECT_FALSE(g.At("A")->ActiveSelf());
    EXPECT_FALSE(g.At("B")->ActiveSelf());
}

TEST(HoverSwitches, ShowWhileThePointerIsOver) {
    GameScene g;
    // Two separate components on one object, so this also checks that a single enter and a single
    // exit reach both of them.
    ASSERT_TRUE(g.Load(R"({"name": "Picture", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnEnterActiveImage", "image": "Glow"},
        {"type": "OnEnterObjectOnExitOnOff", "onObjects": ["Label", "Frame"]}]},
        {"name": "Glow", "active": false}, {"name": "Label", "active": false}, {"name": "Frame", "active": false})"));
    g.host.Steps(1);
    g.host.PointerTo({0, 0});
    // Gives the enter one frame to take effect; the exit below gets the same.
    g.host.Steps(1);
    for (const char* name : {"Glow", "Label", "Frame"}) EXPECT_TRUE(g.At(name)->ActiveSelf()) << name;
    g.host.PointerTo({1500, 0});
    g.host.Steps(1);
    for (const char* name : {"Glow", "Label", "Frame"}) EXPECT_FALSE(g.At(name)->ActiveSelf()) << name;
}

// ---- two-way move ---------------------------------------------------------------------------------

TEST(OnClickMove_ReturnTrip, TwoQuickClicksStartBothMovesEachAfterItsOwnDelay) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Drawer", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickMove_ReturnTrip", "moveObject": "Box", "moveX": 100, "moveY": 10, "moveTime": 0.01,
         "delayTime": 0.5, "SoundNumber1": 8, "SoundNumber2": 9}]},
        {"name": "Box", "position": [1000, 0, 0]})"));
    // The scene's moveTime of 0.01 s is shorter than a frame of 1/60 s, so each move completes in
    // the frame it starts. That is why the checks below can expect exactly 1000 or 1100 and
    // nothing between.
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Drawer"));
    EXPECT_EQ(g.SoundCount(8), 1);  // the sound plays at the click
    // Clicked while the first move is still waiting. The second sound shows that this click
    // already counts as the way back.
    ASSERT_TRUE(g.host.Click("Drawer"));
    EXPECT_EQ(g.SoundCount(9), 1);
    auto* c = g.At("Drawer")->Get<game::OnClickMove_ReturnTrip>();
    // Neither move has begun, yet the flag is back for an outward trip, so the direction changes
    // with the click and not when a move lands.
    EXPECT_FALSE(c->returnMove);
    // Second click was 2 frames after the first: the outward move lands at frame 28 after it,
    // the return at frame 30.
    g.host.Steps(27);
    EXPECT_EQ(g.At("Box")->LocalPosition().x, 1000.0f);
    g.host.Steps(1);
    EXPECT_EQ(g.At("Box")->LocalPosition().x, 1100.0f);
    // The one frame between the two landings: the box rests at 1100 before the return takes it
    // back, which shows that the second click neither cancelled nor merged the first move.
    g.host.Steps(1);
    EXPECT_EQ(g.At("Box")->LocalPosition().x, 1100.0f);
    g.host.Steps(1);
    EXPECT_EQ(g.At("Box")->LocalPosition().x, 1000.0f);
    // The outward move also shifted y by 10, so 0 means the return undoes both axes.
    EXPECT_EQ(g.At("Box")->LocalPosition().y, 0.0f);
}

// ---- sounds and texts ----------------------------------------------------------------------------

TEST(OnClickSFX, ColliderComesBackShortlyBeforeTheClipEnds) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Bell", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickSFX", "colliderOff": true, "colliderOffObject": "Bell", "sfxNumber": 0,
         "delayTime": 0.2, "colliderOffTimeControl": 99.5}]})"));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Bell"));
    EXPECT_FALSE(g.At("Bell")->ColliderEnabled());
    // The lock begins at the click but its length is counted from the sound, so the 12 frames of
    // delay come on top of it.
    g.host.Steps(12);  // 0.2 s: sound 0 plays (0 is a sound here)
    EXPECT_EQ(g.SoundCount(0), 1);
    // 100 s less 99.5 s leaves 0.5 s, or 30 frames, after the sound starts. This stops one frame
    // before that.
    g.host.Steps(29);  // the clip lasts 100 s; the lock ends 99.5 s early
    EXPECT_FALSE(g.At("Bell")->ColliderEnabled());
    g.host.Steps(1);
    EXPECT_TRUE(g.At("Bell")->ColliderEnabled());
    // Needs the collider to be hit again, so it proves the unlock through the pointer as well as
    // the flag, and then that the lock works a second time.
    ASSERT_TRUE(g.host.Click("Bell"));
    EXPECT_FALSE(g.At("Bell")->ColliderEnabled());
}

TEST(OnClickTextPrint, PrintsTheDisplayTextForItsTime) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Note", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickTextPrint", "textNumber": 2, "textTime": 1}]})"));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Note"));
    // Message is not authored here; GameScene supplies it along with the display texts that
    // textNumber indexes.
    EXPECT_EQ(g.At("Message")->GetText()->text, "two\nlines");
    // The text's one second is 60 frames, with one more for the clearing.
    g.host.Steps(61);
    EXPECT_EQ(g.At("Message")->GetText()->text, "");
}

// ---- turns ---------------------------------------------------------------------------------------

TEST(OnClickRotate_Key, TurnsAtOnceAndStaysUnclickable) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Key", "collider": {"rect": [200, 200]}, "components": [
        {"type": "OnClickRotate_Key", "rotateObject": "Key", "rotateZ": 90, "rotateTime": 0.5, "sfxNumber": 11}]})"));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Key"));
    EXPECT_FALSE(g.At("Key")->ColliderEnabled());
    EXPECT_GT(g.At("Key")->LocalEulerAngles().z, 0.0f);  // the first step ran inside the click
    EXPECT_EQ(g.SoundCount(11), 1);
    // Twice the rotateTime of 0.5 s. The exact 90 afterwards means the turn ends on its target
    // value instead of a sum of steps with rounding left in it.
    g.host.Steps(60);
    EXPECT_EQ(g.At("Key")->LocalEulerAngles().z, 90.0f);
    // Still off long after the turn has finished: this member never gives the collider back on its
    // own.
    EXPECT_FALSE(g.At("Key")->ColliderEnabled());
}

TEST(OnDragRotateSort, SnapOffsetRoundsHalvesToEvenTheShortWay) {
    // Calls the static function directly, so no scene is needed. The offset is k x interval -
    // angle, where k is angle / interval rounded to the nearest whole number and halves go to the
    // even one. For 100 by 36, k is 3 and the offset 108 - 100 = 8.
    struct Case {
        float angle, interval, offset;
    };
    const Case cases[] = {
        {350, 90, 10},                  // k = 4: 360 is the short way, +10
        {45, 90, -45},                  // k = 0.5 -> 0 (even)
        {135, 90, 45},                  // k = 1.5 -> 2 (even)
        {225, 90, -45},                 // k = 2.5 -> 2
        {315, 90, 45},                  // k = 3.5 -> 4, 360 - 315
        {0, 90, 0},      {100, 36, 8},  // k = 2.78 -> 3
        {190, 120, 50},                 // k = 1.58 -> 2: 240 - 190
        {300, 120, -60},                // k = 2.5 -> 2: 240 - 300
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(game::OnDragRotateSort::SnapOffset(c.angle, c.interval), c.offset)
            << c.angle << " by " << c.interval;
    }
}

TEST(OnDragRotate, DialFollowsTheDragAndSettlesOnTheNearestStep) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Dial", "collider": {"circle": 300}, "components": [
        {"type": "OnDragRotate", "correction": 0},
        {"type": "OnDragRotateSort", "interval": 90, "sortTime": 0.2, "colliderOff": true}]})"));
    g.host.Steps(1);
    // The pointer ends at (200, 30): up points there, about 8.5 degrees above "right" (270).
    g.host.PressAt({0, 200});
    EXPECT_LT(AngleGap(g.At("Dial")->LocalEulerAngles().z, 0), 0.01f);  // straight up
    for (int i = 1; i <= 10; ++i) {
        // Ten equal moves from (0, 200) to (200, 30), each followed by a frame, so the dial
        // follows a real drag and not one jump.
        g.host.PointerTo({20.0f * static_cast<float>(i), 200.0f - 17.0f * static_cast<float>(i)});
        g.host.Steps(1);
    }
    const float followed = g.At("Dial")->LocalEulerAngles().z;
    // atan2 of 30 over 200 is about 0.149 radians, or 8.53 degrees, so the dial should read about
    // 278.53. The correction is 0 and adds nothing.
    EXPECT_NEAR(followed, 270 + std::atan2(30.0f, 200.0f) * 57.29578f, 0.01f);
    // Hands over from following to settling: 278.53 / 90 is about 3.09, which rounds to 3, so the
    // target is 270. The collider goes off at once to keep a new drag from starting during the
    // turn.
    g.host.Release();
    EXPECT_FALSE(g.At("Dial")->ColliderEnabled());
    // The sortTime of 0.2 s is 12 frames; two more are allowed before the collider must be back.
    g.host.Steps(14);
    EXPECT_LT(AngleGap(g.At("Dial")->LocalEulerAngles().z, 270), 0.01f);
    EXPECT_TRUE(g.At("Dial")->ColliderEnabled());
}

// ---- paper and bubbles ---------------------------------------------------------------------------

struct PaperCase : support::Case {
    int code;
    // Zero or more is the index of the arrow that must show, and index 2 brings 3 with it. The
    // negative values mark the two outcomes that no index can express.
    int shownArrow;  // -1: the bottom arrow shown before stays shown; -2: none shown
};

class PaperZoomClose : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperZoomClose, ClosingSetsTheArrowModeByItsCode) {
    const PaperCase& c = GetParam();
    GameScene g;
    ASSERT_TRUE(
        g.Load(std::string(R"({"name": "Paper", "position": [-1000, 0, 0], "collider": {"rect": [200, 200]},
        "components": [{"type": "PaperZoomToggle", "on": true, "zoomPapaer": "BigPaper", "sfxNumber": 12}]},
        {"name": "BigPaper", "active": false, "position": [1000, 0, 0], "collider": {"rect": [200, 200]},
         "components": [{"type": "PaperZoomToggle", "on": false, "zoomPapaer": "BigPaper",
                         "offArrowNumber_1Bottom_2Middle_3Top_4None": )") +
               std::to_string(c.code) + "}]}"));
    g.host.Steps(1);
    // Shows an arrow first, so that opening the paper has something to hide.
    g.Manager().ScreenArrowBottom();
    // The two papers stand 2000 units apart, so the opened one cannot cover the other and take its
    // click.
    ASSERT_TRUE(g.host.Click("Paper"));
    EXPECT_TRUE(g.At("BigPaper")->ActiveSelf());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i));
    EXPECT_EQ(g.SoundCount(12), 1);
    g.Manager().ScreenArrowBottom();  // what the paper's view showed before closing
    ASSERT_TRUE(g.host.Click("BigPaper"));
    EXPECT_FALSE(g.At("BigPaper")->ActiveSelf());
    for (int i = 0; i < 6; ++i) {
        bool expected = false;
        // Index 1 is the bottom arrow that ScreenArrowBottom put up just before the closing click,
        // so codes 0 and 5 must leave exactly that one showing.
        if (c.shownArrow == -1) expected = i == 1;
        // The middle mode is a pair: Code2Middle expects arrows 2 and 3 together, while Code3Top
        // expects arrow 0 alone.
        if (c.shownArrow >= 0) expected = i == c.shownArrow || (c.shownArrow == 2 && i == 3);
        EXPECT_EQ(g.ArrowShown(i), expected) << "arrow " << i;
    }
    EXPECT_EQ(g.SoundCount(12), 1);  // the closing component has no sound
}

INSTANTIATE_TEST_SUITE_P(Codes, PaperZoomClose,
                         ::testing::Values(PaperCase{"Code0KeepsTheArrows", 0, -1},
                                           PaperCase{"Code5KeepsTheArrows", 5, -1},
                                           PaperCase{"Code1Bottom", 1, 1}, PaperCase{"Code2Middle", 2, 2},
                                           PaperCase{"Code3Top", 3, 0}, PaperCase{"Code4None", 4, -2}),
                         support::CaseName());

struct BubbleCase : support::Case {
    const char* itemString;
    // Kept apart from the name because having no selection is its own state: when false, Select is
    // not called at all and the selected field is ignored.
    bool selectSomething;
    const char* selected;
    bool shows;
};

class BubbleOnClick : public ::testing::TestWithParam<BubbleCase> {};

// The bubbles stay hidden in one situation only, when something is selected and its name equals
// itemString. With Key wanted, Rope shows them and so does no selection, while Key does not.
TEST_P(BubbleOnClick, ShowsUnlessExactlyTheItemIsSelected) {
    const BubbleCase& c = GetParam();
    GameScene g;
    ASSERT_TRUE(g.Load(std::string(R"({"name": "Door", "collider": {"rect": [200, 200]}, "components": [
        {"type": "ThoughtSpeechBubble", "itemString": ")") +
                       c.itemString + R"(", "Bubbles": ["Bubble", "Picture"]}]},
        {"name": "Bubble", "active": false, "sprite": {"shape": "rect"}},
        {"name": "Picture", "active": false, "sprite": {"shape": "rect"}})"));
    g.host.Steps(1);
    if (c.selectSomething) g.Select(c.selected);
    ASSERT_TRUE(g.host.Click("Door"));
    EXPECT_EQ(g.At("Bubble")->ActiveSelf(), c.shows);
    // Every object in the Bubbles list follows the same decision, so both must agree.
    EXPECT_EQ(g.At("Picture")->ActiveSelf(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Selections, BubbleOnClick,
                         ::testing::Values(BubbleCase{"NoNameNothingSelected", "", false, "",
                                                      true},  // no selection is no name
                                           BubbleCase{"NoNameEmptyNameSelected", "", true, "", false},
                                           BubbleCase{"TheItemSelected", "Key", true, "Key", false},
                                           BubbleCase{"AnotherItemSelected", "Key", true, "Rope", true},
                                           BubbleCase{"NothingSelected", "Key", false, "", true}),
                         support::CaseName());

TEST(ThoughtSpeechBubble, SelfShowsTheImageInThePlayersBubble) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Door", "collider": {"rect": [200, 200]}, "components": [
        {"type": "ThoughtSpeechBubble", "self": true, "itemString": "Key", "selfBubble": "Thought"}]},
        {"name": "Thought", "active": false, "sprite": {"shape": "rect"}})"));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Door"));
    // SelfBubble comes from GameScene, not from the JSON above. The bubble and the image chosen by
    // selfBubble must both be on, since either alone would be an incomplete thought.
    EXPECT_TRUE(g.At("SelfBubble")->ActiveSelf());
    EXPECT_TRUE(g.At("Thought")->ActiveSelf());
}

// ---- endless motions -----------------------------------------------------------------------------

TEST(KeepRotate, ClickStartedTurnWaitsForTheClick) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Wheel", "collider": {"rect": [200, 200]}, "components": [
        {"type": "KeepRotate", "startRotate": false, "rotateObject": "Wheel", "rotateZ": 90, "rotateCycle": 1}]})"));
    // One and a half cycles. A turn that ignored startRotate would stand at 135 degrees by now.
    g.host.Steps(90);
    EXPECT_EQ(g.At("Wheel")->LocalEulerAngles().z, 0.0f);
    ASSERT_TRUE(g.host.Click("Wheel"));
    g.host.Steps(59);  // the click's frame ran the first step: 60 steps make one cycle
    EXPECT_FLOAT_EQ(g.At("Wheel")->LocalEulerAngles().z, 90);
    // A second cycle adds another 90 to where the first one ended, so the turn accumulates and
    // does not start over from 0.
    g.host.Steps(60);
    EXPECT_FLOAT_EQ(g.At("Wheel")->LocalEulerAngles().z, 180);
}

TEST(KeepRotate, FirstFrameStartIgnoresClicks) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Wheel", "collider": {"rect": [200, 200]}, "components": [
        {"type": "KeepRotate", "startRotate": true, "rotateObject": "Wheel", "rotateZ": 30, "rotateCycle": 0.5}]})"));
    g.host.Steps(1);
    // Taken while the first-frame turn is running. Comparing the count around the click shows
    // directly that no second turn was started beside it.
    const std::size_t running = g.host.world().SequenceCount();
    ASSERT_TRUE(g.host.Click("Wheel"));
    EXPECT_EQ(g.host.world().SequenceCount(), running);  // the click started nothing
    // The first frame, the click's two frames and these 27 make 30, one cycle of 0.5 s. Two turns
    // running together would have gone past 30 degrees.
    g.host.Steps(27);  // 30 frames since the first: one cycle at one turn's speed
    EXPECT_FLOAT_EQ(g.At("Wheel")->LocalEulerAngles().z, 30);
}

TEST(KeepShakeRotate, SwingsToBothSidesOfTheRestAngle) {
    GameScene g;
    ASSERT_TRUE(g.Load(R"({"name": "Sign", "rotation": [0, 0, 0], "components": [
        {"type": "KeepShakeRotate", "startShake": true, "rotateObject": "Sign", "time": 1, "moveZ": 10,
         "delayTime": 0.5}]})"));
    g.host.Steps(30);  // the delay
    EXPECT_EQ(g.At("Sign")->LocalEulerAngles().z, 0.0f);
    // From rest to one side takes half of time, 30 frames, and ends at moveZ.
    g.host.Steps(30);  // delay + time / 2
    EXPECT_FLOAT_EQ(g.At("Sign")->LocalEulerAngles().z, 10);
    // Side to side covers twice the angle and takes the whole time, 60 frames. Angles read back
    // between 0 and 360, so -10 appears as 350.
    g.host.Steps(60);
    EXPECT_FLOAT_EQ(g.At("Sign")->LocalEulerAngles().z, 350);  // -10
    g.host.Steps(60);
    EXPECT_FLOAT_EQ(g.At("Sign")->LocalEulerAngles().z, 10);
}

}  // namespace
