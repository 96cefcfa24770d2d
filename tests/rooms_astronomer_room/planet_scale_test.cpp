// The planet scale: picking and unpicking, placing, swapping and taking off, the pan's heights and
// times, the needle's turns and readings, a click in mid-motion, and a marker that stands at no
// shelf place.
#include <gtest/gtest.h>

#include <string>

#include "rooms/astronomer_room/PlanetScale.h"
#include "rooms_astronomer_room/room_scene.h"

namespace {

using astroscene::RoomScene;
using game::AstronomerRoomScale;

// Sound number counted on picking, unpicking, placing and taking off. A click on the empty pan
// with nothing picked must not play it.
constexpr int kTock = 15;

// Every planet exists twice, once on the shelf and once on the pan. Placing it hides the shelf
// copy and shows the pan copy, so the two paths share one index.
std::string Down(int i) {
    return "Scale/Shelf/Planet " + std::to_string(i);
}
std::string Up(int i) {
    return "Scale/Pan/Planet " + std::to_string(i);
}

// The shelf x of planet i is -250 + 100 * i and has to agree with planetPos, because the marker's
// x tells which planet is picked. Its rest at x 300 matches no entry and so means nothing picked.
// planetWeight has seven entries for six planets; the last is 0, the reading of an empty pan.
std::string ScaleObjects() {
    std::string down, up, downList, upList;
    for (int i = 0; i < 6; ++i) {
        down += R"(, {"name": "Planet )" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(-250 + 100 * i) +
                R"(, 0, -3], "sprite": {"shape": "ellipse", "size": [60, 60]}, "collider": {"circle": 30},
                   "components": [{"type": "ScalePlanet", "rigidbodyUp": "Scale/Shelf/Picked"}]})";
        up +=
            std::string(i ? "," : "") + R"({"name": "Planet )" + std::to_string(i) + R"(", "active": false})";
        downList += std::string(i ? ", \"" : "\"") + Down(i) + "\"";
        upList += std::string(i ? ", \"" : "\"") + Up(i) + "\"";
    }
    return R"({"name": "Scale", "children": [
      {"name": "Needle", "components": []},
      {"name": "Shelf", "position": [0, -400, 0], "children": [
        {"name": "Picked", "position": [300, 30, 0]})" +
           down + R"(]},
      {"name": "Pan", "position": [0, -1.5, -2], )" +
           astroscene::Box(300, 80) +
           R"(, "components": [{"type": "AstronomerRoomScale", "needle": "Scale/Needle",
         "rigidbodyUp": "Scale/Shelf/Picked", "planetsUp": [)" +
           upList + R"(], "planetsDown": [)" + downList + R"(],
         "planetPos": [-250, -150, -50, 50, 150, 250], "planetWeight": [30, 75, 120, 200, 250, 310, 0],
         "upMoveTime": 1, "needleRotateTime": 1}], "children": [)" +
           up + "]}]}";
}

class ScaleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Start(ScaleObjects())); }
    // Turns the needle's angle into a weight, so tests can compare with planetWeight directly.
    float Reading() { return AstronomerRoomScale::Reading(g.AngleZ("Scale/Needle")); }
    void Weigh(int planet) {
        g.Click(Down(planet));
        g.Click("Scale/Pan");
        // The slowest needle turn, 330 degrees, takes 1 + 1 = 2 s, so 2.2 s lets any weighing come
        // to rest.
        g.host.Wait(2.2f);
    }
    RoomScene g;
};

TEST_F(ScaleTest, APlanetIsPickedAndUnpickedByItsOwnClick) {
    g.Click(Down(2));
    EXPECT_EQ(g.NewSounds(kTock), 1);
    // The marker takes the planet's x, here -250 + 100 * 2 = -50, and the planet rises to the
    // marker's height of 30.
    EXPECT_EQ(g.Local("Scale/Shelf/Picked"), (host::Vec3{-50, 30, 0}));
    EXPECT_FLOAT_EQ(g.Local(Down(2)).y, 30);
    g.Click(Down(4));
    EXPECT_FLOAT_EQ(g.Local("Scale/Shelf/Picked").x, 150);
    g.Click(Down(4));
    // NewSounds counts from the previous call, so these two are the clicks on planet 4: one to
    // pick, one to unpick.
    EXPECT_EQ(g.NewSounds(kTock), 2);
    EXPECT_EQ(g.Local("Scale/Shelf/Picked"), (host::Vec3{300, 30, 0}));
}

TEST_F(ScaleTest, ThePickedPlanetGoesOnThePanAndTheNeedleShowsItsWeight) {
    g.Click(Down(2));
    // Called only to discard the sound of picking, so the next count covers the pan click alone.
    g.NewSounds(kTock);
    const std::size_t log = g.LogSize();
    g.Click("Scale/Pan");
    EXPECT_EQ(g.NewSounds(kTock), 1);
    EXPECT_TRUE(g.Active(Up(2)));
    EXPECT_FALSE(g.Active(Down(2)));
    EXPECT_FLOAT_EQ(g.Local("Scale/Shelf/Picked").x, 300);
    EXPECT_EQ(g.LogSince(log), std::vector<std::string>{"1"});  // the pan's time: 8 × 0.125
    g.host.Wait(1.0f);
    EXPECT_NEAR(g.Local("Scale/Pan").y, -9.5f, 1e-3f);
    // The needle turns down from 360 towards 360 - 120 = 240, so an angle above 240.5 means it has
    // not arrived. The pan, which needs 1 s, is already down.
    EXPECT_GT(g.AngleZ("Scale/Needle"), 240.5f);  // still turning: 120 / 330 + 1 s in all
    g.host.Wait(0.4f);
    EXPECT_NEAR(g.AngleZ("Scale/Needle"), 240, 1e-3f);
    EXPECT_NEAR(Reading(), 120, 1e-3f);
}

// The pan holds one planet at a time, so placing the second sends the first back to the shelf
// within the same click.
TEST_F(ScaleTest, APickedPlanetSwapsWithTheOneOnThePanInOneClick) {
    Weigh(2);
    Weigh(3);
    EXPECT_TRUE(g.Active(Up(3)));
    EXPECT_FALSE(g.Active(Up(2)));
    EXPECT_TRUE(g.Active(Down(2)));
    EXPECT_NEAR(Reading(), 200, 1e-3f);
    // The pan's lowered height does not depend on the weight: 200 rests at the same -9.5 as 120.
    EXPECT_NEAR(g.Local("Scale/Pan").y, -9.5f, 1e-3f);
}

TEST_F(ScaleTest, ThePanWithNothingPickedTakesThePlanetOffOrJustSettles) {
    g.At("Scale/Pan")->SetLocalPosition({0, 4, -2});  // off its rest, as a stopped motion can leave it
    g.Click("Scale/Pan");
    EXPECT_EQ(g.NewSounds(kTock), 0);
    // The way from 4 to -1.5 takes 0.6875 s, so the time follows the actual distance and not the
    // usual 8 units.
    g.host.Wait(0.7f);  // 5.5 × 0.125
    EXPECT_NEAR(g.Local("Scale/Pan").y, -1.5f, 1e-3f);
    Weigh(5);
    g.NewSounds(kTock);
    g.Click("Scale/Pan");
    EXPECT_EQ(g.NewSounds(kTock), 1);
    EXPECT_TRUE(g.Active(Down(5)));
    EXPECT_FALSE(g.Active(Up(5)));
    // Planet 5 weighs 310, so the needle needs 310 / 330 + 1, about 1.94 s, to get back.
    g.host.Wait(2.0f);
    EXPECT_NEAR(g.Local("Scale/Pan").y, -1.5f, 1e-3f);
    EXPECT_NEAR(g.AngleZ("Scale/Needle"), 0, 1e-3f);  // back to the empty reading, read as 0
    EXPECT_EQ(Reading(), 0);
}

// Swaps planet 5 in for planet 0 and swaps back after 0.3 s, while both motions are under way. The
// final height and reading must be the ones planet 0 gives from rest, with no leftover offset from
// the interrupted motions.
TEST_F(ScaleTest, AClickInMidMotionStartsFromWhereThePanAndNeedleAre) {
    Weigh(0);
    g.Click(Down(5));
    g.Click("Scale/Pan");
    g.host.Wait(0.3f);
    g.Click(Down(0));  // back on before the needle has got to 310
    g.Click("Scale/Pan");
    g.host.Wait(2.5f);
    EXPECT_TRUE(g.Active(Up(0)));
    EXPECT_NEAR(Reading(), 30, 1e-3f);
    EXPECT_NEAR(g.Local("Scale/Pan").y, -9.5f, 1e-3f);
}

TEST_F(ScaleTest, AMarkerAtNoShelfPlaceCountsAsNothingPicked) {
    // 17 is not among the planetPos values, so no planet can be derived from the marker.
    g.At("Scale/Shelf/Picked")->SetLocalPosition({17, 30, 0});
    g.Click("Scale/Pan");
    g.host.Wait(1.5f);
    EXPECT_EQ(g.NewSounds(kTock), 0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.Active(Up(i))) << i;
    EXPECT_NEAR(g.Local("Scale/Pan").y, -1.5f, 1e-3f);
}

TEST(ScaleRules, TheNeedlesTurnAndTimes) {
    struct Case {
        float target, now, turn;
    };
    // The turn is target minus present angle, for example 30 - 120 = -90. A target of 360 counts
    // as 0, so from 75 the needle goes back by 75 instead of on by 285.
    const Case turns[] = {{120, 0, 120},  {30, 120, -90}, {0, 250, -250},
                          {360, 75, -75}, {200, 200, 0},  {0, 0, 0}};
    for (const Case& c : turns)
        EXPECT_EQ(AstronomerRoomScale::GetRotateZ(c.target, c.now), c.turn) << c.target;
    // The weight is 360 minus the angle, so 240 reads 120, except that angle 0 reads 0 and not
    // 360.
    EXPECT_EQ(AstronomerRoomScale::Reading(0), 0);
    EXPECT_EQ(AstronomerRoomScale::Reading(240), 120);
    EXPECT_EQ(AstronomerRoomScale::Reading(50), 310);
    EXPECT_FLOAT_EQ(AstronomerRoomScale::ReturnNeedleRotateTime(330, 1), 1);
    // The time is the size of the turn over 330, multiplied by the full time, whatever the
    // direction: 165 / 330 * 2 = 1.
    EXPECT_FLOAT_EQ(AstronomerRoomScale::ReturnNeedleRotateTime(-165, 2), 1);
    EXPECT_EQ(AstronomerRoomScale::ReturnNeedleRotateTime(0, 1), 0);  // the motion still takes 1 s
    EXPECT_EQ(AstronomerRoomScale::ReturnMoveTime(0, 1), 0);
    // A full stroke of 8 units takes the given time, and the sign only tells up from down.
    EXPECT_FLOAT_EQ(AstronomerRoomScale::ReturnMoveTime(-8, 1), 1);
    EXPECT_FLOAT_EQ(AstronomerRoomScale::ReturnMoveTime(8, 2), 2);
}

}  // namespace
