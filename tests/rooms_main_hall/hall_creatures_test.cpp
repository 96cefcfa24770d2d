// The pigeon, the earthworm, the mouse and the magnet: the right and the wrong item, the busy
// colliders during their short loops, the view gates, and the magnet's line and limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rooms/main_hall/HallCreatures.h"
#include "rooms_main_hall/hall_scene.h"

namespace {

using hallscene::HallScene;

// Only the rest picture starts active. The pigeon's collider is on the parent, so switching
// between the three child pictures does not affect what can be clicked.
const std::string kPigeon = R"({"name": "Pigeon", "position": [0, 0, -3], )" + hallscene::Box(300, 300) +
                            R"(, "components": [{"type": "MainHallPigeon", "nowPosition": "Window",
  "itemString": "Earthworm", "chickens": ["Pigeon/Rest", "Pigeon/Calling", "Pigeon/Settled"], "cockTime": 0.8}],
  "children": [{"name": "Rest"}, {"name": "Calling", "active": false}, {"name": "Settled", "active": false}]})";

TEST(MainHallPigeon, TheWrongItemMakesItCallAndStaysInTheBar) {
    HallScene g;
    ASSERT_TRUE(g.Start(kPigeon, "Window"));
    // The slot number matters later: the test looks in slot 4 to see that the wrong item was not
    // used up.
    g.Select("Trowel", 4);
    g.Click("Pigeon");
    // NewSounds counts from the previous query for the same sound, so the three reads in this test
    // give 1, 0 and 1 instead of a running total.
    EXPECT_EQ(g.NewSounds(61), 1);
    EXPECT_FALSE(g.Active("Pigeon/Rest"));
    EXPECT_TRUE(g.Active("Pigeon/Calling"));
    EXPECT_FALSE(g.At("Pigeon")->ColliderEnabled());
    EXPECT_EQ(g.Manager().inventory.haveItem[4], host::OptString("Trowel"));
    // While it calls its collider is off: a second click reaches nothing.
    g.host.Wait(0.4f);
    g.Click("Pigeon");
    EXPECT_EQ(g.NewSounds(61), 0);
    // The two waits of 0.4 s add up to the cockTime of 0.8 s, at which the rest picture and the
    // collider must both be back.
    g.host.Wait(0.4f);
    EXPECT_TRUE(g.Active("Pigeon/Rest"));
    EXPECT_FALSE(g.Active("Pigeon/Calling"));
    EXPECT_TRUE(g.At("Pigeon")->ColliderEnabled());
    // Another click after the loop has to start a new call, which shows that the pigeon returned
    // fully to rest.
    g.Click("Pigeon");
    EXPECT_EQ(g.NewSounds(61), 1);
}

TEST(MainHallPigeon, TheEarthwormSettlesItForGood) {
    HallScene g;
    ASSERT_TRUE(g.Start(kPigeon, "Window"));
    g.Select("Earthworm", 0);
    g.Click("Pigeon");
    EXPECT_EQ(g.NewSounds(5), 1);
    EXPECT_EQ(g.NewSounds(61), 0);
    // The right item is consumed, so its slot is empty, unlike the trowel's slot in the test
    // before.
    EXPECT_EQ(g.Manager().inventory.haveItem[0], std::nullopt);
    EXPECT_FALSE(g.Active("Pigeon/Rest"));
    EXPECT_TRUE(g.Active("Pigeon/Settled"));
    g.Click("Pigeon");  // no longer at rest: nothing
    EXPECT_EQ(g.NewSounds(61), 0);
    EXPECT_EQ(g.NewSounds(5), 0);
}

TEST(MainHallPigeon, OutsideItsViewNothing) {
    HallScene g;
    ASSERT_TRUE(g.Start(kPigeon, std::nullopt));
    // The right item is selected on purpose, so that the view is the only thing that can stop the
    // click.
    g.Select("Earthworm", 0);
    g.Click("Pigeon");
    EXPECT_TRUE(g.Active("Pigeon/Rest"));
    EXPECT_EQ(g.NewSounds(5) + g.NewSounds(61), 0);
}

// The worm names itself as the object to clear, so digging switches off the very object that
// carries the component. The item and the soil are its siblings and stay visible when it goes.
const std::string kWorm = R"({"name": "Worm", "position": [0, 100, -3], )" + hallscene::Box(200, 100) +
                          R"(, "components": [{"type": "Earthworm", "nowPosition": "Evening primrose",
  "itemString": "Trowel", "moveTime": 0.15, "clearOnObject": ["Worm Item", "Dug Soil"], "clearOffObject": "Worm"}]},
  {"name": "Worm Item", "active": false}, {"name": "Dug Soil", "active": false})";

TEST(Earthworm, AWiggleGoesUpFiveAndBackWithItsColliderOff) {
    HallScene g;
    ASSERT_TRUE(g.Start(kWorm, "Evening primrose"));
    g.Click("Worm");
    EXPECT_FALSE(g.At("Worm")->ColliderEnabled());
    g.host.Wait(0.15f);  // the top, and the way down's first frame
    // Five units in 0.15 s is about 33 a second, so the tolerance of 1 leaves room for roughly
    // 0.03 s of the way down.
    EXPECT_NEAR(g.Local("Worm").y, 105.0f, 1.0f);
    EXPECT_GT(g.Local("Worm").y, 103.0f);
    // The way down takes another 0.15 s, so 0.3 s after the click the worm is at its starting
    // height and can be clicked again.
    g.host.Wait(0.15f);
    EXPECT_NEAR(g.Local("Worm").y, 100.0f, 1e-3);
    EXPECT_TRUE(g.At("Worm")->ColliderEnabled());
    EXPECT_TRUE(g.Active("Worm"));
    // Sound 28 belongs to the digging, so a mere wiggle must not play it.
    EXPECT_EQ(g.NewSounds(28), 0);
}

TEST(Earthworm, TheTrowelDigsItUp) {
    HallScene g;
    ASSERT_TRUE(g.Start(kWorm, "Evening primrose"));
    g.Select("Trowel", 1);
    g.Click("Worm");
    EXPECT_EQ(g.NewSounds(28), 1);
    EXPECT_EQ(g.Manager().inventory.haveItem[1], std::nullopt);
    EXPECT_TRUE(g.Active("Worm Item"));
    EXPECT_TRUE(g.Active("Dug Soil"));
    EXPECT_FALSE(g.Active("Worm"));
}

std::string Mouse(bool pictureActive) {
    return R"({"name": "Mouse", "position": [0, 0, -3], )" + hallscene::Box(200, 100) +
           R"(, "components": [{"type": "MouseEat", "nowPosition": "Bookshelf Bottom",
  "mouseImage": "Mouse/Picture", "mouse": ["Mouse/Eat 0", "Mouse/Eat 1"], "eatTime": 0.2}],
  "children": [{"name": "Picture", "active": )" +
           (pictureActive ? "true" : "false") +
           R"(}, {"name": "Eat 0"}, {"name": "Eat 1", "active": false}]})";
}

TEST(MouseEat, EatsTwiceRoundAndIgnoresClicksMeanwhile) {
    HallScene g;
    ASSERT_TRUE(g.Start(Mouse(true), "Bookshelf Bottom"));
    g.Click("Mouse");
    // The pictures change every 0.2 s from the click: 1, 0, 1, 0.
    const bool expected1[] = {true, false, true, false};
    // Each pass checks first and waits afterwards, so the first check falls right at the click,
    // when picture 1 must already be showing. Four passes cover 0.8 s, and the collider has to be
    // off at each check, which is what keeps further clicks out.
    for (bool picture1 : expected1) {
        EXPECT_EQ(g.Active("Mouse/Eat 1"), picture1);
        EXPECT_EQ(g.Active("Mouse/Eat 0"), !picture1);
        EXPECT_FALSE(g.At("Mouse")->ColliderEnabled());
        g.host.Wait(0.2f);
    }
    EXPECT_TRUE(g.Active("Mouse/Eat 0"));
    EXPECT_TRUE(g.At("Mouse")->ColliderEnabled());
}

TEST(MouseEat, ItsViewAndItsPictureGateIt) {
    struct Case {
        bool pictureActive;
        host::OptString view;
    };
    // Each row breaks a single condition: the first two have the picture but the wrong view, the
    // last has the right view with the picture off.
    const Case cases[] = {{true, std::nullopt}, {true, "Bookshelf Coffer"}, {false, "Bookshelf Bottom"}};
    for (const Case& c : cases) {
        HallScene g;
        ASSERT_TRUE(g.Start(Mouse(c.pictureActive), c.view));
        g.Click("Mouse");
        // An accepted click would show picture 1 at once, so no wait is needed before looking.
        EXPECT_FALSE(g.Active("Mouse/Eat 1"));
        EXPECT_TRUE(g.At("Mouse")->ColliderEnabled());
    }
}

// The magnet under a reference at (1000, 500), seen at scale 4: its line is x = 1384, its limits
// y 500 - 320 ... 500 + 320.
const std::string kMagnet = R"({"name": "Rail", "position": [1000, 500, 0]},
  {"name": "Magnet", "position": [1384, 500, -4], )" +
                            hallscene::Box(100, 100) +
                            R"(, "components": [{"type": "Magnet", "standardPosition": "Rail",
  "clampMinY": -80, "clampMaxY": 80, "zoomScale": 4}]})";

TEST(Magnet, StaysOnItsLineAndStopsAtItsLimits) {
    struct Case {
        host::Vec2 drag;
        float y;
    };
    // The expected y is 500 plus the drag, held between 180 and 820: 500 + 100 = 600 is kept, 500
    // + 1000 = 1500 stops at 820, and 500 - 2000 = -1500 stops at 180.
    const Case cases[] = {
        {{500, 0}, 500},      // sideways: still on the line
        {{-300, 100}, 600},   // inside the limits
        {{0, 1000}, 820},     // past the upper limit
        {{200, -2000}, 180},  // past the lower limit
    };
    for (const Case& c : cases) {
        HallScene g;
        ASSERT_TRUE(g.Start(kMagnet, std::nullopt));
        // The grip is 6 units right of and 10 above the magnet's centre. A drag of 100 must still
        // end at 600 and not 610, so the magnet moves by the drag's distance and does not jump to
        // the pointer.
        g.host.DragFrom({1390, 510}, c.drag, 0.3f);
        const host::Vec3 p = g.At("Magnet")->Position();
        EXPECT_EQ(p.x, 1384.0f);
        EXPECT_NEAR(p.y, c.y, 1e-3);
        EXPECT_EQ(p.z, -4.0f);
    }
}

}  // namespace
