// The timed transforms, frame by frame at the headless host's fixed step of 1/60 s.
#include <cmath>
#include <functional>
#include <vector>

#include "core/Curves.h"
#include "core_fixture.h"

namespace coretest {
namespace {

using game::GameManager;
using host::ObjectRef;
using host::Sequence;
using host::Vec3;

struct CurveRow {
    const char* member;
    float (*curve)(float);                                   // the curve the member uses
    std::function<Sequence(GameManager&, ObjectRef)> start;  // duration 1
    std::function<float(host::Object&)> progress;            // 0 at the start, 1 at the end
    float s25, s50, s75;
    int lag;  // 1 for MoveTowardsDirection, whose step writes the fraction from before the step
};

float MovedX(host::Object& o) {
    return (o.LocalPosition().x - 10) / 100;
}
float MovedY(host::Object& o) {
    return (o.LocalPosition().y - 20) / 100;
}
float TurnedZ(host::Object& o) {
    return o.LocalEulerAngles().z / 100;
}
float ScaledX(host::Object& o) {
    return (o.LocalScale().x - 1) / 2;
}
float Alpha(host::Object& o) {
    return o.Tint().a;
}
float Faded(host::Object& o) {
    return 1 - o.Tint().a;
}

// The curve table, at 0.25, 0.5 and 0.75, for every curve and every member that uses it.
const std::vector<CurveRow>& Table() {
    namespace c = game::curves;
    static const std::vector<CurveRow> rows = {
        {"Move", c::Linear, [](GameManager& g, ObjectRef o) { return g.Move(o, 100, 0, 1); }, MovedX, 0.25f,
         0.5f, 0.75f, 0},
        {"Move+collider", c::Linear, [](GameManager& g, ObjectRef o) { return g.Move(o, 100, 0, 1, true); },
         MovedX, 0.25f, 0.5f, 0.75f, 0},
        {"Rotate", c::Linear, [](GameManager& g, ObjectRef o) { return g.Rotate(o, 0, 0, 100, 1); }, TurnedZ,
         0.25f, 0.5f, 0.75f, 0},
        {"ScaleChange", c::Linear, [](GameManager& g, ObjectRef o) { return g.ScaleChange(o, 2, 0, 1); },
         ScaledX, 0.25f, 0.5f, 0.75f, 0},
        {"MoveTowardsDirection", c::Linear,
         [](GameManager& g, ObjectRef o) { return g.MoveTowardsDirection(o, 100, 1); }, MovedY, 0.25f, 0.5f,
         0.75f, 1},
        {"Move_SmoothStep", c::SineOut,
         [](GameManager& g, ObjectRef o) { return g.Move_SmoothStep(o, 100, 0, 1); }, MovedX, 0.3827f,
         0.7071f, 0.9239f, 0},
        {"Move_SmoothStep+collider", c::SineOut,
         [](GameManager& g, ObjectRef o) { return g.Move_SmoothStep(o, 100, 0, 1, true); }, MovedX, 0.3827f,
         0.7071f, 0.9239f, 0},
        {"ScaleChange_SmoothStep", c::SineOut,
         [](GameManager& g, ObjectRef o) { return g.ScaleChange_SmoothStep(o, 2, 0, 1); }, ScaledX, 0.3827f,
         0.7071f, 0.9239f, 0},
        {"MoveTowardsDirection_SmoothStep", c::SineOut,
         [](GameManager& g, ObjectRef o) { return g.MoveTowardsDirection_SmoothStep(o, 100, 1); }, MovedX,
         0.3827f, 0.7071f, 0.9239f, 0},
        {"Move_SpeedUp", c::CubicIn, [](GameManager& g, ObjectRef o) { return g.Move_SpeedUp(o, 100, 0, 1); },
         MovedX, 0.0156f, 0.125f, 0.4219f, 0},
        {"MoveTowardsDirection_SpeedUp", c::CubicIn,
         [](GameManager& g, ObjectRef o) { return g.MoveTowardsDirection_SpeedUp(o, 100, 1); }, MovedX,
         0.0156f, 0.125f, 0.4219f, 0},
        {"Rotate_SmoothStep", c::Blend,
         [](GameManager& g, ObjectRef o) { return g.Rotate_SmoothStep(o, 0, 0, 100, 1); }, TurnedZ, 0.1719f,
         0.4786f, 0.7901f, 0},
        {"ObjectFadeIn_SmoothStep", c::CubicInOut,
         [](GameManager& g, ObjectRef o) { return g.ObjectFadeIn_SmoothStep(o, 1, false); }, Alpha, 0.1562f,
         0.5f, 0.8438f, 0},
        {"ObjectFadeOut_SmoothStep", c::CubicInOut,
         [](GameManager& g, ObjectRef o) { return g.ObjectFadeOut_SmoothStep(o, 1); }, Faded, 0.1562f, 0.5f,
         0.8438f, 0},
        {"ObjectFadeIn", c::Linear, [](GameManager& g, ObjectRef o) { return g.ObjectFadeIn(o, 1); }, Alpha,
         0.25f, 0.5f, 0.75f, 0},
        {"ObjectFadeOut", c::Linear, [](GameManager& g, ObjectRef o) { return g.ObjectFadeOut(o, 1); }, Faded,
         0.25f, 0.5f, 0.75f, 0},
        {"ObjectFadeIn_ControlAlpa", c::Linear,
         [](GameManager& g, ObjectRef o) { return g.ObjectFadeIn_ControlAlpa(o, 0.5f, 1); },
         [](host::Object& o) { return o.Tint().a / 0.5f; }, 0.25f, 0.5f, 0.75f, 0},
    };
    return rows;
}

TEST(Curves, TableValues) {
    for (const auto& row : Table()) {
        SCOPED_TRACE(row.member);
        EXPECT_NEAR(row.curve(0.25f), row.s25, 1e-4f);
        EXPECT_NEAR(row.curve(0.5f), row.s50, 1e-4f);
        EXPECT_NEAR(row.curve(0.75f), row.s75, 1e-4f);
        EXPECT_EQ(row.curve(0), 0.0f);
        EXPECT_EQ(host::Clamp01(row.curve(1)), 1.0f);
    }
    EXPECT_EQ(game::curves::CubicInOut(1.5f), 1.0f);  // 1 for t > 1
}

class TimedTransforms : public CoreTest {
protected:
    host::Object* box() { return O("Box"); }
    void ResetBox() {
        box()->SetLocalPosition({10, 20, 5});
        box()->SetLocalEulerAngles({0, 0, 0});
        box()->SetLocalScale({1, 1, 1});
        box()->SetTint({1, 1, 1, 1});
        box()->SetColliderEnabled(true);
    }
};

TEST_F(TimedTransforms, EveryMemberFollowsItsCurve) {
    for (const auto& row : Table()) {
        SCOPED_TRACE(row.member);
        ResetBox();
        host::SequenceHandle h = Run(row.start(*gm, box()));
        Frames(15 - 1 + row.lag);  // the first step ran at once: t = 15/60
        EXPECT_NEAR(row.progress(*box()), row.s25, 1e-3f);
        Frames(15);
        EXPECT_NEAR(row.progress(*box()), row.s50, 1e-3f);
        Frames(15);
        EXPECT_NEAR(row.progress(*box()), row.s75, 1e-3f);
        FramesUntilEnded(h);
        // Interpolations end exactly; the linear fades' last alpha is not clamped and may lie up to
        // one frame past the end (a sum of 60 frame times of 1/60 s falls just short of 1 s).
        EXPECT_NEAR(row.progress(*box()), 1.0f,
                    row.curve == game::curves::Linear ? 1.0f / 60 + 1e-4f : 1e-5f);
        EXPECT_TRUE(box()->ColliderEnabled());
    }
}

TEST_F(TimedTransforms, MoveEndsExactlyAndItsSequenceOneFrameLater) {
    host::SequenceHandle h = Run(gm->Move(box(), 100, 0, 1, true));
    EXPECT_FALSE(box()->ColliderEnabled());
    int frames = 0;
    while (!(box()->LocalPosition() == Vec3{110, 20, 5}) && frames < 100) {
        ASSERT_TRUE(h.IsRunning());
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(box()->LocalPosition(), (Vec3{110, 20, 5}));  // exactly
    EXPECT_GE(frames, 59);                                  // about one second
    EXPECT_LE(frames, 60);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FALSE(box()->ColliderEnabled());  // switched on again only when the Sequence ends
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(box()->ColliderEnabled());
    EXPECT_EQ(box()->LocalPosition(), (Vec3{110, 20, 5}));
}

TEST_F(TimedTransforms, OffsetsAreRelativeToWhereTheObjectIsAtTheStart) {
    box()->SetLocalPosition({-3, 7, 2});
    host::SequenceHandle h = Run(gm->Move_SpeedUp(box(), 4, -8, 0.5f));
    FramesUntilEnded(h);
    EXPECT_EQ(box()->LocalPosition(), (Vec3{1, -1, 2}));
    h = Run(gm->ScaleChange(box(), 0.5f, 1, 0.25f));
    FramesUntilEnded(h);
    EXPECT_EQ(box()->LocalScale(), (Vec3{1.5f, 2, 1}));
    h = Run(gm->Rotate(box(), 0, 0, -90, 0.25f));
    FramesUntilEnded(h);
    EXPECT_EQ(box()->LocalEulerAngles(), (Vec3{0, 0, 270}));
}

TEST_F(TimedTransforms, ZeroDurations) {
    // Move with duration 0: nothing moves and the Sequence ends at once.
    host::SequenceHandle h = Run(gm->Move(box(), 100, 0, 0));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(box()->LocalPosition(), (Vec3{10, 20, 5}));
    // With colliderOff: switched off and straight on again.
    h = Run(gm->Move(box(), 100, 0, 0, true));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(box()->ColliderEnabled());

    // MoveTowardsDirection_SpeedUp with distance 50 and duration 0: placed along its right axis at once.
    h = Run(gm->MoveTowardsDirection_SpeedUp(box(), 50, 0));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(box()->LocalPosition(), (Vec3{60, 20, 5}));
    box()->SetLocalPosition({10, 20, 5});
    box()->SetLocalEulerAngles({0, 0, 90});  // heading up: the right axis points along +y
    h = Run(gm->MoveTowardsDirection_SpeedUp(box(), 50, 0));
    EXPECT_NEAR(box()->LocalPosition().x, 10, 1e-4f);
    EXPECT_NEAR(box()->LocalPosition().y, 70, 1e-4f);
    EXPECT_EQ(box()->LocalPosition().z, 5);

    // ObjectFadeIn with duration 0 leaves the object fully transparent.
    h = Run(gm->ObjectFadeIn(box(), 0));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(box()->Tint(), (host::Color{1, 1, 1, 0}));
    // ObjectFadeIn_SmoothStep with duration 0 makes it fully opaque in one step.
    box()->SetTint({1, 0, 0, 0});
    h = Run(gm->ObjectFadeIn_SmoothStep(box(), 0, false));
    EXPECT_EQ(box()->Tint(), (host::Color{1, 0, 0, 1}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TimedTransforms, MoveTowardsDirectionStartsInPlaceAndFollowsItsHeading) {
    box()->SetLocalEulerAngles({0, 0, 90});  // up axis turned to -x
    host::SequenceHandle h = Run(gm->MoveTowardsDirection(box(), 100, 1));
    EXPECT_EQ(box()->LocalPosition(), (Vec3{10, 20, 5}));  // its first step leaves it at start
    FramesUntilEnded(h);
    EXPECT_NEAR(box()->LocalPosition().x, -90, 1e-3f);
    EXPECT_NEAR(box()->LocalPosition().y, 20, 1e-3f);
}

TEST_F(TimedTransforms, SmoothFadesKeepTheColourLinearFadesForceWhite) {
    box()->SetTint({1, 0, 0, 0.5f});
    host::SequenceHandle h = Run(gm->ObjectFadeOut_SmoothStep(box(), 0.5f));
    EXPECT_NEAR(box()->Tint().a, 0.5f, 0.01f);  // fades from that alpha
    EXPECT_EQ(box()->Tint().g, 0);
    FramesUntilEnded(h);
    EXPECT_EQ(box()->Tint(), (host::Color{1, 0, 0, 0}));  // stays red, ends exactly at 0

    box()->SetTint({1, 0, 0, 0.5f});
    h = Run(gm->ObjectFadeOut(box(), 0.5f));
    EXPECT_EQ(box()->Tint().g, 1);  // first turned opaque white
    EXPECT_GT(box()->Tint().a, 0.9f);
    FramesUntilEnded(h);
    EXPECT_LE(box()->Tint().a, 0.0f + 1e-6f);
}

TEST_F(TimedTransforms, SmoothFadeInSwitchesOnlyItsOwnCollider) {
    O("Fade")->SetColliderEnabled(true);
    host::SequenceHandle h = Run(gm->ObjectFadeIn_SmoothStep(box(), 0.5f, true));
    EXPECT_FALSE(box()->ColliderEnabled());
    EXPECT_TRUE(O("Fade")->ColliderEnabled());
    Frames(20);
    EXPECT_FALSE(box()->ColliderEnabled());
    FramesUntilEnded(h);
    EXPECT_TRUE(box()->ColliderEnabled());
    EXPECT_EQ(box()->Tint().a, 1.0f);
}

TEST_F(TimedTransforms, LinearFadeInOvershootsUnclamped) {
    host::SequenceHandle h = Run(gm->ObjectFadeIn(box(), 0.1f));
    float last = 0;
    while (h.IsRunning()) {
        last = box()->Tint().a;
        Frames(1);
    }
    EXPECT_GE(last, 1.0f);
    EXPECT_LT(last, 1.0f + 1.0f / 6.0f + 1e-4f);  // at most one frame (1/60 of 0.1 s) past
}

TEST_F(TimedTransforms, TwoMovesOnOneObjectDoNotAddUp) {
    host::SequenceHandle a = Run(gm->Move(box(), 100, 0, 1));
    const float xAfterFirstStep = box()->LocalPosition().x;
    host::SequenceHandle b = Run(gm->Move(box(), 0, 100, 1));
    FramesUntilEnded(a);
    FramesUntilEnded(b);
    Vec3 p = box()->LocalPosition();
    EXPECT_FALSE(p.x == 110 && p.y == 120);  // never reaches (100, 100) from its start
    // The member stepped later in each frame decides both coordinates.
    EXPECT_EQ(p.x, xAfterFirstStep);
    EXPECT_EQ(p.y, 120);
    EXPECT_EQ(p.z, 5);
}

TEST_F(TimedTransforms, StartShakeRunsWholeCyclesAndEndsAtRest) {
    host.world().Seed(7);
    host::SequenceHandle h = Run(gm->StartShake(box(), 10, 10, 0.1f, 0.5f));
    Vec3 p = box()->LocalPosition();
    EXPECT_FALSE(p == (Vec3{10, 20, 5}));
    EXPECT_LE(std::fabs(p.x - 10), 10);
    EXPECT_LE(std::fabs(p.y - 20), 10);
    EXPECT_EQ(p.z, 5);
    // Three cycles of 0.2 s: 0.6 s, 36 frames.
    int frames = FramesUntilEnded(h);
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(box()->LocalPosition(), (Vec3{10, 20, 5}));
}

TEST_F(TimedTransforms, EndlessShakeRunsUntilStopped) {
    host::SequenceHandle h = Run(gm->Start(box(), 5, 5, 0.05f));
    Frames(600);
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TimedTransforms, RotateChangeSpeedRamp) {
    // startSpeed 1, targetSpeed 0, changeTime 2, beforeTime 1, afterTime 0, counter-clockwise.
    host::SequenceHandle h = Run(gm->RotateChangeSpeed(box(), 1, 0, 2, 1, 0, false));
    std::vector<float> steps;  // degrees turned in each step
    float prev = 0;
    auto record = [&] {
        float z = box()->LocalEulerAngles().z;
        float d = std::fmod(z - prev + 540.0f, 360.0f) - 180.0f;
        steps.push_back(d);
        prev = z;
    };
    record();
    while (h.IsRunning() && steps.size() < 400) {
        Frames(1);
        record();
    }
    ASSERT_FALSE(h.IsRunning());
    // 1 s at 360 degrees per second (6 per frame), counter-clockwise.
    for (int i = 0; i < 60; ++i) EXPECT_NEAR(steps[static_cast<std::size_t>(i)], 6.0f, 1e-3f) << i;
    // Then slows linearly to a standstill over 2 s: half-way, half the speed.
    EXPECT_NEAR(steps[120], 3.0f, 0.1f);
    EXPECT_LT(steps[178], 0.2f);
    float total = 0;
    for (float d : steps) total += d;
    EXPECT_NEAR(total, 720.0f, 4.0f);  // 360 in the first second, 360 over the ramp
    EXPECT_NEAR(static_cast<float>(steps.size()), 181.0f, 2.0f);  // ends after about 3 s

    // Clockwise when rotateRight.
    box()->SetLocalEulerAngles({0, 0, 0});
    h = Run(gm->RotateChangeSpeed(box(), 0.25f, 0.25f, 0, 0, 1, true));
    Frames(30);
    EXPECT_NEAR(box()->LocalEulerAngles().z, 360.0f - 31 * 1.5f, 1e-2f);
    FramesUntilEnded(h);
}

TEST_F(TimedTransforms, TextFadesForceTheLabelWhite) {
    host::Object* label = O("UI/Middle");
    label->GetText()->color = {1, 0, 0, 0.3f};
    host::SequenceHandle h = Run(gm->TextFadeIn(label, 0.5f));
    EXPECT_EQ(label->GetText()->color.g, 1);
    FramesUntilEnded(h);
    EXPECT_GE(label->GetText()->color.a, 1.0f);
    h = Run(gm->TextFadeOut(label, 0.5f));
    FramesUntilEnded(h);
    EXPECT_LE(label->GetText()->color.a, 1e-6f);
}

TEST_F(TimedTransforms, AMemberWhoseObjectGoesAwayEndsQuietly) {
    host::SequenceHandle h = Run(gm->Move(box(), 100, 0, 1, true));
    Frames(10);
    Vec3 p = box()->LocalPosition();
    box()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(box()->LocalPosition(), p);
    EXPECT_FALSE(box()->ColliderEnabled());  // a member stopped early leaves its collider off

    box()->SetActive(true);
    h = Run(gm->ObjectFadeIn(box(), 1));
    Frames(5);
    host::Destroy(box());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
}  // namespace coretest
