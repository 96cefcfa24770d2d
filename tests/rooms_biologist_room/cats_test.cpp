// The civet cat's feeding, chewing, drop and refusal; the doll cat's key.
#include "rooms/biologist_room/Cats.h"

#include <gtest/gtest.h>

#include <string>

#include "biologist_scene.h"

namespace {

using biotest::Box;
using biotest::FramesOf;
using biotest::RoomScene;

// Plays both cats through clicks and counted frames, and checks poses, sounds, colliders and the
// bottom arrow at the edges of each timed step. Cat and Doll write the scenes, and Poses sums up
// the civet cat's look in one string. A click that starts a sequence turns the cat's collider off
// until the sequence ends, so a test must run those frames before it clicks again. Sounds gives a
// running total for the scene, not the number since the last read.
constexpr const char* kCatView = "Biologist's Room Civet Cat";
constexpr int kBottomArrow = 1;

// The cat as the room authors it: idle pose, the full pose over it, the droppings inside at y 0.
std::string Cat() {
    // eatTime is half a chew, so four repetitions last 4 * 2 * 0.25 = 2 s. The droppings are
    // listed with the falling object first and the one lying below second.
    return R"({"name": "Civet", "children": [
      {"name": "Cat", )" +
           Box(0, 0, -5, 400, 400) + R"(, "components": [{"type": "CivetCat", "nowPosition": ")" + kCatView +
           R"(", "itemString": "Coffee Cherry", "coffeeCherry": "Civet/Cherry",
         "civetCats": ["Civet/Idle", "Civet/Mouth Open", "Civet/Full"],
         "catDroppings": ["Civet/Droppings Inside", "Civet/Droppings Below"],
         "eatRepetitionsNumber": 4, "eatTime": 0.25, "eatSfxNumber": 45, "failTime": 0.6,
         "fartSfxNumber": 46, "dropDroppingsSfxNumber": 47, "failSFXNumber": 48}]},
      {"name": "Cherry", "active": false},
      {"name": "Idle"},
      {"name": "Mouth Open", "active": false},
      {"name": "Full", "active": false},
      {"name": "Droppings Inside", "position": [0, 0, -1]},
      {"name": "Droppings Below", "active": false}]})";
}

// One digit each for idle, mouth open and full, so 010 also proves that the other two poses are
// off.
std::string Poses(RoomScene& g) {
    std::string s;
    for (const char* p : {"Civet/Idle", "Civet/Mouth Open", "Civet/Full"}) s += g.Active(p) ? '1' : '0';
    return s;
}

bool BottomArrow(RoomScene& g) {
    return g.scene.ArrowShown(kBottomArrow);
}

// The active Full object is what makes the cat count as full, so nothing else has to be set. Idle
// stays on as well unless the test turns it off.
void MakeFull(RoomScene& g) {
    g.At("Civet/Full")->SetActive(true);
}

TEST(CivetCat, AClickPicksFeedingDroppingOrRefusal) {
    struct Case {
        const char* name;
        const char* view;  // the player's view; null: the room overview
        const char* item;  // selected item; null: none
        bool full;
        int sound;  // the first sound of the sequence started; 0: nothing started
    };
    // The view takes precedence, then the cherry, then fullness: a full cat offered the cherry
    // eats, and in another view nothing starts even with both.
    const Case cases[] = {
        {"fed with the cherry", kCatView, "Coffee Cherry", false, 5},
        {"full and given the cherry again: fed", kCatView, "Coffee Cherry", true, 5},
        {"full without the cherry: drops", kCatView, nullptr, true, 46},
        {"full with another item: drops", kCatView, "Scalpel", true, 46},
        {"idle without the cherry: refuses", kCatView, nullptr, false, 48},
        {"idle with another item: refuses", kCatView, "Scalpel", false, 48},
        {"another view", "Biologist's Room Cabinet", "Coffee Cherry", true, 0},
        {"the room overview", nullptr, "Coffee Cherry", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomScene g;
        ASSERT_TRUE(g.Start(Cat()));
        // nowPosition is optional, and an empty one stands for the room overview.
        if (c.view)
            g.Manager().nowPosition = c.view;
        else
            g.Manager().nowPosition.reset();
        if (c.item) g.scene.Select(c.item);
        if (c.full) MakeFull(g);
        g.Click("Civet/Cat");
        // Adds up the opening sounds of feeding (5), the drop (46) and the refusal (48). A case
        // with sound 0 expects none of them and a collider that is still on.
        int started = 0;
        for (int s : {5, 46, 48}) {
            EXPECT_EQ(g.Sounds(s), s == c.sound ? 1 : 0) << "sound " << s;
            started += g.Sounds(s);
        }
        EXPECT_EQ(g.ColliderOn("Civet/Cat"), started == 0) << "the cat takes no click while it acts";
    }
}

TEST(CivetCat, FeedingChewsFourTimesThenShowsTheFullPoseAndTheBottomArrow) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Cat()));
    g.Manager().nowPosition = kCatView;
    g.scene.Select("Coffee Cherry");
    // Shown beforehand, so that its absence after the click proves the cat hid it.
    g.Manager().ScreenArrowBottom();
    g.Click("Civet/Cat");
    EXPECT_FALSE(g.Manager().inventory.inventorySelectString.has_value()) << "the cherry is used up";
    EXPECT_FALSE(g.Manager().inventory.haveItem[0].has_value());
    EXPECT_EQ(Poses(g), "010");
    EXPECT_TRUE(g.Active("Civet/Cherry"));
    EXPECT_EQ(g.Sounds(5), 1);
    EXPECT_FALSE(BottomArrow(g));
    EXPECT_FALSE(g.ColliderOn("Civet/Cat"));
    // FramesOf(1.0f) is 60, so this stops at frame 59 and the single step below completes the
    // second.
    g.Steps(FramesOf(1.0f) - 1);
    EXPECT_TRUE(g.Active("Civet/Cherry")) << "one frame before 1 s";
    EXPECT_EQ(g.Sounds(45), 0);
    g.Steps(1);
    EXPECT_FALSE(g.Active("Civet/Cherry"));
    EXPECT_EQ(g.Sounds(45), 1);
    // Four chews of 0.5 s (30 frames): idle for the first half, mouth open for the second.
    for (int chew = 0; chew < 4; ++chew) {
        SCOPED_TRACE(chew);
        // The samples fall at frames 7, 22 and 29 of a chew, clear of the pose change at 15. The
        // steps add up to 7 + 15 + 7 + 1 = 30, which keeps the loop in time with the next chew;
        // four of them end at 60 + 120 = 180 frames, or 3 s.
        g.Steps(7);
        EXPECT_EQ(Poses(g), "100");
        g.Steps(15);
        EXPECT_EQ(Poses(g), "010");
        g.Steps(7);  // one frame before the chew ends
        EXPECT_FALSE(BottomArrow(g));
        EXPECT_FALSE(g.ColliderOn("Civet/Cat"));
        EXPECT_FALSE(g.Active("Civet/Full"));
        g.Steps(1);
    }
    EXPECT_EQ(Poses(g), "001") << "full at 3 s";
    EXPECT_TRUE(BottomArrow(g));
    EXPECT_TRUE(g.ColliderOn("Civet/Cat"));
}

TEST(CivetCat, TheFullCatDropsItsDroppingsAndIsIdleAgain) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Cat()));
    g.Manager().nowPosition = kCatView;
    MakeFull(g);
    // MakeFull leaves Idle on. With it off here, the 100 at the end shows that the drop itself
    // brought the idle pose back.
    g.At("Civet/Idle")->SetActive(false);
    g.Manager().ScreenArrowBottom();
    g.Click("Civet/Cat");
    EXPECT_EQ(g.Sounds(46), 1);
    EXPECT_FALSE(BottomArrow(g));
    EXPECT_FALSE(g.ColliderOn("Civet/Cat"));
    g.Steps(FramesOf(1.0f));
    EXPECT_NEAR(g.Local("Civet/Droppings Inside").y, -30.0f, 1e-3f) << "the nudge: 30 down in 1 s";
    g.Steps(FramesOf(0.3f));
    const float midFall = g.Local("Civet/Droppings Inside").y;
    // The fall covers 420 in 0.6 s from -30, so at a steady speed the droppings would be at -240
    // after 0.3 s.
    EXPECT_GT(midFall, -30.0f - 420.0f / 2) << "the fall speeds up: less than half the way at half time";
    EXPECT_LT(midFall, -30.0f);
    EXPECT_EQ(g.Sounds(47), 0);
    g.Steps(FramesOf(0.3f));
    EXPECT_EQ(g.Sounds(47), 1);
    EXPECT_FALSE(g.Active("Civet/Droppings Inside"));
    EXPECT_TRUE(g.Active("Civet/Droppings Below"));
    EXPECT_EQ(Poses(g), "100");
    EXPECT_TRUE(g.ColliderOn("Civet/Cat"));
    EXPECT_TRUE(BottomArrow(g));
    // Idle again: a click without the cherry is a refusal.
    g.Click("Civet/Cat");
    EXPECT_EQ(g.Sounds(48), 1);
    // Still the one from the drop, so the second click did not start another.
    EXPECT_EQ(g.Sounds(46), 1);
}

TEST(CivetCat, ARefusalOpensTheMouthForTheFailTime) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Cat()));
    g.Manager().nowPosition = kCatView;
    g.Click("Civet/Cat");
    EXPECT_EQ(g.Sounds(48), 1);
    EXPECT_EQ(Poses(g), "010");
    EXPECT_FALSE(g.ColliderOn("Civet/Cat"));
    g.Steps(FramesOf(0.6f) - 1);
    EXPECT_EQ(Poses(g), "010") << "one frame before 0.6 s";
    g.Steps(1);
    EXPECT_EQ(Poses(g), "100");
    EXPECT_TRUE(g.ColliderOn("Civet/Cat"));
}

// ---- the doll cat ------------------------------------------------------------------------------

std::string Doll() {
    // The key array follows the droppings' pattern: the key that falls, then the one that appears
    // below in its place.
    return R"({"name": "Tower", "children": [
      {"name": "Doll Cat", )" +
           Box(0, 0, -5, 300, 300) + R"(, "components": [{"type": "DollCat",
         "key": ["Tower/Key Inside", "Tower/Key Below"], "keySfxNumber": 49}]},
      {"name": "Key Inside", "position": [0, 100, -1]},
      {"name": "Key Below", "active": false}]})";
}

TEST(DollCat, DropsTheKeyOnceAndThenIgnoresClicks) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Doll()));
    g.Manager().ScreenArrowBottom();
    g.Click("Tower/Doll Cat");
    EXPECT_FALSE(g.ColliderOn("Tower/Doll Cat"));
    EXPECT_FALSE(BottomArrow(g));
    g.Steps(FramesOf(1.0f));
    // The same nudge as the droppings get, 30 down in the first second, here from 100 to 70.
    EXPECT_NEAR(g.Local("Tower/Key Inside").y, 70.0f, 1e-3f);
    // The fall takes another 36 frames, so the key lands at frame 60 + 36 = 96.
    g.Steps(FramesOf(0.6f) - 1);
    EXPECT_TRUE(g.Active("Tower/Key Inside")) << "one frame before 1.6 s";
    EXPECT_EQ(g.Sounds(49), 0);
    g.Steps(1);
    EXPECT_EQ(g.Sounds(49), 1);
    EXPECT_FALSE(g.Active("Tower/Key Inside"));
    EXPECT_TRUE(g.Active("Tower/Key Below"));
    EXPECT_TRUE(g.ColliderOn("Tower/Doll Cat"));
    EXPECT_TRUE(BottomArrow(g));
    // Empty: a click starts nothing.
    g.Manager().ScreenArrowBottom();
    g.Click("Tower/Doll Cat");
    // Still on straight after the click, unlike the first time, so no sequence has begun.
    EXPECT_TRUE(g.ColliderOn("Tower/Doll Cat"));
    EXPECT_TRUE(BottomArrow(g));
    // Longer than the 1.6 s of a whole drop, so a second one would have raised the sound count by
    // now.
    g.Steps(FramesOf(2.0f));
    EXPECT_EQ(g.Sounds(49), 1);
}

}  // namespace
