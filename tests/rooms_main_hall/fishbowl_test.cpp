// The fishbowl: both swims' paths, their ends and turns, a swim replayed from its start, and the
// bubbles: how many a click makes, their sizes and lives, and the items and views that stop them.
#include "rooms/main_hall/Fishbowl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "rooms_main_hall/hall_scene.h"

namespace {

using game::FishbowlBubble;
using hallscene::HallScene;

// The design's two swims under "Bowl": the goldfish from "Bowl/Gold Start" (120, -60).
const char* kBowl = R"({"name": "Bowl", "position": [0, 0, 0], "children": [
  {"name": "Gold Start", "position": [120, -60, -2]},
  {"name": "Gold Swim", "active": false, "position": [0, 0, -2], "components": [
    {"type": "Fish1", "beforeFish": "Bowl/Gold Start", "afterFish": "Bowl/Gold Resting",
     "targetX1": 40, "targetY1": -20, "moveTime1": 1, "delayTime1": 0.3,
     "targetX2": -60, "targetY2": 30, "rotateZ2": 20, "moveTime2": 1.2,
     "targetX3": -120, "targetY3": 10, "rotateZ3": -40, "moveTime3": 1,
     "targetX4": -160, "targetY4": -50, "rotateZ4": 20, "moveTime4": 0.8, "delayTiem4": 0.5,
     "targetX5": -170, "targetY5": -80, "moveTime5": 0.6}]},
  {"name": "Gold Resting", "active": false},
  {"name": "Silver Swim", "active": false, "position": [-100, 40, -2], "components": [
    {"type": "Fish2", "afterFish": "Bowl/Silver Resting", "delayTime": 0.5,
     "targetX0": 0, "targetY0": 60, "moveTime0": 1, "delayTime0": 0.2,
     "targetX1": 80, "targetY1": 60, "moveTime1": 1, "targetX2": 140, "targetY2": 0, "moveTime2": 1.5}]},
  {"name": "Silver Resting", "active": false}]})";

// Within `within` units: checks between two legs see the next leg's first frame already moved.
void ExpectAt(HallScene& g, const std::string& path, float x, float y, float within = 1e-3f) {
    const host::Vec3 p = g.Local(path);
    EXPECT_NEAR(p.x, x, within) << path;
    EXPECT_NEAR(p.y, y, within) << path;
}

float AngleZ(HallScene& g, const std::string& path) {
    const float z = g.At(path)->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST(Fish1, SwimsFromItsStartThroughEveryLegAndRestsAtFivePointFour) {
    HallScene g;
    ASSERT_TRUE(g.Start(kBowl, std::nullopt));
    g.At("Bowl/Gold Swim")->SetActive(true);
    g.host.Steps(1);  // the first frame: onto the start, and the first leg's first step
    ExpectAt(g, "Bowl/Gold Swim", 120, -60, 3);
    // Leg ends after the first frame: 1.0 (then a 0.3 s pause), 2.5, 3.5, 4.3 (then 0.5), 5.4.
    g.host.Wait(1.1f);  // in the pause
    ExpectAt(g, "Bowl/Gold Swim", 40, -20);
    EXPECT_EQ(AngleZ(g, "Bowl/Gold Swim"), 0.0f);
    g.host.Wait(1.4f);
    ExpectAt(g, "Bowl/Gold Swim", -60, 30, 1.5f);
    EXPECT_NEAR(AngleZ(g, "Bowl/Gold Swim"), 20.0f, 1);
    g.host.Wait(1.0f);
    ExpectAt(g, "Bowl/Gold Swim", -120, 10, 1.5f);
    EXPECT_NEAR(AngleZ(g, "Bowl/Gold Swim"), -20.0f, 1);
    g.host.Wait(1.0f);  // 4.5 s: in the pause after leg 4
    ExpectAt(g, "Bowl/Gold Swim", -160, -50);
    EXPECT_NEAR(AngleZ(g, "Bowl/Gold Swim"), 0.0f, 1e-3);
    g.host.Wait(0.85f);  // 5.35 s
    EXPECT_TRUE(g.Active("Bowl/Gold Swim"));
    EXPECT_FALSE(g.Active("Bowl/Gold Resting"));
    g.host.Wait(0.05f);  // 5.4 s
    ExpectAt(g, "Bowl/Gold Swim", -170, -80);
    EXPECT_FALSE(g.Active("Bowl/Gold Swim"));
    EXPECT_TRUE(g.Active("Bowl/Gold Resting"));
}

TEST(Fish1, StartsFromItsStartObjectWhereverItStood) {
    // Wherever the swimming fish was left, switching it on again swims the same path.
    HallScene g;
    ASSERT_TRUE(g.Start(kBowl, std::nullopt));
    g.At("Bowl/Gold Swim")->SetLocalPosition({-300, 200, -2});
    g.At("Bowl/Gold Swim")->SetActive(true);
    g.host.Steps(1);
    ExpectAt(g, "Bowl/Gold Swim", 120, -60, 3);
    g.host.Wait(5.4f);
    ExpectAt(g, "Bowl/Gold Swim", -170, -80);
    EXPECT_TRUE(g.Active("Bowl/Gold Resting"));
}

TEST(Fish2, WaitsThenSwimsItsThreeLegsAndTurnsEarly) {
    HallScene g;
    ASSERT_TRUE(g.Start(kBowl, std::nullopt));
    g.At("Bowl/Silver Swim")->SetActive(true);
    g.host.Steps(1);
    g.host.Wait(0.45f);
    ExpectAt(g, "Bowl/Silver Swim", -100, 40);  // the wait: not moved yet
    g.host.Wait(1.15f);                         // 1.6 s: in the pause after leg 0
    ExpectAt(g, "Bowl/Silver Swim", 0, 60);
    g.host.Wait(1.1f);  // 2.7 s: leg 1 just over
    ExpectAt(g, "Bowl/Silver Swim", 80, 60, 1.5f);
    // The last leg from 2.7 s: 1.5 s, its -40 degree turn done 0.75 s before the move.
    g.host.Wait(0.75f);
    EXPECT_NEAR(AngleZ(g, "Bowl/Silver Swim"), -40.0f, 1e-3);
    EXPECT_TRUE(g.Active("Bowl/Silver Swim"));
    g.host.Wait(0.75f);  // 4.2 s
    ExpectAt(g, "Bowl/Silver Swim", 140, 0);
    EXPECT_FALSE(g.Active("Bowl/Silver Swim"));
    EXPECT_TRUE(g.Active("Bowl/Silver Resting"));
}

// ---- bubbles -----------------------------------------------------------------------------------

TEST(FishbowlBubbleCount, StartsWhileTheCountIsBelowEachDraw) {
    struct Case {
        std::vector<int> draws;
        int bubbles;
        std::size_t drawsMade;
    };
    const Case cases[] = {
        {{3, 3, 3, 3}, 3, 4},       {{5, 3, 4, 3}, 3, 4},    {{3, 4, 4, 9, 4}, 4, 5},
        {{3, 3, 3, 5, 5, 3}, 5, 6}, {{4, 4, 4, 5, 4}, 4, 5},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        int started = 0;
        const int n = FishbowlBubble::MakeBubbles([&] { return c.draws[next++]; }, [&] { ++started; });
        EXPECT_EQ(n, c.bubbles);
        EXPECT_EQ(started, c.bubbles);
        EXPECT_EQ(next, c.drawsMade);
    }
}

std::string BowlWithBubbles(float randomScale) {
    return std::string(R"({"name": "Water", "position": [0, 0, -5], )") + hallscene::Box(800, 600) +
           R"(, "components": [
             {"type": "FishbowlBubble", "nowPosition": "Fishbowl", "itemString": ["Fish Food", "Net"],
              "bubble": "Template", "parentObject": "Bowl Root", "randomPos": 20, "randomScale": )" +
           std::to_string(randomScale) + R"(, "startScale": 0.4, "endScale": 0.8, "moveY": 250,
              "bubbleTime": 1.2, "sfxNumber": 6}]},
           {"name": "Template", "active": false, "position": [5000, 5000, 0], "sprite": {"shape": "ellipse"}},
           {"name": "Bowl Root", "position": [100, 0, 0]})";
}

int Bubbles(HallScene& g) {
    return static_cast<int>(g.At("Bowl Root")->Children().size());
}

TEST(FishbowlBubble, AClickMakesThreeToFiveBubblesThatRiseGrowAndGo) {
    HallScene g;
    ASSERT_TRUE(g.Start(BowlWithBubbles(0), "Fishbowl"));
    int counts[6] = {};
    for (int click = 0; click < 90; ++click) {
        g.host.ClickAt({30, 40});
        const int n = Bubbles(g);
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 5);
        ++counts[n];
        if (click < 30) {  // (sounds older than their 100 s clip are gone)
            EXPECT_EQ(g.NewSounds(6), 1);
        }
        for (host::Object* b : g.At("Bowl Root")->Children()) {
            EXPECT_TRUE(b->ActiveSelf());
            const host::Vec3 w = b->Position();
            EXPECT_LE(std::fabs(w.x - 30), 20.001f);
            EXPECT_LE(std::fabs(w.y - 40), 20.001f + 250 * 0.02f);
            EXPECT_EQ(w.z, 0.0f);
        }
        if (click == 0) {
            host::Object* first = g.At("Bowl Root")->Children().front();
            EXPECT_NEAR(first->LocalScale().x, 0.4f, 0.01f);
            g.host.Wait(0.6f);  // half its life: half way from 0.4 to 0.8 (randomScale 0)
            EXPECT_NEAR(first->LocalScale().x, 0.6f, 0.01f);
            g.host.Wait(0.55f);  // a frame before its end
            EXPECT_NEAR(first->LocalScale().x, 0.8f, 0.015f);
        }
        g.host.Wait(click == 0 ? 0.1f : 1.25f);
        ASSERT_EQ(Bubbles(g), 0) << "bubbles outlived their 1.2 s";
    }
    // 3, 4 and 5 bubbles with probabilities 1/3, 4/9, 2/9: each shows up in 90 clicks.
    EXPECT_GT(counts[3], 10);
    EXPECT_GT(counts[4], 20);
    EXPECT_GT(counts[5], 5);
}

TEST(FishbowlBubble, EitherListedItemOrAnotherViewStopsTheBubbles) {
    struct Case {
        std::optional<std::string> item;
        std::optional<std::string> view;
        bool bubbles;
    };
    const Case cases[] = {
        {"Fish Food", "Fishbowl", false},    {"Net", "Fishbowl", false},
        {"Screwdriver", "Fishbowl", true},   {std::nullopt, "Fishbowl", true},
        {std::nullopt, std::nullopt, false}, {std::nullopt, "Vent", false},
    };
    for (const Case& c : cases) {
        HallScene g;
        ASSERT_TRUE(g.Start(BowlWithBubbles(0.1f), c.view));
        if (c.item) g.Select(*c.item);
        g.host.ClickAt({0, 0});
        EXPECT_EQ(Bubbles(g) > 0, c.bubbles)
            << c.item.value_or("none") << " in " << c.view.value_or("overview");
        EXPECT_EQ(g.NewSounds(6), c.bubbles ? 1 : 0);
    }
}

}  // namespace
