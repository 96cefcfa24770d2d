// The chicken's walk and pecks, the egg cup's cases, the lid, the hatch and the homunculus.
#include "rooms/alchemist_room/Chicken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alchemist_fixture.h"

namespace {

using alchemisttest::Active;
using alchemisttest::Box;
using alchemisttest::ColliderOn;
using alchemisttest::FramesOf;
using alchemisttest::GameScene;

// ---- the chicken -------------------------------------------------------------------------------

constexpr const char* kCageView = "Glass Cage (1)";

// The cage as the room authors it: the chicken asleep over the egg, legs bent, the walk object
// and the fed marker inactive.
std::string Cage() {
    std::string legs;
    // The upper legs start at -45 degrees and the lower ones at -50, so a leg that reads 0 later
    // has really been straightened.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        legs += R"({"name": "Leg Up )" + n + R"(", "rotation": [0, 0, -45], "children": [
                     {"name": "Leg Down )" +
                n + R"(", "rotation": [0, 0, -50]}]},)";
    }
    // Each leg ends in a comma, and the last one has to go because the closing bracket of the
    // children follows directly.
    legs.pop_back();
    std::string upPaths, downPaths, all;
    // Here the separator comes before each entry but the first, so nothing has to be cut off
    // afterwards.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        upPaths += std::string(i ? ", " : "") + "\"Cage/Chicken/Leg Up " + n + "\"";
        // A lower leg is a child of its upper leg, so its path runs through the parent.
        downPaths += std::string(i ? ", " : "") + "\"Cage/Chicken/Leg Up " + n + "/Leg Down " + n + "\"";
    }
    // The fed marker takes both kinds of leg in one list, while the walk gets them as separate
    // legUp and legDown lists.
    all = upPaths + ", " + downPaths;
    // The chicken starts at (278.8, 134.5). The walk adds wakeUpMoveY = 40 and moveX = -300, and
    // that sum is the end position that the tests below expect. Changing one of these numbers
    // means changing the tests as well.
    return R"({"name": "Cage", "children": [
      {"name": "Birdseed", "active": false},
      {"name": "Egg", )" +
           Box(300, 100, -1) + R"(},
      {"name": "Chicken", "position": [278.8, 134.5, -2], "sprite": {"shape": "rect", "size": [400, 400]},
       "collider": {"rect": [400, 400]},
       "components": [{"type": "ChickenEat", "nowPosition": ")" +
           std::string(kCageView) + R"(", "head": "Cage/Chicken/Head",
                       "birdseed": "Cage/Birdseed", "headZ": 30, "eatTime": 0.2}],
       "children": [{"name": "Head"}, )" +
           legs + R"(]},
      {"name": "Chicken Walk", "active": false, "components": [{"type": "ChickenMove",
         "egg": "Cage/Egg", "chicken": "Cage/Chicken", "head": "Cage/Chicken/Head",
         "legUp": [)" +
           upPaths + R"(], "legDown": [)" + downPaths + R"(],
         "wakeUpMoveX": 0, "wakeUpMoveY": 40, "wakeUpTime": 1, "delayTime1": 0.5, "moveX": -300,
         "moveTime": 2, "legZ": 20, "delayTime2": 0.5, "headZ": 30, "eatTime": 0.2,
         "endBirdseed": "Cage/Chicken Fed"}]},
      {"name": "Chicken Fed", "active": false, "components": [{"type": "ChickenLoadPosChange",
         "chicken": "Cage/Chicken", "legs": [)" +
           all + R"(]}]}]})";
}

// Lists each upper leg followed by its lower leg, eight paths in all. The order differs from the
// one in the scene, which does no harm because the callers only loop over them.
std::vector<std::string> LegPaths() {
    std::vector<std::string> p;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        p.push_back("Cage/Chicken/Leg Up " + n);
        p.push_back("Cage/Chicken/Leg Up " + n + "/Leg Down " + n);
    }
    return p;
}

TEST(ChickenMove, WalksOnceAndEndsStandingOnTheFedMarker) {
    GameScene g;
    ASSERT_TRUE(g.Load(Cage()));
    g.host.Steps(1);
    // The birdseed is put down by hand, in place of the player's action that would come before the
    // walk.
    g.At("Cage/Birdseed")->SetActive(true);
    g.At("Cage/Chicken Walk")->SetActive(true);
    g.host.Steps(1);  // the walk's first frame: time 0
    EXPECT_FALSE(ColliderOn(g, "Cage/Egg"));
    EXPECT_FALSE(ColliderOn(g, "Cage/Chicken"));
    // 2.5 s is frame 150, so 149 steps stop just short of it. The pair of checks pins the egg's
    // return to a single frame.
    g.host.Steps(FramesOf(2.5f) - 1);
    EXPECT_FALSE(ColliderOn(g, "Cage/Egg")) << "still off one frame before 2.5 s";
    g.host.Steps(1);
    EXPECT_TRUE(ColliderOn(g, "Cage/Egg")) << "on at 2.5 s";
    // Half-way through the walk the legs swing and the body has moved left.
    g.host.Steps(FramesOf(1.0f));
    // 3.5 s have passed by now, and x must be below 178.8, a third of the 300 units of the walk.
    EXPECT_LT(g.At("Cage/Chicken")->LocalPosition().x, 278.8f - 100);
    // 3.9 s are 234 frames; one less brings the total to 443, the last frame before 7.4 s (frame
    // 444).
    g.host.Steps(FramesOf(7.4f - 3.5f) - 1);
    EXPECT_TRUE(Active(g, "Cage/Chicken Walk")) << "one frame before 7.4 s";
    EXPECT_FALSE(Active(g, "Cage/Chicken Fed"));
    g.host.Steps(1);
    // The walk switches itself off and the fed marker on in the same frame, so the room is never
    // seen with both or with neither.
    EXPECT_FALSE(Active(g, "Cage/Chicken Walk"));
    EXPECT_TRUE(Active(g, "Cage/Chicken Fed"));
    EXPECT_TRUE(ColliderOn(g, "Cage/Chicken"));
    g.host.Steps(1);  // the fed marker's first frame
    // 278.8 - 300 = -21.2 and 134.5 + 40 = 174.5, while z is untouched.
    EXPECT_EQ(g.At("Cage/Chicken")->LocalPosition(), (host::Vec3{-21.2f, 174.5f, -2.0f}));
    for (const auto& leg : LegPaths()) EXPECT_EQ(g.At(leg)->LocalEulerAngles().z, 0.0f) << leg;
    EXPECT_EQ(g.At("Cage/Chicken/Head")->LocalEulerAngles().z, 0.0f);
}

TEST(ChickenLoadPosChange, PutsTheSleepingChickenWhereTheWalkEnds) {
    // As after a load that restores the fed marker: nothing else has moved the chicken.
    GameScene g;
    ASSERT_TRUE(g.Load(Cage()));
    g.host.Steps(1);
    // Only the marker is switched on, without the walk, so the new position and the straight legs
    // must come from the marker alone.
    g.At("Cage/Chicken Fed")->SetActive(true);
    g.host.Steps(1);
    // This has to be the very position in which the walk ends; otherwise the chicken would stand
    // elsewhere after a load than after playing the scene.
    EXPECT_EQ(g.At("Cage/Chicken")->LocalPosition(), (host::Vec3{-21.2f, 174.5f, -2.0f}));
    for (const auto& leg : LegPaths()) EXPECT_EQ(g.At(leg)->LocalEulerAngles().z, 0.0f) << leg;
}

TEST(ChickenEat, PecksOnlyInItsViewWithTheBirdseedDown) {
    // A null `view` leaves nowPosition unset, which is the overview. `pecks` is true only when the
    // view and the birdseed are both right.
    struct Case {
        const char* view;
        bool birdseed;
        bool pecks;
    };
    for (const Case c : {Case{"Glass Cage (1)", true, true}, Case{"Glass Cage (1)", false, false},
                         Case{"Glass Cage (2)", true, false}, Case{nullptr, true, false}}) {
        GameScene g;
        ASSERT_TRUE(g.Load(Cage()));
        g.host.Steps(1);
        if (c.view) g.Manager().nowPosition = std::string(c.view);
        g.At("Cage/Birdseed")->SetActive(c.birdseed);
        ASSERT_TRUE(g.host.Click("Cage/Chicken"));
        const std::string label = std::string(c.view ? c.view : "overview") + (c.birdseed ? " seed" : "");
        // The peck switches off the chicken's collider at once, so a second click cannot start
        // another peck on top of it.
        EXPECT_EQ(!ColliderOn(g, "Cage/Chicken"), c.pecks) << label;
        // Eleven of the twelve frames of eatTime are stepped, and by then the head is expected at
        // exactly headZ, 30 degrees.
        g.host.Steps(FramesOf(0.2f) - 1);
        const float z = g.At("Cage/Chicken/Head")->LocalEulerAngles().z;
        EXPECT_EQ(z == 30.0f, c.pecks) << label << " head at " << z;
        // Two pecks and a pause: 1.0 s in all, then the chicken can be clicked again.
        g.host.Steps(FramesOf(1.0f) - FramesOf(0.2f) + 1);
        // Holds in each case: where nothing was pecked, the collider was never switched off and
        // the head never moved.
        EXPECT_TRUE(ColliderOn(g, "Cage/Chicken")) << label;
        EXPECT_EQ(g.At("Cage/Chicken/Head")->LocalEulerAngles().z, 0.0f) << label;
    }
}

// ---- the egg cup -------------------------------------------------------------------------------

std::string Table() {
    // The homunculus has the same place and size as the egg cup, because it takes the cup's place
    // after the hatch. The lid's basicY repeats its starting y of -80.7, so the lid begins as
    // closed.
    return R"({"name": "Room", "children": [
      {"name": "Background"},
      {"name": "Background 1", "position": [900, -1350, 0], "scale": [3, 3, 1], "children": [
        {"name": "Table", )" +
           Box(0, 0, 0, 200) + R"(, "children": [
          {"name": "Egg Cup", )" +
           Box(-300, -450, -5, 300) + R"(, "components": [{"type": "EggCup",
             "itemString": ["Egg", "Spoon", "Tears"],
             "eggs": ["Room/Background 1/Table/Egg Cup/Egg Whole", "Room/Background 1/Table/Egg Cup/Egg Cracked"],
             "chickenPoop": "Room/Background 1/Table/Egg Cup/Egg Cracked/Droppings",
             "chickenPoopMoveTargetY": 60, "chickenPoopMoveTime": 0.5,
             "liquid": "Room/Background 1/Table/Egg Cup/Tears Poured", "tearSFXNumber": 22,
             "lid": "Room/Background 1/Table/Egg Cup/Lid", "tableZoom": "Room/Background 1/Table",
             "eggCup": "Room/Background 1/Table/Egg Cup", "homunculus": "Room/Background 1/Table/Homunculus",
             "speechBubbleSpoon": "Spoon Bubble"}],
           "children": [
             {"name": "Egg Whole", "active": false},
             {"name": "Egg Cracked", "active": false, "children": [
               {"name": "Droppings", "position": [0, -40, -2], "sprite": {"shape": "rect"},
                "collider": {"rect": [60, 60]}}]},
             {"name": "Tears Poured", "active": false},
             {"name": "Lid", "position": [0, -80.7, -8], "sprite": {"shape": "rect", "size": [300, 100]},
              "collider": {"rect": [300, 100]},
              "components": [{"type": "EggCupLid", "moveObject": "Room/Background 1/Table/Egg Cup/Lid",
                              "tear": "Room/Background 1/Table/Egg Cup/Tears Poured", "basicY": -80.7,
                              "moveY": 300, "moveTime": 0.4, "sfxNumber": 20}]}]},
          {"name": "Homunculus", "active": false, )" +
           Box(-300, -450, -5, 300) + R"(,
           "components": [{"type": "Homunculus", "nowPosition": "Egg Cup", "itemString": "Silver Knife",
              "knife": "Room/Background 1/Table/Homunculus/Knife",
              "bodys": ["Room/Background 1/Table/Homunculus/Head", "Room/Background 1/Table/Homunculus/Arm"],
              "moveZ": [8, -12], "moveTime": 0.2}],
           "children": [{"name": "Knife", "active": false}, {"name": "Head"}, {"name": "Arm"}]}]}]}]},
      {"name": "Spoon Bubble", "active": false, "sprite": {"shape": "rect"}})";
}

constexpr const char* kCup = "Room/Background 1/Table/Egg Cup";
// Kept as a std::string so that "/Lid" and the like can be added with +, which two plain character
// pointers do not allow.
const std::string kCupPath = kCup;

// A table scene in the view "Egg Cup" with the lid up (moved out of the cup's way).
void OpenCup(GameScene& g) {
    ASSERT_TRUE(g.Load(Table()));
    g.host.Steps(1);
    g.Manager().nowPosition = std::string("Egg Cup");
    // The manager is given the backgrounds by hand; the hatch test later expects Background 1 to
    // be back at the origin at scale 1.
    g.Manager().backGround_AlchemistRoom = {g.At("Room/Background"), g.At("Room/Background 1")};
    g.Manager().ScreenArrowBottom();
    // 219.3 is basicY + moveY = -80.7 + 300, the height at which the lid stands when it is lifted.
    g.At(kCupPath + "/Lid")->SetLocalPosition({0, 219.3f, -8});
    g.At(kCupPath + "/Lid")->SetColliderEnabled(false);
}

TEST(EggCup, TheFirstCaseThatAppliesAnswersTheClick) {
    // Each outcome has a sign of its own that the test can observe, such as a sound, the bubble or
    // a collider. Nothing means that none of these signs may appear.
    enum Outcome { EggIn, Cracked, SpoonHint, Lift, HatchStarts, Nothing };
    // The three flags are the state of the cup before the click, and `outcome` names the one
    // answer expected.
    struct Case {
        const char* selected;  // null: nothing selected
        bool whole, cracked, droppings;
        Outcome outcome;
    };
    // The rows show the order in which the cup decides: egg, then whole egg, then droppings, then
    // tears. With the tears selected, for example, a whole egg gives the spoon hint and droppings
    // give the lift, and only without both does the hatch start.
    const Case cases[] = {
        {"Egg", false, false, false, EggIn},
        {"Spoon", true, false, false, Cracked},
        {nullptr, true, false, false, SpoonHint},
        {"Tears", true, false, false, SpoonHint},  // the whole egg asks for the spoon first
        {"Egg", true, false, false, EggIn},        // the egg case comes first of all
        {nullptr, false, true, true, Lift},
        {"Tears", false, true, true, Lift},  // the droppings come out before any hatching
        {"Tears", false, true, false, HatchStarts},
        {"Tears", false, false, false, HatchStarts},  // the cup does not look for the cracked egg
        {"Spoon", false, false, false, Nothing},
        {nullptr, false, true, false, Nothing},
    };
    for (const Case& c : cases) {
        GameScene g;
        OpenCup(g);
        const std::string label = std::string(c.selected ? c.selected : "nothing") +
                                  (c.whole ? " whole" : "") + (c.cracked ? " cracked" : "") +
                                  (c.droppings ? " droppings" : "");
        // All three states are set in each case because the scene starts with mixed ones: both
        // eggs are off, but the droppings are on beneath the cracked egg.
        g.At(kCupPath + "/Egg Whole")->SetActive(c.whole);
        g.At(kCupPath + "/Egg Cracked")->SetActive(c.cracked);
        g.At(kCupPath + "/Egg Cracked/Droppings")->SetActive(c.droppings);
        if (c.selected) g.Select(c.selected);
        ASSERT_TRUE(g.host.Click(kCupPath)) << label;
        g.host.Steps(1);
        // An item counts as used when one was selected before the click and none is afterwards.
        // With nothing selected it is false from the start.
        const bool used = c.selected && !g.Manager().inventory.inventorySelectString.has_value();
        // Each line compares a sign with the expected outcome in both directions, so a sign that
        // turns up in the wrong case fails just like one that is missing.
        EXPECT_EQ(used, c.outcome == EggIn || c.outcome == Cracked) << label;
        EXPECT_EQ(g.SoundCount(5) == 1, c.outcome == EggIn) << label;
        EXPECT_EQ(g.SoundCount(23) == 1, c.outcome == Cracked) << label;
        EXPECT_EQ(Active(g, "Spoon Bubble"), c.outcome == SpoonHint) << label;
        EXPECT_EQ(!ColliderOn(g, kCupPath), c.outcome == Lift) << label;
        EXPECT_EQ(Active(g, kCupPath + "/Tears Poured"), c.outcome == HatchStarts) << label;
        EXPECT_EQ(g.SoundCount(22) == 1, c.outcome == HatchStarts) << label;
        if (c.outcome == HatchStarts) {
            // The tears stay selected when the hatch begins, unlike the egg and the spoon, which
            // are used up by the click.
            EXPECT_EQ(g.Manager().inventory.inventorySelectString, "Tears") << label;
        }
        if (c.outcome == Cracked) {
            EXPECT_FALSE(Active(g, kCupPath + "/Egg Whole"));
            EXPECT_TRUE(Active(g, kCupPath + "/Egg Cracked"));
        }
    }
}

TEST(EggCup, ClickLiftsTheDroppingsToTheirPlaceOnce) {
    GameScene g;
    OpenCup(g);
    // The droppings are active in the scene already, so showing their parent is enough to bring
    // them into play.
    g.At(kCupPath + "/Egg Cracked")->SetActive(true);
    const std::string poop = kCupPath + "/Egg Cracked/Droppings";
    ASSERT_TRUE(g.host.Click(kCupPath));
    // Both colliders go off for the length of the move, so another click cannot disturb it.
    EXPECT_FALSE(ColliderOn(g, poop));
    EXPECT_FALSE(ColliderOn(g, kCupPath));
    g.host.Steps(FramesOf(0.5f));
    // The droppings rise from -40 to chickenPoopMoveTargetY = 60 in 0.5 s, which is 30 frames.
    EXPECT_EQ(g.At(poop)->LocalPosition().y, 60.0f);
    EXPECT_TRUE(ColliderOn(g, poop));
    EXPECT_TRUE(ColliderOn(g, kCupPath));
    // Once up, a click leaves it there and keeps its collider on.
    ASSERT_TRUE(g.host.Click(kCupPath));
    // Checked straight after the click: a new lift would have switched this collider off again.
    EXPECT_TRUE(ColliderOn(g, poop));
    g.host.Steps(FramesOf(0.5f));
    EXPECT_EQ(g.At(poop)->LocalPosition().y, 60.0f);
}

// The hatch from the click with the tears: the cover and its end, as the room plays it.
TEST(EggCup, HatchEndsInTheOverviewAndLiftsTheCover) {
    GameScene g;
    OpenCup(g);
    // At scale 3 this brings the cup to the middle of the view: 3 * -300 + 900 = 0 and 3 * -450 +
    // 1350 = 0. It also gives the end of the hatch a zoom to undo.
    g.At("Room/Background 1")->SetLocalPosition({900, 1350, 0});  // the cup's zoom framing
    // The end of the hatch has to switch this back on, so it must be off beforehand for the later
    // check to mean anything.
    g.At("Room/Background 1/Table")->SetColliderEnabled(false);   // switched off by the zoom
    g.Select("Tears");
    ASSERT_TRUE(g.host.Click(kCupPath));
    const int clickFrame = 0;
    (void)clickFrame;
    // The arrows vanish with the click itself, before any frame has passed, so the player cannot
    // leave the view during the hatch.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i));
    EXPECT_FALSE(ColliderOn(g, kCupPath + "/Lid"));
    g.host.Steps(FramesOf(2.0f));  // the lid has dropped by 300
    EXPECT_NEAR(g.At(kCupPath + "/Lid")->LocalPosition().y, -80.7f, 0.01f);
    // 6.05 s is frame 363; after the 120 already stepped, 242 more stop at frame 362, when the cup
    // is still there.
    g.host.Steps(FramesOf(6.05f) - FramesOf(2.0f) - 1);
    EXPECT_TRUE(Active(g, kCupPath)) << "one frame before 6.05 s";
    EXPECT_TRUE(Active(g, "Fade")) << "the cover is up";
    // The exchange happens in this one frame while the cover is up: the cup goes, the homunculus
    // appears, and view, zoom and table collider return to the overview's state.
    g.host.Steps(1);
    EXPECT_FALSE(Active(g, kCupPath));
    EXPECT_TRUE(Active(g, "Room/Background 1/Table/Homunculus"));
    EXPECT_FALSE(g.Manager().nowPosition.has_value());
    EXPECT_EQ(g.At("Room/Background 1")->LocalPosition(), (host::Vec3{0, 0, 0}));
    EXPECT_EQ(g.At("Room/Background 1")->LocalScale(), (host::Vec3{1, 1, 1}));
    EXPECT_TRUE(ColliderOn(g, "Room/Background 1/Table"));
    // The overview has arrows 2 and 3, while arrow 1 belongs to the zoomed view that was just
    // left.
    EXPECT_TRUE(g.ArrowShown(2));
    EXPECT_TRUE(g.ArrowShown(3));
    EXPECT_FALSE(g.ArrowShown(1));
    // Only a lower limit is set, so further plays of sound 16 do not fail the test.
    EXPECT_GE(g.SoundCount(16), 3);
    EXPECT_EQ(g.SoundCount(39), 1);
    // The cover needs 0.3 s, or 18 frames, to fade, and one more frame lets it be switched off.
    g.host.Steps(FramesOf(0.3f) + 1);
    EXPECT_FALSE(Active(g, "Fade")) << "the cover is gone by 6.35 s";
}

TEST(EggCupLid, LiftsFromClosedAndDropsBackExactly) {
    GameScene g;
    ASSERT_TRUE(g.Load(Table()));
    g.host.Steps(1);
    const std::string lid = kCupPath + "/Lid";
    ASSERT_TRUE(g.host.Click(lid));
    EXPECT_FALSE(ColliderOn(g, lid));
    g.host.Steps(FramesOf(0.4f));
    // The raised height is the float sum -80.7 + 300 and so gets a small tolerance. The closed
    // height further down is compared exactly.
    EXPECT_NEAR(g.At(lid)->LocalPosition().y, 219.3f, 1e-4f);
    EXPECT_TRUE(ColliderOn(g, lid));
    ASSERT_TRUE(g.host.Click(lid));
    g.host.Steps(FramesOf(0.4f) - 1);
    // Sound 20 belongs to the lid landing: neither the lift nor the last frame before the end of
    // the drop may play it.
    EXPECT_EQ(g.SoundCount(20), 0);
    g.host.Steps(1);
    EXPECT_EQ(g.At(lid)->LocalPosition().y, -80.7f) << "closed again, exactly";
    EXPECT_EQ(g.SoundCount(20), 1);
    EXPECT_TRUE(ColliderOn(g, lid));
    // And it lifts again from there.
    ASSERT_TRUE(g.host.Click(lid));
    // The third click has to lift again, which shows that the lid still counts as closed after a
    // full round and does not drift from its two heights.
    g.host.Steps(FramesOf(0.4f));
    EXPECT_NEAR(g.At(lid)->LocalPosition().y, 219.3f, 1e-4f);
}

TEST(EggCupLid, StaysUpOnceTheTearsArePoured) {
    GameScene g;
    ASSERT_TRUE(g.Load(Table()));
    g.host.Steps(1);
    const std::string lid = kCupPath + "/Lid";
    // The tears are switched on directly, without the cup's hatch, so only the lid's own reaction
    // to them is tested.
    g.At(kCupPath + "/Tears Poured")->SetActive(true);
    ASSERT_TRUE(g.host.Click(lid));
    g.host.Steps(FramesOf(0.4f) + 2);
    // The test above has the collider back after 0.4 s. Here it is still off two frames later, so
    // the lid cannot be clicked shut over the poured tears.
    EXPECT_FALSE(ColliderOn(g, lid));
}

TEST(Homunculus, WigglesOnlyInItsViewWithoutTheKnife) {
    // `knifeIn` says whether the knife is already in the body, and `selected` whether it is still
    // in the player's hand; either one stops the wiggle. Another item, such as the spoon, does
    // not.
    struct Case {
        const char* view;
        const char* selected;
        bool knifeIn;
        bool wiggles;
    };
    for (const Case c : {Case{"Egg Cup", nullptr, false, true}, Case{"Egg Cup", "Spoon", false, true},
                         Case{"Egg Cup", "Silver Knife", false, false}, Case{"Egg Cup", nullptr, true, false},
                         Case{nullptr, nullptr, false, false}}) {
        GameScene g;
        ASSERT_TRUE(g.Load(Table()));
        g.host.Steps(1);
        const std::string h = "Room/Background 1/Table/Homunculus";
        // The cup covers the same square at the same depth, so it has to be out of the way for the
        // click to reach the homunculus.
        g.At(kCupPath)->SetActive(false);
        g.At(h)->SetActive(true);
        g.At(h + "/Knife")->SetActive(c.knifeIn);
        if (c.view) g.Manager().nowPosition = std::string(c.view);
        if (c.selected) g.Select(c.selected);
        // Gives the newly activated homunculus a frame of its own before the click.
        g.host.Steps(1);
        ASSERT_TRUE(g.host.Click(h));
        const std::string label = std::string(c.view ? c.view : "overview") + " " +
                                  (c.selected ? c.selected : "-") + (c.knifeIn ? " knife" : "");
        g.host.Steps(FramesOf(0.2f) - 1);
        // Angles read back between 0 and 360, so the arm's -12 degrees appear as 348, while the
        // head's 8 stay 8. The values of moveZ belong to bodys by position.
        EXPECT_EQ(g.At(h + "/Arm")->LocalEulerAngles().z == 348.0f, c.wiggles) << label;
        EXPECT_EQ(g.At(h + "/Head")->LocalEulerAngles().z == 8.0f, c.wiggles) << label;
        // 11 + 13 = 24 frames make 0.4 s, enough for 0.2 s out and 0.2 s back.
        g.host.Steps(FramesOf(0.2f) + 1);
        EXPECT_EQ(g.At(h + "/Arm")->LocalEulerAngles().z, 0.0f) << label;
        // It must be clickable again in each case, whether or not it wiggled.
        EXPECT_TRUE(ColliderOn(g, h)) << label;
    }
}

}  // namespace
