// The model hand: each finger's cycle of poses, the gesture tested after every click while the
// frame hand is active, the count of five, the view gate and the open hand that is only logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "rooms/main_hall/HandModel.h"
#include "rooms_main_hall/hall_scene.h"

namespace {

using game::HandModel;
using hallscene::HallScene;

const char* kFingers[] = {"Thumb", "Index", "Middle", "Ring", "Little"};

std::string Pose(const std::string& finger, int k) {
    return "Hand/" + finger + "/Pose " + std::to_string(k);
}

// Five fingers, each starting at pose `start`; the answer is thumb 3, index 0, middle 0, ring 3,
// little 3 (plus `extraAnswer` if given); the open hand is every pose 0.
std::string Hand(int start, bool frameActive = true, const std::string& extraAnswer = "") {
    std::string answer = "\"" + Pose("Thumb", 3) + "\", \"" + Pose("Index", 0) + "\", \"" +
                         Pose("Middle", 0) + "\", \"" + Pose("Ring", 3) + "\", \"" + Pose("Little", 3) + "\"";
    if (!extraAnswer.empty()) answer += ", \"" + extraAnswer + "\"";
    std::string open;
    for (const char* f : kFingers) open += (open.empty() ? "\"" : ", \"") + Pose(f, 0) + "\"";
    std::string fingers;
    int i = 0;
    for (const char* f : kFingers) {
        std::string poses, list;
        for (int k = 0; k < 4; ++k) {
            poses += std::string(k ? ", " : "") + R"({"name": "Pose )" + std::to_string(k) +
                     R"(", "active": )" + (k == start ? "true" : "false") + "}";
            list += (k ? ", \"" : "\"") + Pose(f, k) + "\"";
        }
        fingers +=
            R"({"name": ")" + std::string(f) + R"(", "position": [)" + std::to_string(-400 + 200 * i++) +
            R"(, 0, -3], )" + hallscene::Box(150, 300) +
            R"(, "components": [{"type": "HandModel", "nowPosition": "Hand Model", "frameHand": "Hand/Case",
                   "fingers": [)" +
            list + R"(], "answerFinders": [)" + answer +
            R"(], "middleFinger": ["Hand/Middle", "Hand/Middle Ringed"], "textFingers": [)" + open +
            R"(]}], "children": [)" + poses + "]},";
    }
    return R"({"name": "Hand", "children": [)" + fingers + R"(
      {"name": "Middle Ringed", "active": false}, {"name": "Spare", "active": false},
      {"name": "Case", "active": )" +
           (frameActive ? "true" : "false") + "}]}";
}

int ActivePose(HallScene& g, const std::string& finger) {
    int found = -1;
    for (int k = 0; k < 4; ++k)
        if (g.Active(Pose(finger, k))) {
            EXPECT_EQ(found, -1) << finger << " shows two poses";
            found = k;
        }
    return found;
}

TEST(HandModelPoses, NextPoseCycles) {
    const int cases[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, -1}};
    for (auto& c : cases) EXPECT_EQ(HandModel::NextPose(c[0], 4), c[1]) << c[0];
}

TEST(HandModel, FourClicksBringAFingerBackToItsFirstPose) {
    HallScene g;
    ASSERT_TRUE(g.Start(Hand(1), "Hand Model"));
    const int expected[] = {2, 3, 0, 1};
    for (int e : expected) {
        g.Click("Hand/Ring");
        EXPECT_EQ(ActivePose(g, "Ring"), e);
        EXPECT_EQ(g.NewSounds(11), 1);
    }
    EXPECT_EQ(ActivePose(g, "Index"), 1);  // the other fingers untouched
}

// The design's solve from pose 1: thumb x2, index x3, middle x3, ring x2, little x2.
void SolveFromPoseOne(HallScene& g) {
    const std::pair<const char*, int> clicks[] = {
        {"Thumb", 2}, {"Index", 3}, {"Middle", 3}, {"Ring", 2}, {"Little", 2}};
    for (auto& [finger, n] : clicks)
        for (int i = 0; i < n; ++i) g.Click(std::string("Hand/") + finger);
}

TEST(HandModel, TheVictorySignSolvesItAndLaterClicksAreSilent) {
    HallScene g;
    ASSERT_TRUE(g.Start(Hand(1), "Hand Model"));
    SolveFromPoseOne(g);
    EXPECT_EQ(g.NewSounds(11), 12);
    EXPECT_EQ(g.NewSounds(29), 1);
    EXPECT_FALSE(g.Active("Hand/Middle"));
    EXPECT_TRUE(g.Active("Hand/Middle Ringed"));
    g.Click("Hand/Thumb");
    EXPECT_EQ(g.NewSounds(11), 0);
    EXPECT_EQ(ActivePose(g, "Thumb"), 3);
}

TEST(HandModel, TheGestureCountsOnlyWhileTheFrameHandIsActive) {
    HallScene g;
    ASSERT_TRUE(g.Start(Hand(1, false), "Hand Model"));
    SolveFromPoseOne(g);
    EXPECT_EQ(g.NewSounds(29), 0);
    EXPECT_TRUE(g.Active("Hand/Middle"));
    // The frame hand back: the next click tests again (the gesture is shown after a full cycle).
    g.At("Hand/Case")->SetActive(true);
    for (int i = 0; i < 4; ++i) g.Click("Hand/Little");
    EXPECT_EQ(g.NewSounds(29), 1);
    EXPECT_TRUE(g.Active("Hand/Middle Ringed"));
}

TEST(HandModel, FiveMatchingPosesSolveAListOfSix) {
    HallScene g;
    ASSERT_TRUE(g.Start(Hand(1, true, "Hand/Spare"), "Hand Model"));  // a sixth answer, never shown
    SolveFromPoseOne(g);
    EXPECT_EQ(g.NewSounds(29), 1);
    EXPECT_TRUE(g.Active("Hand/Middle Ringed"));
}

TEST(HandModel, AnotherViewDoesNothingAndTheOpenHandIsLogged) {
    HallScene g;
    ASSERT_TRUE(g.Start(Hand(3), std::nullopt));
    g.Click("Hand/Thumb");
    EXPECT_EQ(ActivePose(g, "Thumb"), 3);
    EXPECT_EQ(g.NewSounds(11), 0);
    g.Manager().nowPosition = "Hand Model";
    const std::size_t from = g.LogSize();
    for (const char* f : {"Thumb", "Index", "Middle", "Ring"}) g.Click(std::string("Hand/") + f);
    auto log = g.LogSince(from);
    EXPECT_EQ(std::count(log.begin(), log.end(), HandModel::kOpenHandLog), 0);
    g.Click("Hand/Little");  // every pose 0 now
    log = g.LogSince(from);
    EXPECT_EQ(std::count(log.begin(), log.end(), HandModel::kOpenHandLog), 1);
}

}  // namespace
