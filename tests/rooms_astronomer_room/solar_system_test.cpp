// The solar system model: arms that follow the pointer round the pivot (planets kept upright) only
// while the earth shows and the eye does not, the check on release with its tolerance, the needle
// gate and one success only, the arms' load angles, a player copying the scale's readings, and the
// spin scene's times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rooms/astronomer_room/PlanetScale.h"
#include "rooms/astronomer_room/SolarSystem.h"
#include "rooms_astronomer_room/room_scene.h"

namespace {

using astroscene::RoomScene;
using game::SolarSystemClearCheck;
using game::SolarSystemDragRotate;

// Builds a small orrery scene from JSON, moves its arms and reads back angles, sounds and active
// flags. SolarObjects writes the scene and SolarTest starts it with the needle active; DragArm
// then works through the pointer, while SetArms writes the angles directly. The check runs on a
// release, so a test that sets angles directly must also click an arm or call Solved(). NewSounds
// counts what has played since it was last asked, so the order of the sound checks matters.
constexpr int kChime = 67;
// Used for the collider offset, the planet's position and the drag targets alike. Whole numbers
// are needed, because SolarObjects casts them to int for the JSON.
constexpr float kRadius[6] = {90, 140, 240, 290, 340, 390};
constexpr float kReadings[6] = {30, 75, 120, 200, 250, 310};  // the scale's planet weights
// Each is 360 less the reading at the same index: 30 gives 330, 310 gives 50. The fixture's
// answerZ repeats these numbers as text and has to change with them.
constexpr float kAnswers[6] = {330, 285, 240, 160, 110, 50};

std::string Arm(int i) {
    return "Solar/Arm " + std::to_string(i);
}

// The arm paths are joined first because every arm's check receives all six, so a release of any
// arm can judge the whole model. Collider offset and Planet child share (0, r), so a press on the
// planet hits its arm.
std::string SolarObjects(bool needleFitted) {
    std::string arms, armList;
    for (int i = 0; i < 6; ++i) armList += std::string(i ? ", \"" : "\"") + Arm(i) + "\"";
    for (int i = 0; i < 6; ++i) {
        const std::string r = std::to_string(static_cast<int>(kRadius[i]));
        arms += R"(, {"name": "Arm )" + std::to_string(i) +
                R"(", "collider": {"circle": 35, "offset": [0, )" + r +
                R"(]}, "components": [
          {"type": "SolarSystemDragRotate", "rotateObject": "Solar/Arm )" +
                std::to_string(i) +
                R"(/Planet", "correction": 0, "earth": "Solar/Earth", "eyeBall": "Solar/Eye"},
          {"type": "SolarSystemClearCheck", "scaleNeedle": "Needle", "planet": [)" +
                armList + R"(], "answerZ": [330, 285, 240, 160, 110, 50], "delayTime": 0.3, "gap": 6,
           "earthModel": "Solar/Spin", "earth": "Solar/Earth"}],
          "children": [{"name": "Planet", "position": [0, )" +
                r + R"(, 0], "sprite": {"shape": "ellipse", "size": [50, 50]}}]})";
    }
    return std::string(R"({"name": "Needle", "active": )") + (needleFitted ? "true" : "false") + R"(},
      {"name": "Solar", "children": [
        {"name": "Earth", "position": [0, 190, 0], "sprite": {"shape": "ellipse"}},
        {"name": "Eye", "active": false, "sprite": {"shape": "ellipse"}},
        {"name": "Orrery", "components": [{"type": "SolarSystemLoadPlanetSort", "planets": [)" +
           armList + R"(], "planetZ": [10, 20, 30, 40, 50, 60]}]},
        {"name": "Spin", "active": false, "position": [0, 190, 0], "components": [
          {"type": "EarthModel", "earth": "Solar/Spin/Globe", "earthModel": "Solar/Spin/Ring", "eye": "Solar/Spin/Eye",
           "startSpeed": 0.2, "targetSpeed": 3, "changeTime": 2, "beforeTime": 0.5, "afterTime": 1.5}],
         "children": [{"name": "Globe", "sprite": {"shape": "ellipse"}}, {"name": "Ring", "sprite": {"shape": "ellipse"}},
                      {"name": "Eye", "active": false, "sprite": {"shape": "ellipse"}, "collider": {"circle": 40}}]})" +
           arms + "]}";
}

// The point at `radius` from the pivot in the direction a needle at local z angle `z` points.
host::Vec2 Towards(float z, float radius) {
    // 57.29578 is degrees per radian. Angles grow counter-clockwise from straight up, hence the
    // minus on x: z 90 at radius 290 gives (-290, 0).
    const float rad = z / 57.29578f;
    return {-std::sin(rad) * radius, std::cos(rad) * radius};
}

class SolarTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Start(SolarObjects(true))); }
    host::Vec2 PlanetAt(int i) {
        const host::Vec3 p = g.At(Arm(i) + "/Planet")->Position();
        return {p.x, p.y};
    }
    // Drags arm `i` by its planet to `to` (world) and lets go.
    void DragArm(int i, host::Vec2 to) {
        // Read afresh, since the load angles and earlier drags have moved the planet. DragFrom
        // takes the distance to go, not the target.
        const host::Vec2 from = PlanetAt(i);
        g.host.DragFrom(from, {to.x - from.x, to.y - from.y}, 0.2f);
    }
    void SetArms(const float (&z)[6]) {
        for (int i = 0; i < 6; ++i) g.At(Arm(i))->SetLocalEulerAngles({0, 0, z[i]});
    }
    RoomScene g;
};

TEST(SolarRules, ThePointerAngleIsCountedCounterClockwiseFromStraightUp) {
    struct Case {
        host::Vec2 pointer;
        float angle;
    };
    // The angle is not brought into 0 to 360: pointing right gives -90, not 270, and straight down
    // gives -180, not 180.
    const Case cases[] = {
        {{0, 100}, 0}, {{-100, 0}, 90}, {{100, 0}, -90}, {{0, -100}, -180}, {{-50, 50}, 45}};
    for (const Case& c : cases)
        EXPECT_NEAR(SolarSystemDragRotate::PointerAngle({0, 0}, c.pointer), c.angle, 1e-3f) << c.angle;
    EXPECT_NEAR(SolarSystemDragRotate::PointerAngle({30, 40}, {30, 90}), 0, 1e-3f);  // from the pivot
}

TEST_F(SolarTest, TheArmsStartAtTheirLoadAngles) {
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(g.AngleZ(Arm(i)), 10.0f * static_cast<float>(i + 1));
}

TEST_F(SolarTest, AnArmFollowsThePointerAndKeepsItsPlanetUpright) {
    DragArm(3, {-290, 0});
    EXPECT_NEAR(g.AngleZ(Arm(3)), 90, 1e-2f);
    // Local 270 equals -90, which cancels the arm's 90 and leaves the planet at 0 in the world.
    EXPECT_NEAR(g.AngleZ(Arm(3) + "/Planet"), 270, 1e-2f);
    EXPECT_NEAR(g.At(Arm(3) + "/Planet")->EulerAngles().z, 0, 1e-2f);
    const host::Vec2 planet = PlanetAt(3);
    EXPECT_NEAR(planet.x, -290, 0.1f);
    EXPECT_NEAR(planet.y, 0, 0.1f);
    EXPECT_FLOAT_EQ(g.AngleZ(Arm(2)), 30);  // only the dragged arm turns
}

TEST_F(SolarTest, NoArmTurnsWithoutTheEarthOrWithTheEye) {
    for (const char* blocker : {"earth", "eye"}) {
        // Both objects are set on each pass, so the second pass brings the earth back and leaves
        // the eye as the sole blocker.
        g.At("Solar/Earth")->SetActive(std::string(blocker) != "earth");
        g.At("Solar/Eye")->SetActive(std::string(blocker) == "eye");
        // An accepted drag would turn the arm to 90, so staying at the load angle of 10 shows that
        // it was ignored.
        DragArm(0, {-90, 0});
        EXPECT_FLOAT_EQ(g.AngleZ(Arm(0)), 10) << blocker;
    }
}

TEST_F(SolarTest, ArmsCopiedFromTheNeedlesReadingsSolveTheModel) {
    // Until the sixth arm is placed the model cannot count as solved, because no load angle lies
    // within 6 of its answer. Arm 5 comes closest, with 60 against 50.
    for (int i = 0; i < 6; ++i) {
        // Where the scale's needle pointed for planet i, at this arm's radius.
        DragArm(i, Towards(360 - kReadings[i], kRadius[i]));
        EXPECT_NEAR(g.AngleZ(Arm(i)), kAnswers[i], 0.01f) << i;
    }
    EXPECT_EQ(g.NewSounds(kChime), 0);
    g.host.Wait(0.25f);
    EXPECT_EQ(g.NewSounds(kChime), 1);
    EXPECT_FALSE(g.Active("Solar/Earth"));
    EXPECT_TRUE(g.Active("Solar/Spin"));
    DragArm(0, {-90, 0});  // the earth is gone: nothing turns, nothing is checked again
    g.host.Wait(0.5f);
    EXPECT_NEAR(g.AngleZ(Arm(0)), 330, 0.01f);
    EXPECT_EQ(g.NewSounds(kChime), 0);
}

TEST_F(SolarTest, EachArmCountsWithinItsGapBoundsIncluded) {
    struct Case {
        float offset;
        bool solved;
    };
    const Case cases[] = {{0, true}, {6, true}, {-6, true}, {6.5f, false}, {-6.5f, false}, {180, false}};
    // Arm 0's component holds the same six planets as the others, so one check is enough. Calling
    // Solved() directly leaves out the delay, and one scene serves all the combinations.
    auto* check = g.At(Arm(0))->Get<SolarSystemClearCheck>();
    for (int arm = 0; arm < 6; ++arm)
        for (const Case& c : cases) {
            float z[6];
            for (int i = 0; i < 6; ++i) z[i] = kAnswers[i];
            // One arm is off at a time, so the other five cannot cause a failure. For arm 0, 336
            // still counts and 336.5 does not.
            z[arm] += c.offset;
            SetArms(z);
            EXPECT_EQ(check->Solved(), c.solved) << arm << " " << c.offset;
        }
}

TEST_F(SolarTest, TwoReleasesInsideTheWaitCompleteTheModelOnce) {
    SetArms(kAnswers);
    g.Click(Arm(2));
    g.Click(Arm(4));
    // Longer than the 0.3 s delayTime, so a second success from the second click would be heard as
    // a second chime.
    g.host.Wait(0.4f);
    EXPECT_EQ(g.NewSounds(kChime), 1);
    EXPECT_TRUE(g.Active("Solar/Spin"));
}

TEST(SolarNeedle, WithoutTheScalesNeedleTheRightArmsDoNothing) {
    // Not a SolarTest case, because that fixture's SetUp starts the scene with the needle active.
    RoomScene g;
    ASSERT_TRUE(g.Start(SolarObjects(false)));
    for (int i = 0; i < 6; ++i) g.At(Arm(i))->SetLocalEulerAngles({0, 0, kAnswers[i]});
    g.Click(Arm(1));
    g.host.Wait(0.5f);
    EXPECT_EQ(g.NewSounds(kChime), 0);
    EXPECT_TRUE(g.Active("Solar/Earth"));
    EXPECT_FALSE(g.Active("Solar/Spin"));
}

TEST_F(SolarTest, TheSpinShowsTheEyeAtTwoAndAHalfAndEndsAtSix) {
    // The spin's times run from this activation. The eye enters at 0.5 + 2 = 2.5 s and the end
    // comes at 6 s; the waits below stop shortly before and after each.
    g.At("Solar/Spin")->SetActive(true);
    g.host.Steps(1);
    g.host.Wait(0.9f);
    EXPECT_LT(g.AngleZ("Solar/Spin/Globe"), 359.0f);  // clockwise
    EXPECT_GT(g.AngleZ("Solar/Spin/Ring"), 1.0f);     // counter-clockwise
    g.host.Wait(1.5f);
    EXPECT_FALSE(g.Active("Solar/Spin/Eye"));
    g.host.Wait(0.2f);
    EXPECT_TRUE(g.Active("Solar/Spin/Eye"));
    EXPECT_FALSE(g.ColliderOn("Solar/Spin/Eye"));
    EXPECT_LT(g.At("Solar/Spin/Eye")->Tint().a, 1.0f);
    g.host.Wait(3.25f);  // 5.9 s
    EXPECT_TRUE(g.Active("Solar/Spin/Globe"));
    g.host.Wait(0.2f);
    EXPECT_FALSE(g.Active("Solar/Spin/Globe"));
    EXPECT_FALSE(g.Active("Solar/Spin/Ring"));
    EXPECT_TRUE(g.ColliderOn("Solar/Spin/Eye"));
    EXPECT_GE(g.At("Solar/Spin/Eye")->Tint().a, 1.0f);  // the fade's last frame may pass 1
    const float eye = g.AngleZ("Solar/Spin/Eye");
    // From the eye's entry, 1.5 s at 3 turns a second make 4.5 turns, and 2 s of slowing from 3 to
    // 0.2 average 1.6 and add 3.2. Those 7.7 turns are 2772 degrees, and -2772 + 8 * 360 = 108.
    EXPECT_NEAR(eye, 108, 10);  // 7.7 turns clockwise, less the frames' rounding of the slow-down
    g.host.Wait(1);
    // Compared exactly, so even a slow drift after the end would fail.
    EXPECT_EQ(g.AngleZ("Solar/Spin/Eye"), eye);
}

}  // namespace
