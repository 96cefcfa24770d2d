// The centrifuge's open door and its two runs; the two-sided drawer photo.
#include "rooms/alchemist_room/Centrifuge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "alchemist_fixture.h"
#include "rooms/alchemist_room/DrawerPhoto.h"

namespace {

using alchemisttest::Active;
using alchemisttest::Box;
using alchemisttest::ColliderOn;
using alchemisttest::FramesOf;
using alchemisttest::GameScene;

// A JSON scene of a centrifuge, and further down one of a two-sided photo, is loaded into a
// headless host, clicked or switched on, and then stepped frame by frame against expected times.
// Open loads the centrifuge and puts the game in its view, which the door needs before it reacts
// to a click. The two runs start when their objects are activated, and both work on the same pair
// of door objects. The frame stepped right after the activation counts as time 0, so later step
// counts are measured from there.
std::string Centrifuge() {
    return R"({"name": "Centrifuge", "children": [
      {"name": "Machine", "sprite": {"shape": "rect"}},
      {"name": "Wreck", "active": false, "children": [{"name": "Ruby", "active": false}]},
      {"name": "Door Open", )" +
           Box(0, 0, -5, 400) + R"(, "components": [{"type": "CentrifugeOpenDoor",
         "nowPosition": "Centrifuge", "itemString": ["Lead Seed", "Homunculus Blood"],
         "rewards": ["Centrifuge/Drum/Seed", "Centrifuge/Drum/Blood"], "door": "Centrifuge/Door Closed"}]},
      {"name": "Door Closed", "active": false, )" +
           Box(0, 0, -5, 400) + R"(},
      {"name": "Drum", "children": [{"name": "Seed", "active": false}, {"name": "Blood", "active": false},
                                    {"name": "Pencil", "active": false}]},
      {"name": "Run 1", "active": false, "components": [{"type": "Centrifuge1",
         "doors": ["Centrifuge/Door Closed", "Centrifuge/Door Open"], "reward": "Centrifuge/Drum/Pencil"}]},
      {"name": "Run 2", "active": false, "sprite": {"shape": "rect"}, "components": [{"type": "Centrifuge2",
         "doors": ["Centrifuge/Door Closed", "Centrifuge/Door Open"], "ruby": "Centrifuge/Wreck/Ruby",
         "machines": ["Centrifuge/Machine", "Centrifuge/Wreck"], "shakeXY": 12, "shakeCycle": 0.04,
         "shakeTime": 2, "boom": "Centrifuge/Boom", "boomFade": "Centrifuge/Boom Flash", "boomSize": 3,
         "boomTime": 0.6, "boomFadeInTime": 0.2, "boomFadeDelayTime": 0.6, "boomFadeOutTime": 1.5}]},
      {"name": "Boom", "active": false, "sprite": {"shape": "rect"}},
      {"name": "Boom Flash", "active": false, "sprite": {"shape": "rect"}}]})";
}

void Open(GameScene& g) {
    ASSERT_TRUE(g.Load(Centrifuge()));
    // Gives the loaded objects a first frame before a test clicks or activates anything.
    g.host.Steps(1);
    g.Manager().nowPosition = std::string("Centrifuge");
    // Puts up the arrow that leads out of the view, so the runs have one to take away; the tests
    // read it as ArrowShown(1).
    g.Manager().ScreenArrowBottom();
}

TEST(CentrifugeOpenDoor, LoadsAnAcceptedItemOrCloses) {
    // A null `selected` means that no item is held. A null `shown` means that the click closes the
    // door instead of loading the drum.
    struct Case {
        const char* selected;
        const char* shown;  // null: the door closes
    };
    // The two accepted items match itemString and rewards by position: "Lead Seed" is first in one
    // list and Drum/Seed first in the other. A wrong item and an empty hand both close the door.
    for (const Case c :
         {Case{"Lead Seed", "Centrifuge/Drum/Seed"}, Case{"Homunculus Blood", "Centrifuge/Drum/Blood"},
          Case{"Spoon", nullptr}, Case{nullptr, nullptr}}) {
        GameScene g;
        Open(g);
        if (c.selected) g.Select(c.selected);
        ASSERT_TRUE(g.host.Click("Centrifuge/Door Open"));
        const std::string label = c.selected ? c.selected : "nothing";
        if (c.shown) {
            EXPECT_TRUE(Active(g, c.shown)) << label;
            EXPECT_EQ(g.SoundCount(5), 1) << label;
            // A loaded item is used up, while a refused one stays selected, as the other branch
            // checks.
            EXPECT_FALSE(g.Manager().inventory.inventorySelectString.has_value()) << label;
            EXPECT_TRUE(Active(g, "Centrifuge/Door Open")) << label;
        } else {
            EXPECT_EQ(g.SoundCount(25), 1) << label;
            EXPECT_TRUE(Active(g, "Centrifuge/Door Closed")) << label;
            EXPECT_FALSE(Active(g, "Centrifuge/Door Open")) << label;
            if (c.selected) {
                EXPECT_EQ(g.Manager().inventory.inventorySelectString, c.selected) << "item kept";
            }
        }
    }
}

TEST(CentrifugeOpenDoor, DoesNothingInAnotherView) {
    GameScene g;
    Open(g);
    g.Manager().nowPosition.reset();
    g.Select("Lead Seed");
    // The click does reach the door, as the assert shows, so the missing reaction comes from the
    // view and not from a missed hit.
    ASSERT_TRUE(g.host.Click("Centrifuge/Door Open"));
    EXPECT_FALSE(Active(g, "Centrifuge/Drum/Seed"));
    EXPECT_TRUE(Active(g, "Centrifuge/Door Open"));
}

TEST(Centrifuge1, SpinsAndOpensOnTheReward) {
    GameScene g;
    Open(g);
    g.At("Centrifuge/Run 1")->SetActive(true);
    g.host.Steps(1);  // time 0
    // The door can no longer be clicked from the first frame on, although it still stands open
    // until the one-second mark.
    EXPECT_FALSE(ColliderOn(g, "Centrifuge/Door Open"));
    EXPECT_FALSE(g.ArrowShown(1));
    g.host.Steps(FramesOf(1.0f));
    EXPECT_EQ(g.SoundCount(25), 1);
    EXPECT_TRUE(Active(g, "Centrifuge/Door Closed"));
    EXPECT_FALSE(Active(g, "Centrifuge/Door Open"));
    g.host.Steps(FramesOf(1.0f));
    EXPECT_EQ(g.SoundCount(12), 1);
    // 6.579 s rounds to frame 395. Of these, 120 are already stepped, so 395 - 120 - 1 = 274 more
    // lead to frame 394, the last one before the door opens.
    g.host.Steps(FramesOf(6.579f) - FramesOf(2.0f) - 1);
    EXPECT_FALSE(Active(g, "Centrifuge/Drum/Pencil"));
    g.host.Steps(1);
    // Reward, door, sound, collider and arrow all have to be in place on this one frame, since the
    // run object switches itself off on it as well.
    EXPECT_TRUE(Active(g, "Centrifuge/Drum/Pencil"));
    EXPECT_TRUE(Active(g, "Centrifuge/Door Open"));
    EXPECT_FALSE(Active(g, "Centrifuge/Door Closed"));
    EXPECT_EQ(g.SoundCount(24), 1);
    EXPECT_TRUE(ColliderOn(g, "Centrifuge/Door Open"));
    EXPECT_TRUE(g.ArrowShown(1));
    EXPECT_FALSE(Active(g, "Centrifuge/Run 1"));
}

TEST(Centrifuge2, ExplodesAndLeavesTheRubyWithoutMusicOrArrows) {
    GameScene g;
    Open(g);
    host::Object* ruby = g.At("Centrifuge/Wreck/Ruby");
    // Music has to be playing beforehand, or finding it silent after the explosion would prove
    // nothing.
    game::AudioManager::instance->BGMPlay(1);
    g.host.Steps(1);
    ASSERT_TRUE(g.MusicPlaying(1));
    g.At("Centrifuge/Run 2")->SetActive(true);
    g.host.Steps(1);
    // 1.75 + 1 + 3.579 + 1 = 7.329 s to the shake, 2 s of shaking, then the boom.
    g.host.Steps(FramesOf(9.4f));
    EXPECT_FALSE(g.MusicPlaying(1));
    EXPECT_EQ(g.SoundCount(36), 1);
    // The flash takes 0.2 + 0.6 + 1.5 = 2.3 s and the boom itself 0.6 s, so three more seconds
    // cover both.
    g.host.Steps(FramesOf(3.0f));
    EXPECT_TRUE(ruby->ActiveSelf());
    EXPECT_FALSE(Active(g, "Centrifuge/Machine"));
    EXPECT_TRUE(Active(g, "Centrifuge/Wreck"));
    EXPECT_FALSE(Active(g, "Centrifuge/Boom"));
    EXPECT_FALSE(Active(g, "Centrifuge/Boom Flash"));
    EXPECT_FALSE(Active(g, "Centrifuge/Run 2"));
    // Unlike the first run, this one does not give the door back: its collider stays off and none
    // of the six arrows returns.
    EXPECT_FALSE(ColliderOn(g, "Centrifuge/Door Closed"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i));
}

// ---- the drawer photo --------------------------------------------------------------------------

std::string Photo() {
    // flipTime is the length of one half: 0.3 s to narrow the shown side and 0.3 s to widen the
    // other.
    return R"({"name": "Photo", )" + Box(0, 0, -5, 600) + R"(, "components": [{"type": "DrawerPhoto_ver2",
         "photos": ["Photo/Front", "Photo/Back"], "delayTime": 0, "flipTime": 0.3, "sfxNumber": 9}],
       "children": [{"name": "Front", "sprite": {"shape": "rect"}},
                    {"name": "Back", "active": false, "sprite": {"shape": "rect"}}]})";
}

TEST(DrawerPhoto_ver2, FlipsToTheOtherSideAndBack) {
    GameScene g;
    ASSERT_TRUE(g.Load(Photo()));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Photo"));
    EXPECT_EQ(g.SoundCount(9), 1);
    // A whole flip takes 0.6 s, so 0.7 s leaves six frames to spare.
    g.host.Steps(FramesOf(0.7f));
    EXPECT_FALSE(Active(g, "Photo/Front"));
    EXPECT_TRUE(Active(g, "Photo/Back"));
    // The comparison is exact, so the widening has to end on a scale of 1 and not merely close to
    // it.
    EXPECT_EQ(g.At("Photo/Back")->LocalScale(), (host::Vec3{1, 1, 1}));
    ASSERT_TRUE(g.host.Click("Photo"));
    g.host.Steps(FramesOf(0.7f));
    EXPECT_TRUE(Active(g, "Photo/Front"));
    EXPECT_FALSE(Active(g, "Photo/Back"));
    EXPECT_EQ(g.At("Photo/Front")->LocalScale(), (host::Vec3{1, 1, 1}));
}

TEST(DrawerPhoto_ver2, AClickDuringAFlipStartsOverFromTheActiveSide) {
    GameScene g;
    ASSERT_TRUE(g.Load(Photo()));
    g.host.Steps(1);
    ASSERT_TRUE(g.host.Click("Photo"));
    g.host.Steps(FramesOf(0.3f) + FramesOf(0.1f));  // the back is widening, about a third open
    ASSERT_TRUE(Active(g, "Photo/Back"));
    ASSERT_TRUE(g.host.Click("Photo"));  // flips back to the front, narrowing the back from its width
    g.host.Steps(1);
    // Only the width counts here, so the sign of the x scale is dropped.
    const float w = std::fabs(g.At("Photo/Back")->LocalScale().x);
    EXPECT_GT(w, 0.0f);
    EXPECT_LT(w, 1.0f);
    // The narrowing lasts about w x 0.3 s (w measured one frame into it); then the front widens.
    g.host.Steps(FramesOf(w * 0.3f) + 2);
    EXPECT_FALSE(Active(g, "Photo/Back"));
    EXPECT_TRUE(Active(g, "Photo/Front"));
    // This is twice the 0.3 s that the widening needs, so the front must have reached its full
    // size.
    g.host.Steps(FramesOf(0.3f) + FramesOf(0.3f));
    EXPECT_EQ(g.At("Photo/Front")->LocalScale(), (host::Vec3{1, 1, 1}));
    EXPECT_FALSE(Active(g, "Photo/Back"));
}

}  // namespace
