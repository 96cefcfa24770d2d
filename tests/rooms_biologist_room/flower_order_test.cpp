// The flower plant's order: pink, red, purple, yellow, purple; the bob of every click.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "biologist_scene.h"
#include "rooms/biologist_room/FlowerOrder.h"

namespace {

using biotest::Box;
using biotest::FramesOf;
using biotest::RoomScene;

// Builds a plant with four coloured flowers and checks the order puzzle as well as the movement
// that each click sets off. The flowers are given the same five marker objects, so progress made
// on one is seen by the others. Play clicks and waits out each bob, while the property test calls
// ClearCheck directly and compares the scene with a small model after every move. Solving the
// order hides Red Flower and shows Coffee Cherry.
constexpr float kRotateTime = 0.1f;

// The colour is also the name of the JSON flag set to true, so it has to be one the component
// reads. The rotateTime written here must agree with kRotateTime, from which the waits are
// computed.
std::string Flower(const std::string& colour, int x) {
    return R"({"name": "Flower )" + colour + R"(", )" + Box(x, 0) +
           R"(, "components": [{"type": "BiologistRoomFlower", ")" + colour +
           R"(": true, "rotateZ": 10, "scaleXY": 0.2, "rotateTime": 0.1,
             "flowerOrderChecks": ["Plant/Checks/M0", "Plant/Checks/M1", "Plant/Checks/M2",
                                   "Plant/Checks/M3", "Plant/Checks/M4"],
             "redFlower": "Plant/Red Flower", "luwakCherry": "Plant/Coffee Cherry"}]})";
}

// All markers start inactive, which is step 0. The flowers stand 400 apart and are 100 wide, so
// their click areas do not overlap.
std::string Plant() {
    std::string checks;
    for (int i = 0; i < 5; ++i)
        checks +=
            std::string(i ? ", " : "") + R"({"name": "M)" + std::to_string(i) + R"(", "active": false})";
    return R"({"name": "Plant", "children": [
      {"name": "Checks", "children": [)" +
           checks + R"(]},
      {"name": "Red Flower", "position": [0, 300, -1], "sprite": {"shape": "rect"}},
      {"name": "Coffee Cherry", "active": false, "position": [0, 300, -2], "sprite": {"shape": "rect"}}, )" +
           Flower("pink", -600) + ", " + Flower("red", -200) + ", " + Flower("purple", 200) + ", " +
           Flower("yellow", 600) + "]}";
}

// Clicks the flowers named in `order` (space-separated colours), each after the last bob ended.
void Play(RoomScene& g, const std::string& order) {
    std::istringstream in(order);
    for (std::string colour; in >> colour;) {
        g.Click("Plant/Flower " + colour);
        // The collider is off for the whole bob, 0.1 s out and 0.1 s back, and a click before its
        // end would be lost. That makes 12 frames, plus one to spare.
        g.Steps(FramesOf(2 * kRotateTime) + 1);
    }
}

std::string Markers(RoomScene& g) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += g.Active("Plant/Checks/M" + std::to_string(i)) ? '1' : '0';
    return s;
}

TEST(BiologistRoomFlower, TheOrderAdvancesClearsAndRestarts) {
    struct Case {
        const char* order;
        const char* markers;  // m0..m4 afterwards
        bool solved;
    };
    // The fifth marker stays off even on success, so the last case has the same markers as a
    // solved plant and only Red Flower and Coffee Cherry tell them apart. A second purple straight
    // after the first clears, because yellow is due there.
    const Case cases[] = {
        {"pink red purple yellow purple", "11110", true},
        {"pink pink red purple yellow purple", "11110", true},
        {"pink red purple pink red purple yellow purple", "11110", true},  // pink midway: step 1 again
        {"pink red purple pink", "10000", false},
        {"pink red red", "00000", false},  // red twice clears
        {"pink purple", "00000", false},
        {"pink red yellow", "00000", false},
        {"pink red purple purple", "00000", false},
        {"pink red purple yellow yellow", "00000", false},
        {"red purple yellow purple", "00000", false},  // without pink nothing starts
        {"pink red purple yellow", "11110", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        RoomScene g;
        ASSERT_TRUE(g.Start(Plant()));
        Play(g, c.order);
        EXPECT_EQ(Markers(g), c.markers);
        EXPECT_EQ(g.Active("Plant/Red Flower"), !c.solved);
        EXPECT_EQ(g.Active("Plant/Coffee Cherry"), c.solved);
    }
}

TEST(BiologistRoomFlower, AfterSuccessClicksBobButChangeNothing) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Plant()));
    Play(g, "pink red purple yellow purple");
    const int bobs = g.Sounds(34);
    EXPECT_EQ(bobs, 5);
    // On an unsolved plant this pink would set the markers back to 10000. The bob sound still
    // plays once per click, which makes 7 in all.
    Play(g, "pink red");
    EXPECT_EQ(g.Sounds(34), bobs + 2);
    EXPECT_EQ(Markers(g), "11110");
    EXPECT_FALSE(g.Active("Plant/Red Flower"));
    EXPECT_TRUE(g.Active("Plant/Coffee Cherry"));
}

TEST(BiologistRoomFlower, TheBobTurnsAndGrowsThenReturnsWithTheColliderOffMeanwhile) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Plant()));
    const host::Vec3 scale0 = g.At("Plant/Flower red")->LocalScale();
    g.Click("Plant/Flower red");
    EXPECT_FALSE(g.ColliderOn("Plant/Flower red"));
    EXPECT_EQ(g.Sounds(34), 1);
    // At rotateTime the turn and the growth are at their full values (within a frame's share).
    g.Steps(FramesOf(kRotateTime));
    // The tolerances are just over the share of one of the six frames: 10 / 6 is about 1.7
    // degrees, and 0.2 / 6 is about 0.033 in scale.
    EXPECT_NEAR(g.At("Plant/Flower red")->LocalEulerAngles().z, 10.0f, 2.0f);
    EXPECT_NEAR(g.At("Plant/Flower red")->LocalScale().x, scale0.x + 0.2f, 0.04f);
    EXPECT_NEAR(g.At("Plant/Flower red")->LocalScale().y, scale0.y + 0.2f, 0.04f);
    EXPECT_FALSE(g.ColliderOn("Plant/Flower red"));
    // Makes 13 frames in all, one past the whole bob. Angle and scale must be back where they
    // began, or repeated clicks would add up.
    g.Steps(FramesOf(kRotateTime) + 1);
    EXPECT_NEAR(g.At("Plant/Flower red")->LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(g.At("Plant/Flower red")->LocalScale().x, scale0.x, 1e-3f);
    EXPECT_TRUE(g.ColliderOn("Plant/Flower red"));
}

// Random colours against the model: the step count s (markers 0..s-1 active) advances on the
// colour the order asks next, pink sets it to 1, anything else clears it; once solved nothing
// changes.
RC_GTEST_PROP(BiologistRoomFlowerProperty, AnySequenceOfColoursFollowsTheModel, ()) {
    const char* colours[] = {"pink", "red", "purple", "yellow"};
    // Purple stands at steps 2 and 4, so the step and not the colour alone decides whether it is
    // right.
    const int order[] = {0, 1, 2, 3, 2};  // indices into colours
    // 0 to 3: the colour the model expects next; 4 to 7: colour 0 to 3, right or wrong.
    const auto count = *rc::gen::inRange<std::size_t>(0, 16);
    // inRange leaves out its upper bound, so there are 0 to 15 moves with values 0 to 7. Four of
    // the eight values give the wanted colour outright and one more happens to match it, so a move
    // advances with odds of 5 in 8 instead of 1 in 4, and solved plants come up far more often.
    const auto moves = *rc::gen::container<std::vector<int>>(count, rc::gen::inRange(0, 8));
    RoomScene g;
    RC_ASSERT(g.Start(Plant()));
    int step = 0;
    bool solved = false;
    for (const int move : moves) {
        // At step 3, move 1 gives yellow, the colour due, and move 5 gives red. Once solved no
        // colour is due, so the low moves give pink, which would restart an unsolved plant.
        const int colour = move < 4 ? order[solved ? 0 : step] : move - 4;
        auto* flower = static_cast<game::BiologistRoomFlower*>(
            g.At(std::string("Plant/Flower ") + colours[colour])->FindComponent("BiologistRoomFlower"));
        RC_ASSERT(flower != nullptr);
        // Leaves out the click and its bob, so no frames have to run between moves.
        flower->ClearCheck();
        if (!solved) {
            // The last purple solves without raising step, which stays at 4. That matches the four
            // lit markers and keeps order[step] within its five entries.
            if (colour == order[step] && step == 4)
                solved = true;
            else if (colour == order[step])
                ++step;
            else
                step = colour == 0 ? 1 : 0;
        }
        const std::string expected = std::string(static_cast<std::size_t>(step), '1') +
                                     std::string(static_cast<std::size_t>(5 - step), '0');
        RC_ASSERT(Markers(g) == expected);
        RC_ASSERT(g.Active("Plant/Red Flower") == !solved);
        RC_ASSERT(g.Active("Plant/Coffee Cherry") == solved);
    }
}

}  // namespace
