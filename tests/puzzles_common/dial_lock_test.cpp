// Dial combination locks, rolled by real clicks on their arrow buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/common/DialLock.h"
#include "support/GameScene.h"

namespace {

using support::GameScene;

constexpr float kUp = -2743.0f;  // strip y of the lower 0
constexpr float kStep = 539.6f;

std::string List(const std::vector<std::string>& paths) {
    std::string s = "[";
    for (std::size_t i = 0; i < paths.size(); ++i) s += (i ? ", \"" : "\"") + paths[i] + "\"";
    return s + "]";
}

std::string Ints(const std::vector<int>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "]";
}

// A lock "Lock" with `answer.size()` dials "Lock/Dial<i>" at digit 0 and arrows "Lock/Up<i>",
// "Lock/Down<i>". `arrowType` is the arrow component; `extra` its further fields (JSON, each
// ending in a comma).
std::string LockObjects(const std::string& arrowType, const std::vector<int>& answer,
                        const std::string& extra) {
    const std::size_t n = answer.size();
    std::vector<std::string> dials, arrows;
    for (std::size_t i = 0; i < n; ++i) {
        dials.push_back("Lock/Dial" + std::to_string(i));
        arrows.push_back("Lock/Up" + std::to_string(i));
        arrows.push_back("Lock/Down" + std::to_string(i));
    }
    std::string children;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string x = std::to_string(400 * static_cast<int>(i) - 600);
        const std::string d = std::to_string(i);
        children +=
            R"({"name": "Dial)" + d + R"(", "position": [)" + x + ", " + std::to_string(kUp) + R"(, 10]},)";
        for (bool up : {true, false}) {
            const std::string name = (up ? "Up" : "Down") + d;
            const std::string other = std::string("Lock/") + (up ? "Down" : "Up") + d;
            children += R"({"name": ")" + name + R"(", "position": [)" + x + (up ? ", 700" : ", -700") +
                        R"(, 0], "collider": {"rect": [200, 200]}, "components": [{"type": ")" + arrowType +
                        R"(", )" + extra + R"( "up": )" + (up ? "true" : "false") + R"(, "order": )" + d +
                        R"(, "setArrow": ")" + other + R"(", "dialNumbers": )" + List(dials) +
                        R"(, "answer": )" + Ints(answer) + "}]},";
        }
    }
    children += R"({"name": "Back", "position": [5, 6, 7], "scale": [1, 1, 3]},
                   {"name": "Open", "active": false}, {"name": "Closed"}, {"name": "Solved", "active": false},
                   {"name": "Power", "active": false})";
    return R"({"name": "Lock", "children": [)" + children + "]}";
}

std::string OpeningFields(const std::vector<int>& answer) {
    std::vector<std::string> buttons;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        buttons.push_back("Lock/Up" + std::to_string(i));
        buttons.push_back("Lock/Down" + std::to_string(i));
    }
    return R"("clearChangePosition": "Safe Open", "clearArrow_1Bottom_2Middle_3Top": 1,
              "clearCameraPosX": 7680, "clearCameraPosY": 2160, "clearBackground": "Lock/Back",
              "clearBackgroundPosX": 100, "clearBackgroundPosY": 200, "clearBackgroundScaleX": 2,
              "clearBackgroundScaleY": 2.5, "clearOnObjects": ["Lock/Open"], "clearOffObjects": ["Lock/Closed"],
              "buttons": )" +
           List(buttons) + ",";
}

float DialY(GameScene& g, int i) {
    return g.At("Lock/Dial" + std::to_string(i))->LocalPosition().y;
}

// One roll: the click, then the roll's 0.3 s and the frame after it, when the arrow is back on.
void Roll(GameScene& g, const std::string& arrow) {
    ASSERT_TRUE(g.host.Click("Lock/" + arrow));
    g.host.Steps(19);
}

int Digit(GameScene& g, int i) {
    return game::dial::ReadDigit(DialY(g, i), kUp, kStep);
}

// ---- reading -------------------------------------------------------------------------------------

TEST(DialDigit, ReadsEveryPositionThatRollsReachInSinglePrecision) {
    // Rolling up from 0: each roll ends on start + step, summed in single precision.
    float y = kUp;
    for (int d = 1; d <= 10; ++d) {
        y += kStep;
        EXPECT_EQ(game::dial::ReadDigit(y, kUp, kStep), d % 10) << "after " << d << " rolls up";
    }
    EXPECT_EQ(y, 2653.0f);  // ten rolls up from the lower 0 land exactly on the upper 0
    // Rolling down from the upper 0.
    y = 2653.0f;
    for (int d = 9; d >= 0; --d) {
        y -= kStep;
        EXPECT_EQ(game::dial::ReadDigit(y, kUp, kStep), d) << "rolling down to " << d;
    }
    // Between two digits the lower one is read: truncation, not rounding.
    EXPECT_EQ(game::dial::ReadDigit(kUp + 3.5f * kStep, kUp, kStep), 3);
    EXPECT_EQ(game::dial::ReadDigit(kUp + 3.99f * kStep, kUp, kStep), 3);
    EXPECT_EQ(game::dial::ReadDigit(kUp, kUp, kStep), 0);
}

// ---- rolling -------------------------------------------------------------------------------------

TEST(MatchPasswordArrow, StripJumpsBetweenItsTwoZeros) {
    GameScene g;
    // Never checked (its condition stays inactive), so the dial can go all the way round.
    ASSERT_TRUE(g.Load(
        LockObjects("MatchPasswordArrow", {5}, OpeningFields({5}) + R"("ifClearOn": ["Lock/Power"],)")));
    g.host.Steps(1);
    for (int i = 0; i < 10; ++i) Roll(g, "Up0");
    EXPECT_EQ(DialY(g, 0), 2653.0f);  // 9 rolled up to 0 at the upper end
    EXPECT_EQ(Digit(g, 0), 0);
    ASSERT_TRUE(g.host.Click("Lock/Up0"));
    EXPECT_LT(DialY(g, 0), kUp + kStep);  // jumped to the lower 0, then the roll's first step
    EXPECT_GT(DialY(g, 0), kUp);
    g.host.Steps(19);
    EXPECT_EQ(DialY(g, 0), kUp + kStep);
    EXPECT_EQ(Digit(g, 0), 1);
    Roll(g, "Down0");
    EXPECT_EQ(DialY(g, 0), kUp);
    ASSERT_TRUE(g.host.Click("Lock/Down0"));  // from the lower 0: jump to the upper one, roll to 9
    EXPECT_LT(DialY(g, 0), 2653.0f);
    EXPECT_GT(DialY(g, 0), 2653.0f - kStep);
    g.host.Steps(19);
    EXPECT_EQ(DialY(g, 0), 2653.0f - kStep);
    EXPECT_EQ(Digit(g, 0), 9);
}

TEST(MatchPasswordArrow, ArrowPairIsOffWhileItsDialRolls) {
    GameScene g;
    ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow", {5, 5}, OpeningFields({5, 5}))));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Lock/Up0"));
    EXPECT_FALSE(g.At("Lock/Up0")->ColliderEnabled());
    EXPECT_FALSE(g.At("Lock/Down0")->ColliderEnabled());
    EXPECT_TRUE(g.At("Lock/Up1")->ColliderEnabled());
    ASSERT_TRUE(g.host.Click("Lock/Up0"));  // ignored: the roll is running
    g.host.Steps(17);
    EXPECT_TRUE(g.At("Lock/Up0")->ColliderEnabled());
    EXPECT_EQ(Digit(g, 0), 1);
}

TEST(MatchPasswordArrow, LogsTheRunningCountAfterEveryDial) {
    GameScene g;
    const std::vector<int> answer{1, 2, 0, 3};
    ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow", answer, OpeningFields(answer))));
    g.host.Steps(1);
    const std::size_t mark = g.LogSize();
    Roll(g, "Up0");  // shows 1 0 0 0: the first and the third match
    EXPECT_EQ(g.LogSince(mark), (std::vector<std::string>{"count: 1", "count: 1", "count: 2", "count: 2"}));
    g.host.Wait(2);
    EXPECT_EQ(g.SoundCount(4), 0);
    EXPECT_FALSE(g.At("Fade")->ActiveSelf());
    EXPECT_TRUE(g.At("Lock/Dial0")->ActiveSelf());
}

TEST(MatchPasswordArrow, FourDialLockOpensByClicks) {
    GameScene g;
    const std::vector<int> answer{1, 9, 0, 2};
    ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow", answer, OpeningFields(answer))));
    g.host.Steps(1);
    g.Manager().ScreenArrowMiddle();
    Roll(g, "Up0");
    Roll(g, "Down1");                             // 0 -> 9 over the strip's end
    for (int i = 0; i < 10; ++i) Roll(g, "Up2");  // once round: 0 again, at the upper end
    Roll(g, "Up3");
    EXPECT_FALSE(g.At("Lock/Open")->ActiveSelf());
    const std::size_t mark = g.LogSize();
    Roll(g, "Up3");
    EXPECT_EQ(g.LogSince(mark), (std::vector<std::string>{"count: 1", "count: 2", "count: 3", "count: 4"}));
    // Opening: every button off and the arrows hidden at once, the sound after 0.15 s, the fade
    // after 1.05 s, the new view 0.15 s later.
    for (const char* b : {"Lock/Up0", "Lock/Down0", "Lock/Up3", "Lock/Down3"})
        EXPECT_FALSE(g.At(b)->ColliderEnabled()) << b;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i));
    g.host.Steps(9);
    EXPECT_EQ(g.SoundCount(4), 1);
    g.host.Steps(54);
    EXPECT_TRUE(g.At("Fade")->ActiveSelf());
    EXPECT_FALSE(g.Manager().nowPosition.has_value());
    g.host.Steps(9);
    EXPECT_EQ(g.Manager().nowPosition, host::OptString("Safe Open"));
    EXPECT_EQ(g.At("Main Camera")->LocalPosition(), (host::Vec3{7680, 2160, -1000}));
    EXPECT_EQ(g.At("Lock/Back")->LocalPosition(), (host::Vec3{100, 200, 7}));
    EXPECT_EQ(g.At("Lock/Back")->LocalScale(), (host::Vec3{2, 2.5f, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(g.At("Lock/Dial" + std::to_string(i))->ActiveSelf());
    EXPECT_TRUE(g.ArrowShown(1));
    EXPECT_TRUE(g.At("Lock/Open")->ActiveSelf());
    EXPECT_FALSE(g.At("Lock/Closed")->ActiveSelf());
    g.host.Wait(0.3f);
    EXPECT_FALSE(g.At("Fade")->ActiveSelf());  // the cover is gone again
    ASSERT_TRUE(g.host.Click("Lock/Up0"));     // solved: the arrows are dead
    EXPECT_EQ(g.SoundCount(4), 1);
}

TEST(MatchPasswordArrow, EmptyViewNameOpensIntoARoomOverview) {
    GameScene g;
    std::string fields = OpeningFields({1});
    fields.replace(fields.find("\"Safe Open\""), 11, "\"\"");
    ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow", {1}, fields)));
    g.host.Steps(1);
    g.Manager().nowPosition = "Safe";
    Roll(g, "Up0");
    g.host.Wait(1.5f);
    EXPECT_TRUE(g.At("Lock/Open")->ActiveSelf());
    EXPECT_FALSE(g.Manager().nowPosition.has_value());
}

// ---- the zoom edition ----------------------------------------------------------------------------

const char* kZoomFields = R"("clear": "Lock/Solved", "ifClearOn": [],)";

TEST(MatchPasswordArrow_Zoom, CheckDuringAnotherRollReadsThatDialByTruncation) {
    for (bool rollingUp : {true, false}) {
        SCOPED_TRACE(rollingUp ? "the other dial rolls up from 3" : "the other dial rolls down from 4");
        GameScene g;
        ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow_Zoom", {1, 3}, kZoomFields)));
        g.host.Steps(1);
        for (int i = 0; i < (rollingUp ? 3 : 4); ++i) Roll(g, "Up1");
        ASSERT_FALSE(g.At("Lock/Solved")->ActiveSelf());
        ASSERT_TRUE(g.host.Click("Lock/Up0"));  // dial 0 to 1; its check comes 19 frames later
        g.host.Steps(8);
        ASSERT_TRUE(g.host.Click(rollingUp ? "Lock/Up1" : "Lock/Down1"));
        g.host.Steps(9);  // dial 0's check: dial 1 is halfway
        EXPECT_GT(DialY(g, 1), kUp + 3 * kStep);
        EXPECT_LT(DialY(g, 1), kUp + 4 * kStep);
        EXPECT_TRUE(g.At("Lock/Solved")->ActiveSelf());
        EXPECT_EQ(g.SoundCount(4), 1);
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i));
    }
}

TEST(MatchPasswordArrow_Zoom, ComparesOnlyWhileItsConditionsAreActive) {
    GameScene g;
    ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow_Zoom", {1},
                                   R"("clear": "Lock/Solved", "ifClearOn": ["Lock/Power"],)")));
    g.host.Steps(1);
    const std::size_t mark = g.LogSize();
    Roll(g, "Up0");
    EXPECT_EQ(Digit(g, 0), 1);
    EXPECT_TRUE(g.LogSince(mark).empty());  // not even the digits are logged
    EXPECT_FALSE(g.At("Lock/Solved")->ActiveSelf());
    g.At("Lock/Power")->SetActive(true);
    g.host.Steps(5);
    EXPECT_FALSE(g.At("Lock/Solved")->ActiveSelf());  // the answer shown is not checked until a roll
    Roll(g, "Up0");
    EXPECT_FALSE(g.At("Lock/Solved")->ActiveSelf());
    Roll(g, "Down0");
    EXPECT_TRUE(g.At("Lock/Solved")->ActiveSelf());
    // Solved: the arrows ignore clicks.
    ASSERT_TRUE(g.host.Click("Lock/Up0"));
    g.host.Steps(19);
    EXPECT_EQ(Digit(g, 0), 1);
}

TEST(MatchPasswordArrow_Zoom, OtherGeometryAndTheToleranceAtTheEnds) {
    GameScene g;
    // A 10-unit strip: digit d at d x 10, the upper 0 at 100; its y is set just off the end.
    ASSERT_TRUE(g.Load(LockObjects("MatchPasswordArrow_Zoom", {1},
                                   R"("clear": "Lock/Solved", "moveY": 10, "moveTime": 0.1, "defaultY_up": 0,
                                      "defaultY_down": 100,)")));
    g.host.Steps(1);
    g.At("Lock/Dial0")->SetLocalPosition({0, 100.08f, 10});
    ASSERT_TRUE(g.host.Click("Lock/Up0"));  // within 0.1 of the upper 0: jumps to the lower one
    g.host.Steps(8);
    EXPECT_EQ(DialY(g, 0), 10.0f);
    EXPECT_TRUE(g.At("Lock/Solved")->ActiveSelf());
}

// ---- an opening run on activation ----------------------------------------------------------------

TEST(MatchPasswordClear_Zoom, ActivationRunsTheOpening) {
    GameScene g;
    ASSERT_TRUE(
        g.Load(R"({"name": "Opening", "active": false, "components": [{"type": "MatchPasswordClear_Zoom",
        "clearChangePosition": "", "clearArrow_1Up_2Middle_3Down": 3, "clearZoomBackGround": "Room",
        "clearBackGroundX": 40, "clearBackGroundY": -30, "clearBackGroundScaleX": 1.5, "clearBackGroundScaleY": 1.25,
        "clearOnObjects": ["Drawer"], "clearOffObjects": ["Opening"], "clearCollierOnObjects": ["Shelf"],
        "clearCollierOffObjects": ["Desk"]}]},
        {"name": "Room", "position": [1, 2, 3], "scale": [4, 4, 4]},
        {"name": "Drawer", "active": false},
        {"name": "Shelf", "position": [5000, 0, 0], "collider": {"rect": [10, 10], "enabled": false}},
        {"name": "Desk", "position": [6000, 0, 0], "collider": {"rect": [10, 10]}})"));
    g.host.Steps(1);
    g.Manager().nowPosition = "Safe";
    g.Manager().ScreenArrowBottom();
    g.At("Opening")->SetActive(true);
    g.host.Steps(1);  // its first frame
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i));
    g.host.Steps(42);  // 0.7 s
    EXPECT_TRUE(g.At("Fade")->ActiveSelf());
    EXPECT_EQ(g.Manager().nowPosition, host::OptString("Safe"));
    g.host.Steps(9);                                    // 0.15 s
    EXPECT_FALSE(g.Manager().nowPosition.has_value());  // the empty name is a room overview
    EXPECT_EQ(g.At("Room")->LocalPosition(), (host::Vec3{40, -30, 0}));
    EXPECT_EQ(g.At("Room")->LocalScale(), (host::Vec3{1.5f, 1.25f, 1}));
    EXPECT_TRUE(g.ArrowShown(0));
    EXPECT_TRUE(g.At("Drawer")->ActiveSelf());
    EXPECT_FALSE(g.At("Opening")->ActiveSelf());
    EXPECT_TRUE(g.At("Shelf")->ColliderEnabled());
    EXPECT_FALSE(g.At("Desk")->ColliderEnabled());
    // The opening switched its own object off, and still the screen is uncovered again.
    g.host.Wait(0.3f);
    EXPECT_FALSE(g.At("Fade")->ActiveSelf());
}

}  // namespace
