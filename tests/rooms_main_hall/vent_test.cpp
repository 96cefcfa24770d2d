// The vent: the driver's pictures, the item used up at the fourth screw, the screws' turn and fall,
// and the lid that opens only once every screw is gone and ignores clicks while it moves.
#include "rooms/main_hall/Vent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rooms_main_hall/hall_scene.h"

namespace {

using hallscene::HallScene;

// The returned path must end in the name VentObjects writes for the same screw, since clicks and
// the driver and lid lists look it up by this string.
std::string Screw(int k) {
    return "Vent/Screw " + std::to_string(k);
}

// Builds four screws at x -300, -100, 100 and 300 and the lid that waits for them. Every screw
// gets its own driver picture and the list of all four. The screws' boxes overlap the lid's 900 x
// 700 box, so they stand at z -3 against its -2 to be the ones a click reaches. No screw covers x
// 0, which leaves the lid's centre free to click.
std::string VentObjects() {
    std::string drivers;
    for (int k = 0; k < 4; ++k) drivers += (k ? ", \"" : "\"") + Screw(k) + "/Driver\"";
    std::string screws;
    for (int k = 0; k < 4; ++k) {
        screws +=
            R"({"name": "Screw )" + std::to_string(k) + R"(", "position": [)" +
            std::to_string(-300 + 200 * k) + R"(, 300, -3], )" + hallscene::Box(60, 60) +
            R"(, "components": [{"type": "VentScrew", "nowPosition": "Vent", "itemString": "Screwdriver",
                  "useDriver": ")" +
            Screw(k) + R"(/Driver", "useDrivers": [)" + drivers +
            R"(], "rotateZ": -720, "rotateTime": 1, "delayTime": 0.2, "dropY": -300, "dropTime": 0.4}],
                  "children": [{"name": "Driver", "active": false}]},)";
    }
    std::string list;
    for (int k = 0; k < 4; ++k) list += (k ? ", \"" : "\"") + Screw(k) + "\"";
    return R"({"name": "Vent", "children": [)" + screws + R"(
      {"name": "Lid", "position": [0, 0, -2], )" +
           hallscene::Box(900, 700) +
           R"(, "components": [{"type": "VentLid", "nowPosition": "Vent", "screws": [)" + list +
           R"(], "moveY": -700, "moveTime": 0.6, "sfxNumber": 7, "afterLid": "Vent/Open"}]},
      {"name": "Open", "active": false}]})";
}

class VentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Start(VentObjects(), "Vent"));
        g.Select("Screwdriver", 2);
    }
    HallScene g;
};

TEST_F(VentTest, WithoutTheDriverOrOutsideTheViewAScrewDoesNothing) {
    struct Case {
        std::optional<std::string> item;
        std::optional<std::string> view;
    };
    // The first two rows spoil the item in the right view, the last two spoil the view with the
    // right item, so both conditions are tested on their own.
    const Case cases[] = {{std::nullopt, "Vent"},
                          {"Fish Food", "Vent"},
                          {"Screwdriver", std::nullopt},
                          {"Screwdriver", "Fishbowl"}};
    for (const Case& c : cases) {
        g.Manager().inventory.inventorySelectString = c.item;
        g.Manager().nowPosition = c.view;
        g.Click(Screw(0));
        EXPECT_FALSE(g.Active(Screw(0) + "/Driver"));
        EXPECT_EQ(g.NewSounds(5), 0);
        // A full run takes 1 + 0.2 + 0.4 = 1.6 s, so a screw that had started would be gone by
        // now.
        g.host.Wait(2);
        EXPECT_TRUE(g.Active(Screw(0)));
    }
}

TEST_F(VentTest, TheDriverStaysForThreeScrewsAndIsUsedUpAtTheFourth) {
    for (int k = 0; k < 3; ++k) {
        g.Click(Screw(k));
        EXPECT_TRUE(g.Active(Screw(k) + "/Driver"));
        EXPECT_EQ(g.NewSounds(5), 1);
        EXPECT_EQ(g.Manager().inventory.inventorySelectString, host::OptString("Screwdriver")) << k;
    }
    g.Click(Screw(3));
    // Used up in the click's own frame, before the screw has turned.
    EXPECT_EQ(g.Manager().inventory.inventorySelectString, std::nullopt);
    EXPECT_EQ(g.Manager().inventory.haveItem[2], std::nullopt);
    EXPECT_TRUE(g.Active(Screw(3)));
}

TEST_F(VentTest, AScrewTurnsPausesFallsAndIsGoneAtOnePointSix) {
    g.Click(Screw(1));
    // The collider goes off with the click, so a second click cannot reach a screw that is already
    // turning.
    EXPECT_FALSE(g.At(Screw(1))->ColliderEnabled());
    g.host.Wait(1.0f);
    EXPECT_NEAR(g.At(Screw(1))->LocalEulerAngles().z, 0.0f, 1e-3);  // -720: two whole turns
    EXPECT_NEAR(g.Local(Screw(1)).y, 300.0f, 1e-3);
    g.host.Wait(0.55f);  // 1.55 s: falling
    EXPECT_TRUE(g.Active(Screw(1)));
    EXPECT_LT(g.Local(Screw(1)).y, 300.0f);
    g.host.Wait(0.05f);
    EXPECT_FALSE(g.Active(Screw(1)));
    // dropY is an offset from the starting height, not a target: 300 - 300 = 0.
    EXPECT_NEAR(g.Local(Screw(1)).y, 0.0f, 1e-3);
}

TEST_F(VentTest, TheLidOpensOnlyOnceTheLastScrewIsGone) {
    for (int k = 0; k < 4; ++k) g.Click(Screw(k));
    g.host.Wait(1.4f);  // the last screw is still falling
    g.Click("Vent/Lid");
    // Outlasts the screw's remaining 0.2 s and a whole lid move of 0.6 s, so a click that was held
    // back instead of ignored would show here.
    g.host.Wait(1.0f);
    EXPECT_TRUE(g.Active("Vent/Lid"));
    EXPECT_EQ(g.Local("Vent/Lid").y, 0.0f);
    EXPECT_FALSE(g.Active("Vent/Open"));
    EXPECT_EQ(g.NewSounds(7), 0);
    // Now every screw is gone.
    g.Click("Vent/Lid");
    g.host.Wait(0.55f);
    EXPECT_TRUE(g.Active("Vent/Lid"));
    // The sound belongs to the end of the 0.6 s move, together with the lid's disappearance and
    // the open picture, not to the click.
    EXPECT_EQ(g.NewSounds(7), 0);
    g.host.Wait(0.05f);
    EXPECT_FALSE(g.Active("Vent/Lid"));
    EXPECT_NEAR(g.Local("Vent/Lid").y, -700.0f, 1e-3);
    EXPECT_TRUE(g.Active("Vent/Open"));
    EXPECT_EQ(g.NewSounds(7), 1);
}

TEST_F(VentTest, AMovingLidIgnoresClicks) {
    for (int k = 0; k < 4; ++k) g.At(Screw(k))->SetActive(false);
    g.Click("Vent/Lid");
    g.host.Wait(0.2f);
    // A second click while it slides: still under the pointer, since it slides slowly at first.
    g.host.ClickAt({0, g.At("Vent/Lid")->Position().y});
    // Now 0.7 s after the first click: the first move ended at 0.6 s, while one restarted by the
    // second click would run until at least 0.8 s.
    g.host.Wait(0.5f);
    EXPECT_FALSE(g.Active("Vent/Lid"));
    EXPECT_NEAR(g.Local("Vent/Lid").y, -700.0f, 1e-3);
    EXPECT_EQ(g.NewSounds(7), 1);
    // A second move queued behind the first would carry the lid to -1400 and play sound 7 again.
    g.host.Wait(1.0f);
    EXPECT_NEAR(g.Local("Vent/Lid").y, -700.0f, 1e-3);
    EXPECT_EQ(g.NewSounds(7), 0);
}

}  // namespace
