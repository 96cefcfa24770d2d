// Using items on targets (UseItem, UseItem_FalseMoveReturn) and the drop-in bounces.
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace inventorytest {
namespace {

// A target that accepts either of two items. Success plays sound 5 and failure plays sound 9 with
// text entry 2, so a test can tell from the sound alone which branch ran. Keys in `fields` replace
// these defaults or add to them.
Json Target(Json fields, const std::string& type = "UseItem") {
    Json component = {{"type", type},
                      {"itemString", {"Graphite", "Diamond"}},
                      {"trueSoundNumber", 5},
                      {"activeOnObject", {"Room/Sample"}},
                      {"activeOffObject", {"Room/Cover"}},
                      {"falseSoundNumber", 9},
                      {"falseTextNumber", 2},
                      {"falseTextTime", 2}};
    for (auto it = fields.begin(); it != fields.end(); ++it) component[it.key()] = it.value();
    return Json{{"name", "Microscope"},
                {"position", {-1500, 300, 0}},
                {"rotation", {0, 0, 0}},
                {"collider", Rect(300, 300)},
                {"components", {component}}};
}

// Sample starts hidden and Cover starts visible, so success has to change both, and a click that
// fails or is ignored must leave both as they are.
Json UseScene(Json fields, const std::string& type = "UseItem") {
    return Json::array({Room(
        {Target(std::move(fields), type), {{"name", "Sample"}, {"active", false}}, {{"name", "Cover"}}})});
}

TEST_F(InventoryTest, TargetInAnotherViewIgnoresTheClick) {
    Load(UseScene({{"nowPosition", "Microscope Game"}}));
    // An accepted item is selected on purpose: the view is then the only reason left for the click
    // to have no effect, neither success nor the wrong feedback.
    Give(0, "Graphite", 0);
    Click(Normal(0));
    Click("Room/Microscope");
    EXPECT_EQ(Sounds(), std::vector<int>{});
    EXPECT_EQ(MessageLine(), "");
    EXPECT_EQ(Inv().inventorySelectString, "Graphite");
    EXPECT_FALSE(Active("Room/Sample"));
}

TEST_F(InventoryTest, TargetInTheOverviewGivesTheWrongFeedbackWithNothingSelected) {
    Load(UseScene({{"nowPosition", ""}}));
    // Having nothing selected is treated like holding the wrong item: sound 9 and the message,
    // with both room objects unchanged.
    Click("Room/Microscope");
    EXPECT_EQ(MessageLine(), "Not with that");
    EXPECT_EQ(Sounds(), std::vector<int>{9});
    EXPECT_FALSE(Active("Room/Sample"));
    EXPECT_TRUE(Active("Room/Cover"));
}

TEST_F(InventoryTest, TargetWithAnotherItemSelectedGivesTheWrongFeedbackAndKeepsTheItem) {
    Load(UseScene({{"nowPosition", "Microscope"}, {"useItem", true}}));
    // The target reacts only while the game manager's position matches its own. This is set after
    // Load because Load creates the game manager. useItem is on, yet Spoon must survive, since
    // only a success uses an item up.
    GM().nowPosition = "Microscope";
    Give(0, "Spoon", 0);
    Click(Normal(0));
    Click("Room/Microscope");
    EXPECT_EQ(MessageLine(), "Not with that");
    EXPECT_EQ(Sounds(), std::vector<int>{9});
    EXPECT_EQ(Inv().haveItem[0], "Spoon");
    EXPECT_EQ(Inv().inventorySelectString, "Spoon");
}

// Diamond is the second name in itemString, so the whole list has to be searched. deleteCollider
// turns off only the collider and leaves the target visible, which makes this success a single
// one.
TEST_F(InventoryTest, SecondAcceptedNameSucceedsOnceAndUsesTheItemUp) {
    Load(UseScene({{"useItem", true}, {"deleteCollider", true}}));
    Give(3, "Diamond", 3);
    Click(Normal(3));
    Click("Room/Microscope");
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    EXPECT_EQ(MessageLine(), "");
    EXPECT_TRUE(Active("Room/Sample"));
    EXPECT_FALSE(Active("Room/Cover"));
    EXPECT_FALSE(O("Room/Microscope")->ColliderEnabled());
    EXPECT_TRUE(Active("Room/Microscope"));
    EXPECT_EQ(Inv().haveItem[3], std::nullopt);
    EXPECT_EQ(Inv().inventorySelectString, std::nullopt);
    EXPECT_FALSE(Active(Image(3)));
    EXPECT_TRUE(Active(Normal(3)));
    EXPECT_FALSE(Active(Chosen(3)));
}

TEST_F(InventoryTest, WithoutUsingUpTheItemStaysSelectedAndASecondClickRepeats) {
    Load(UseScene({{"useItem", false}}));
    Give(0, "Graphite", 0);
    Click(Normal(0));
    Click("Room/Microscope");
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    EXPECT_EQ(Inv().inventorySelectString, "Graphite");
    // Sample is hidden again by hand; otherwise it would still be visible from the first click and
    // the second success would prove nothing.
    O("Room/Sample")->SetActive(false);
    Click("Room/Microscope");
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    EXPECT_TRUE(Active("Room/Sample"));
    EXPECT_EQ(Inv().haveItem[0], "Graphite");
    EXPECT_EQ(MessageLine(), "");
}

TEST_F(InventoryTest, SuccessCanRemoveTheTargetItself) {
    // Here the target itself is switched off, and the objects it controls must still be switched
    // in the same click.
    Load(UseScene({{"deleteObject", true}}));
    Give(0, "Graphite", 0);
    Click(Normal(0));
    Click("Room/Microscope");
    EXPECT_FALSE(Active("Room/Microscope"));
    EXPECT_TRUE(Active("Room/Sample"));
}

// Adds the shake to the defaults of Target, and `extra` goes on top of that. moveTime covers one
// direction, so a full rattle out and back takes 2 * 0.1 = 0.2 s, or twelve frames of 1/60 s.
Json Rattler(Json extra = Json::object()) {
    Json fields = {{"moveObject", "Room/Microscope"}, {"moveX", 20}, {"rotateZ", 10}, {"moveTime", 0.1}};
    for (auto it = extra.begin(); it != extra.end(); ++it) fields[it.key()] = it.value();
    return UseScene(fields, "UseItem_FalseMoveReturn");
}

TEST_F(InventoryTest, RattleMovesAndTurnsOutAndBackInTwiceItsTime) {
    Load(Rattler());
    Click("Room/Microscope");
    EXPECT_EQ(MessageLine(), "Not with that");
    EXPECT_EQ(Sounds(), std::vector<int>{9});
    H().Steps(5);  // the outward half's sixth and last step ran inside the click's frame plus five
    host::Object* m = O("Room/Microscope");
    // The outward end is the start plus the offset: -1500 + 20 = -1480, turned by 10 degrees.
    // Three of the six return frames later the object is at -1480 - 10 = -1490.
    EXPECT_NEAR(m->LocalPosition().x, -1480.0f, 0.01f);
    EXPECT_NEAR(m->LocalEulerAngles().z, 10.0f, 0.01f);
    H().Steps(3);
    EXPECT_NEAR(m->LocalPosition().x, -1490.0f, 0.01f);  // half way back
    // Three return frames, 0.05 s, are left, and 0.06 s covers them. The comparison after it is
    // exact, so the return has to end on the start values themselves and not merely close to them.
    H().Wait(0.06f);
    EXPECT_EQ(m->LocalPosition(), (host::Vec3{-1500, 300, 0}));
    EXPECT_EQ(m->LocalEulerAngles().z, 0.0f);
}

TEST_F(InventoryTest, RattlesInQuickSuccessionLeaveTheObjectInItsPlace) {
    Load(Rattler());
    // Each click after the first arrives while the object is away from its place. A rattle that
    // took the current position as its start would leave the object shifted, so the exact check at
    // the end guards against drift. Every click still plays its sound, which gives four.
    for (int i = 0; i < 4; ++i) {
        Click("Room/Microscope");
        H().Steps(1);
    }
    H().Wait(0.3f);
    host::Object* m = O("Room/Microscope");
    EXPECT_EQ(m->LocalPosition(), (host::Vec3{-1500, 300, 0}));
    EXPECT_EQ(m->LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(Sounds().size(), 4u);
}

TEST_F(InventoryTest, RattleSwitchesTheColliderOffMeanwhileAndEasesWhenAsked) {
    Load(Rattler({{"colliderOff", true}, {"move_SmoothStep", true}, {"rotate_SmoothStep", true}}));
    Click("Room/Microscope");
    host::Object* m = O("Room/Microscope");
    EXPECT_FALSE(m->ColliderEnabled());
    H().Steps(3);  // 0.05 s and one frame: the sine ease-out is well ahead of the line
    // After four of six steps a steady move would have covered 20 * 4 / 6 = 13.3. The sine
    // ease-out has covered about 0.866 of 20, which is 17.3.
    EXPECT_GT(m->LocalPosition().x - -1500.0f, 20.0f * (4.0f / 6.0f));
    H().Wait(0.2f);
    EXPECT_TRUE(m->ColliderEnabled());
    EXPECT_EQ(m->LocalPosition(), (host::Vec3{-1500, 300, 0}));
}

TEST_F(InventoryTest, RattleDoesNotRunOnSuccess) {
    Load(Rattler());
    Give(0, "Graphite", 0);
    Click(Normal(0));
    Click("Room/Microscope");
    // The check falls in the middle of what would be the outward half. After the full 0.2 s a
    // rattle would have returned the object and could no longer be noticed.
    H().Wait(0.05f);
    EXPECT_EQ(O("Room/Microscope")->LocalPosition(), (host::Vec3{-1500, 300, 0}));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
}

// The bounce objects start inactive; activating them is their first frame.
TEST_F(InventoryTest, PlacementBounceDropsReboundsAndLandsExactly) {
    // The dropper is a separate object that points at the vase. It is inactive at load, so the
    // frame run by Load does not start the bounce.
    Json dropper = {{"name", "Dropper"},
                    {"active", false},
                    {"components",
                     {{{"type", "PlacementBounce"},
                       {"bounceObject", "Room/Vase"},
                       {"bounceY", 100},
                       {"colliderOff", true}}}}};
    Json vase = {{"name", "Vase"}, {"position", {200, 50, 0}}, {"collider", Rect(100, 100)}};
    Load(Json::array({Room({vase, dropper})}));
    host::Object* v = O("Room/Vase");
    O("Room/Dropper")->SetActive(true);
    H().Steps(1);
    EXPECT_FALSE(v->ColliderEnabled());
    EXPECT_NEAR(v->LocalPosition().y, 150.0f, 0.1f);  // the cubic ease-in has barely begun
    // The fall from 50 + 100 = 150 takes 0.3 s, and one frame of it has already run. The rebound
    // then peaks 25 above the resting height 0.15 s later, and the last wait outlasts the second
    // fall.
    H().Wait(0.3f - 1.0f / 60.0f);
    EXPECT_NEAR(v->LocalPosition().y, 50.0f, 0.5f);
    H().Wait(0.15f);
    EXPECT_NEAR(v->LocalPosition().y, 75.0f, 0.5f);
    H().Wait(0.2f);
    EXPECT_EQ(v->LocalPosition(), (host::Vec3{200, 50, 0}));
    EXPECT_TRUE(v->ColliderEnabled());
}

TEST_F(InventoryTest, PlacementBounceCustomUsesItsOwnHeightsAndTimes) {
    // With no bounceObject given, the pot itself is what bounces. Its heights are offsets from the
    // resting y of -100: it starts at -100 + 200 = 100 and rebounds to -100 + 40 = -60.
    Json pot = {{"name", "Pot"},
                {"active", false},
                {"position", {-300, -100, 0}},
                {"collider", Rect(100, 100)},
                {"components",
                 {{{"type", "PlacementBounceCustom"},
                   {"bounceY1", 200},
                   {"bounceY2", 40},
                   {"bounceTime1", 0.2},
                   {"bounceTime2", 0.1}}}}};
    Load(Json::array({Room({pot})}));
    host::Object* p = O("Room/Pot");
    p->SetActive(true);
    H().Steps(1);
    EXPECT_NEAR(p->LocalPosition().y, 100.0f, 0.5f);
    EXPECT_TRUE(p->ColliderEnabled());  // colliderOff false
    H().Wait(0.2f - 1.0f / 60.0f);
    EXPECT_NEAR(p->LocalPosition().y, -100.0f, 0.5f);
    // bounceTime2 is the time for one direction of the rebound, so the peak comes 0.1 s after the
    // first landing. The final 0.15 s covers the equal way down.
    H().Wait(0.1f);
    EXPECT_NEAR(p->LocalPosition().y, -60.0f, 0.5f);
    H().Wait(0.15f);
    EXPECT_EQ(p->LocalPosition(), (host::Vec3{-300, -100, 0}));
}

}  // namespace
}  // namespace inventorytest
