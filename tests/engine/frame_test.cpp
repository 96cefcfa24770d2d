// The frame order and pointer dispatch, as a player's pointer meets them.
#include "engine_fixture.h"
#include "support/Cases.h"

using enginetest::EngineTest;
using enginetest::Recorder;
using Events = std::vector<std::string>;

namespace {

// Plays pointer and key input into a small scene and compares the journal its Recorder components
// write, entry by entry, so both the events and their order are checked. Tests usually step a
// frame and empty the journal first, which keeps the activation and first-frame entries out of
// what they compare. Front overlaps Back and lies nearer the camera, at z 1 against 5, Elsewhere
// stands apart, and Sleeper starts inactive. The last tests leave the journal aside and check key
// states and the conversion between screen and world points.
const char* kTwoBoxes = R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "camera": {"main": true}},
    {"name": "Back", "position": [0, 0, 5], "collider": {"rect": [400, 400]},
     "components": [{"type": "Recorder"}]},
    {"name": "Front", "position": [100, 0, 1], "collider": {"rect": [200, 200]},
     "components": [{"type": "Recorder"}]},
    {"name": "Elsewhere", "position": [1500, 0, 0], "collider": {"circle": 100},
     "components": [{"type": "Recorder"}]},
    {"name": "Sleeper", "active": false, "position": [-1500, 0, 0], "collider": {"rect": [100, 100]},
     "components": [{"type": "Recorder"}]}]})";

class FrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pointer is parked outside every collider before the scene exists, so no object
        // starts out hovered and no stray enter lands in the journal.
        H().PointerTo({3000, 900});  // over nothing
        Load(kTwoBoxes);
    }
};

TEST_F(FrameTest, LoadCreatesEveryComponentAndActivatesOnlyActiveOnes) {
    Events e = TakeEvents();
    // Sleeper is created but not activated. These entries come from the load alone, as no frame
    // has run yet.
    Events expected = {"Back:created",   "Front:created",   "Elsewhere:created",  "Sleeper:created",
                       "Back:activated", "Front:activated", "Elsewhere:activated"};
    EXPECT_EQ(e, expected);
    H().Steps(1);
    Events frame1 = Take();
    // Every first-frame handler runs before any every-frame handler, rather than the two
    // alternating object by object.
    Events expected1 = {"Back:first", "Front:first", "Elsewhere:first",
                        "Back:frame", "Front:frame", "Elsewhere:frame"};
    EXPECT_EQ(frame1, expected1);
    H().Steps(1);
    Events frame2 = Take();
    Events expected2 = {"Back:frame", "Front:frame", "Elsewhere:frame"};
    EXPECT_EQ(frame2, expected2);
}

TEST_F(FrameTest, ClickInTheFrameAfterActivationFollowsTheFirstFrameHandler) {
    H().Steps(1);
    Take();
    O("Sleeper")->SetActive(true);  // as a load's restore would, between frames
    H().PressAt({-1500, 0});
    Events e = TakeEvents();
    // The activation is noted at once by SetActive; the rest comes from the frame that PressAt
    // runs. In it the first-frame handler precedes the pointer events, so a component is set up
    // before it is pressed.
    Events expected = {"Sleeper:activated", "Sleeper:first", "Sleeper:enter", "Sleeper:down", "Sleeper:drag"};
    EXPECT_EQ(e, expected);
}

struct PointerCase : support::Case {
    host::Vec2 pressAt, releaseAt;
    Events expected;
};

class PointerTable : public FrameTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerTable, RoutesEventsLikeAPlayersPointer) {
    const PointerCase& c = GetParam();
    H().PointerTo({3000, 900});  // start over nothing
    H().Steps(1);
    Take();
    H().PressAt(c.pressAt);
    // Only a release at another place gets a frame with the pointer moved and still held. From
    // Elsewhere to Front, that frame sends exit, enter and a second drag, and the release then
    // sends only an up to the object that was pressed.
    if (c.releaseAt.x != c.pressAt.x || c.releaseAt.y != c.pressAt.y) {
        H().PointerTo(c.releaseAt);
        H().Steps(1);
    }
    H().Release();
    EXPECT_EQ(TakeEvents(), c.expected) << c.name;
}

// At x 100 both boxes lie under the pointer, since Back reaches from -200 to 200 and Front from 0
// to 200; the nearer Front takes every event. A press also sends one drag in its own frame, even
// when the pointer has not moved.
INSTANTIATE_TEST_SUITE_P(
    Engine, PointerTable,
    ::testing::Values(PointerCase{"ClickComesBeforeRelease",
                                  {1500, 0},
                                  {1500, 0},
                                  {"Elsewhere:enter", "Elsewhere:down", "Elsewhere:drag", "Elsewhere:click",
                                   "Elsewhere:up"}},
                      PointerCase{"NearestOfTwoOverlappingCollidersTakesIt",
                                  {100, 0},
                                  {100, 0},
                                  {"Front:enter", "Front:down", "Front:drag", "Front:click", "Front:up"}},
                      PointerCase{"ReleaseElsewhereIsAReleaseOnlyToThePressedObject",
                                  {1500, 0},
                                  {100, 0},
                                  {"Elsewhere:enter", "Elsewhere:down", "Elsewhere:drag", "Elsewhere:exit",
                                   "Front:enter", "Elsewhere:drag", "Elsewhere:up"}},
                      PointerCase{"PressOnNothingReachesNobody", {3000, 0}, {3000, 0}, {}}),
    support::CaseName());

TEST_F(FrameTest, SwitchedOffColliderLetsTheClickThroughAndSendsLeave) {
    H().Steps(1);
    Take();
    H().PointerTo({100, 0});
    H().Steps(1);
    EXPECT_EQ(TakeEvents(), Events{"Front:enter"});
    O("Front")->SetColliderEnabled(false);
    H().Release();  // a frame with no press: only hover changes
    // The pointer has not moved, yet the next frame finds Back under it. The old object's exit
    // comes before the new one's enter.
    EXPECT_EQ(TakeEvents(), (Events{"Front:exit", "Back:enter"}));
    H().ClickAt({100, 0});
    // There is no enter here, because Back was already hovered when the click began.
    EXPECT_EQ(TakeEvents(), (Events{"Back:down", "Back:drag", "Back:click", "Back:up"}));
}

TEST_F(FrameTest, ACoverNearerTheCameraSwallowsTheClick) {
    H().Steps(1);
    host::Object* cover = W().Create("Cover");
    cover->SetLocalPosition({0, 0, -5});
    host::Collider c;
    // At z -5 this square lies between the camera at -10 and the boxes. It has no component, so it
    // handles nothing itself but still stops the click from reaching what lies behind.
    c.points = {{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}};
    cover->AddCollider(c);
    Take();
    H().ClickAt({1500, 0});
    EXPECT_EQ(TakeEvents(), Events{});
    cover->SetActive(false);
    H().ClickAt({1500, 0});
    EXPECT_EQ(TakeEvents(), (Events{"Elsewhere:enter", "Elsewhere:down", "Elsewhere:drag", "Elsewhere:click",
                                    "Elsewhere:up"}));
}

TEST_F(FrameTest, DeactivatedHoveredObjectGetsItsLeave) {
    H().PointerTo({1500, 0});
    H().Steps(1);
    Take();
    O("Elsewhere")->SetActive(false);
    H().Steps(1);
    // The exit handler runs although its object is already inactive, so a component can undo its
    // hover state.
    EXPECT_EQ(TakeEvents(), Events{"Elsewhere:exit"});
}

TEST_F(FrameTest, KeysArePressedHeldAndReleasedPerFrame) {
    H().HoldKey(host::Key::Left, true);
    EXPECT_TRUE(host::KeyPressed(host::Key::Left));
    EXPECT_TRUE(host::KeyHeld(host::Key::Left));
    H().Steps(1);
    // Pressed holds until one frame has been stepped, while held lasts until the key is let go.
    EXPECT_FALSE(host::KeyPressed(host::Key::Left));
    EXPECT_TRUE(host::KeyHeld(host::Key::Left));
    H().HoldKey(host::Key::Left, false);
    EXPECT_TRUE(host::KeyReleased(host::Key::Left));
    EXPECT_FALSE(host::KeyHeld(host::Key::Left));
}

TEST_F(FrameTest, ScreenAndWorldPointsRoundTripThroughTheMainCamera) {
    O("Main Camera")->SetLocalPosition({3840, 2160, -10});
    host::Vec2 s = W().WorldToScreen({3840 + 960, 2160 - 540, 0});
    EXPECT_FLOAT_EQ(s.x, 1440);
    EXPECT_FLOAT_EQ(s.y, 270);
    // The depth is measured from the camera: its z of -10 plus 10 gives the z of 0 expected below.
    host::Vec3 w = W().ScreenToWorld(s, 10);
    EXPECT_FLOAT_EQ(w.x, 4800);
    EXPECT_FLOAT_EQ(w.y, 1620);
    EXPECT_FLOAT_EQ(w.z, 0);
}

}  // namespace

namespace {
TEST_F(FrameTest, WorldPointsSurviveTheTripThroughThePointer) {
    O("Main Camera")->SetLocalPosition({3840, 2160, -10});
    for (host::Vec2 p :
         {host::Vec2{-80, 17}, host::Vec2{3840 + 1234.5f, 2160 - 999.25f}, host::Vec2{5000.1f, 0.3f}}) {
        H().PointerTo(p);
        H().Steps(1);
        host::Vec3 back = host::ScreenToWorld(host::PointerScreen(), 10);
        // The comparison is exact, not approximate: rounding on the way through screen coordinates
        // must not shift the world point, even for a value such as 5000.1f that a float cannot
        // hold exactly.
        EXPECT_EQ(back.x, p.x);
        EXPECT_EQ(back.y, p.y);
    }
}
}  // namespace
