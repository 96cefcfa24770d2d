// The mouse hole trade: what the hand takes, where it goes, what the hole gives back.
#include <gtest/gtest.h>

#include <string>

#include "alchemist_fixture.h"
#include "rooms/alchemist_room/MouseHole.h"

namespace {

using alchemisttest::Active;
using alchemisttest::ColliderOn;
using alchemisttest::FramesOf;
using alchemisttest::GameScene;

// Must equal the nowPosition given to both components in Hole(), or their clicks count as made in
// another view.
constexpr const char* kView = "Alchemist Room Mouse Hole";

// Builds the hole and the hand, which refer to each other by path. The hole's collider starts
// disabled, so the player has to send the hand in first. Both held items are children of the hand
// and start hidden; the trade swaps one for the other.
std::string Hole() {
    return R"({"name": "Mouse Hole", "children": [
      {"name": "Hole", "position": [300, 300, -5], "sprite": {"shape": "rect", "size": [200, 200]},
       "collider": {"rect": [200, 200], "enabled": false},
       "components": [{"type": "MouseHole", "nowPosition": "Alchemist Room Mouse Hole",
          "items": ["Mouse Hole/Hand/Holding Moonflower"], "rewards": ["Mouse Hole/Hand/Holding Pendulum"],
          "hand": "Mouse Hole/Hand", "handActiveOffTextNumber": 1, "handActiveOffTextTime": 2}]},
      {"name": "Hand", "position": [0, 0, -4], "sprite": {"shape": "rect", "size": [150, 150]},
       "collider": {"rect": [150, 150]},
       "components": [{"type": "MouseHoleHand", "nowPosition": "Alchemist Room Mouse Hole",
          "mouseHole": "Mouse Hole/Hole", "itemStrings": ["Moonflower"],
          "items": ["Mouse Hole/Hand/Holding Moonflower"]}],
       "children": [{"name": "Holding Moonflower", "active": false}, {"name": "Holding Pendulum", "active": false}]}]})";
}

void Open(GameScene& g) {
    ASSERT_TRUE(g.Load(Hole()));
    g.host.Steps(1);
    g.Manager().nowPosition = std::string(kView);
}

// Walks the whole trade in three clicks: give the item to the hand, send the hand in, then click
// the hole to bring it back.
TEST(MouseHole, TradesTheMoonflowerForThePendulum) {
    GameScene g;
    Open(g);
    g.Select("Moonflower");
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hand"));
    EXPECT_EQ(g.SoundCount(5), 1);
    EXPECT_TRUE(Active(g, "Mouse Hole/Hand/Holding Moonflower"));
    // Giving the item also clears the bar's selection, which is why the next click on the hand
    // counts as empty-handed and sends it in.
    EXPECT_FALSE(g.Manager().inventory.inventorySelectString.has_value());
    EXPECT_FALSE(ColliderOn(g, "Mouse Hole/Hand"));
    // Stops one frame before 0.8 s, so the two collider checks pin the exact frame on which the
    // hand takes clicks again.
    g.host.Steps(FramesOf(0.8f) - 1);
    EXPECT_FALSE(ColliderOn(g, "Mouse Hole/Hand"));
    g.host.Steps(1);
    EXPECT_TRUE(ColliderOn(g, "Mouse Hole/Hand"));
    EXPECT_EQ(g.At("Mouse Hole/Hand")->LocalPosition(), (host::Vec3{0, 0, -4})) << "the hand stayed out";
    // Nothing selected: the hand goes in, and the hole opens for clicks 0.15 s later.
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hand"));
    g.host.Steps(FramesOf(0.1f));
    EXPECT_EQ(g.At("Mouse Hole/Hand")->LocalPosition(), (host::Vec3{234.2f, 258.8f, -4}));
    EXPECT_FALSE(ColliderOn(g, "Mouse Hole/Hole"));
    // Runs only the frames left up to 0.15 s after the click, since 0.1 s has already passed.
    g.host.Steps(FramesOf(0.15f) - FramesOf(0.1f));
    EXPECT_TRUE(ColliderOn(g, "Mouse Hole/Hole"));
    // The hole: the hand comes out holding the pendulum, the hole closes to clicks.
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hole"));
    // The held items are swapped on the click itself, before the hand has moved back out.
    EXPECT_FALSE(Active(g, "Mouse Hole/Hand/Holding Moonflower"));
    EXPECT_TRUE(Active(g, "Mouse Hole/Hand/Holding Pendulum"));
    EXPECT_FALSE(ColliderOn(g, "Mouse Hole/Hole"));
    g.host.Steps(FramesOf(0.15f));
    // The way back is compared with a tolerance, unlike the exact position checks on the way in.
    EXPECT_NEAR(g.At("Mouse Hole/Hand")->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(g.At("Mouse Hole/Hand")->LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_TRUE(ColliderOn(g, "Mouse Hole/Hand"));
}

TEST(MouseHoleHand, AnItemItDoesNotTakeSendsItInAndStaysInTheBar) {
    GameScene g;
    Open(g);
    // Lead Seed is not in the hand's itemStrings, so this click behaves like one with nothing
    // selected.
    g.Select("Lead Seed");
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hand"));
    g.host.Steps(FramesOf(0.15f));
    EXPECT_EQ(g.Manager().inventory.inventorySelectString, "Lead Seed");
    EXPECT_EQ(g.SoundCount(5), 0);
    EXPECT_TRUE(ColliderOn(g, "Mouse Hole/Hole"));
    // The empty hand comes back with nothing.
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hole"));
    g.host.Steps(FramesOf(0.15f));
    // The pendulum depends on the moonflower being held, so a trip without it yields nothing.
    EXPECT_FALSE(Active(g, "Mouse Hole/Hand/Holding Pendulum"));
}

TEST(MouseHole, ReactsOnlyInItsViewAndSaysSoWithoutTheHand) {
    GameScene g;
    Open(g);
    // The collider is forced on because it normally waits for the hand to go in, and without it
    // the click would not reach the hole.
    g.At("Mouse Hole/Hole")->SetColliderEnabled(true);
    g.Manager().nowPosition.reset();
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hole"));
    EXPECT_TRUE(ColliderOn(g, "Mouse Hole/Hole")) << "another view: nothing";
    EXPECT_EQ(g.At("Message")->GetText()->text, "");
    g.Manager().nowPosition = std::string(kView);
    // With the view right but the hand gone, the hole shows message number 1, which reads "one",
    // instead of trading.
    g.At("Mouse Hole/Hand")->SetActive(false);
    ASSERT_TRUE(g.host.Click("Mouse Hole/Hole"));
    EXPECT_EQ(g.At("Message")->GetText()->text, "one");
    EXPECT_TRUE(ColliderOn(g, "Mouse Hole/Hole"));
    // The message lasts 2 s; the extra frame lets its removal take effect before the check.
    g.host.Steps(FramesOf(2.0f) + 1);
    EXPECT_EQ(g.At("Message")->GetText()->text, "");
}

}  // namespace
