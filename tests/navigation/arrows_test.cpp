// The side, top and scroll arrows, played with the clicks, presses and keys a player would use.
#include "navigation_fixture.h"

namespace navtest {
namespace {

constexpr int kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kScrollLeft = 4, kScrollRight = 5;

class SideArrowTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        gm->ScreenArrowMiddle();
    }
};

TEST_F(SideArrowTest, APressReleasedElsewhereDriftsAndGlidesBack) {
    CameraAt(3840);
    PressArrow(kLeft);
    Seconds(0.5f);
    EXPECT_LT(CameraX(), 3840.0f);
    EXPECT_GT(CameraX(), 3740.0f);
    Seconds(0.6f);
    EXPECT_NEAR(CameraX(), 3740.0f, 0.01f);
    host.PointerTo({0, 0});  // off both arrows
    host.Release();
    EXPECT_FALSE(FadeActive());
    Seconds(1.1f);
    EXPECT_NEAR(CameraX(), 3840.0f, 0.01f);
    EXPECT_FALSE(FadeActive());
}

TEST_F(SideArrowTest, ClicksTurnToTheNeighbouringWallAndWrap) {
    struct Case {
        float from;
        int arrow;
        float to;
    };
    const Case cases[] = {{0, kLeft, 11520},     {11520, kRight, 0},   {3840, kLeft, 0},
                          {7680, kRight, 11520}, {3840, kRight, 7680}, {11520, kLeft, 7680}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " arrow " + std::to_string(c.arrow));
        CameraAt(c.from, 2160);
        ClickArrow(c.arrow);  // press, then click and release over the arrow
        EXPECT_TRUE(FadeActive());
        Seconds(0.15f);
        // The jump lands smoothMove (200) short of the new wall, on the side it comes from.
        const float side = c.arrow == kLeft ? 1.0f : -1.0f;
        EXPECT_NEAR(CameraX(), c.to + side * 200, 1.0f);
        Seconds(1.3f);
        EXPECT_NEAR(CameraX(), c.to, 0.01f);
        EXPECT_EQ(Camera()->LocalPosition().y, 2160.0f);
        EXPECT_EQ(Camera()->LocalPosition().z, -100.0f);
        EXPECT_FALSE(FadeActive());
    }
}

TEST_F(SideArrowTest, KeysTurnOnlyWhileTheArrowIsShownAndNoFadeRuns) {
    CameraAt(7680);
    host.Key(host::Key::Left);
    Seconds(1.5f);
    EXPECT_NEAR(CameraX(), 3840.0f, 0.01f);
    host.Key(host::Key::Right);
    Seconds(1.5f);
    EXPECT_NEAR(CameraX(), 7680.0f, 0.01f);

    gm->ScreenArrowBottom();  // in a view: the side arrows are hidden
    host.Key(host::Key::Left);
    Seconds(1.5f);
    EXPECT_EQ(CameraX(), 7680.0f);

    gm->ScreenArrowMiddle();
    gm->fade->SetActive(true);  // a fade runs
    host.Key(host::Key::Left);
    Seconds(1.5f);
    EXPECT_EQ(CameraX(), 7680.0f);
}

// With smoothMove below the 100-unit drift, a long press leaves the camera outside every wall
// window: the turn that follows finds no wall and the camera stays where the drift left it.
TEST(SideArrowSmallWindow, ALongPressThenReleaseFindsNoWall) {
    struct Fixture : NavigationTest {
        void SetUp() override {
            SceneOptions opt;
            opt.smoothMove = 50;
            Load(opt);
        }
        void TestBody() override {
            gm->ScreenArrowMiddle();
            CameraAt(3840);
            PressArrow(kLeft);
            Seconds(1.1f);
            EXPECT_NEAR(CameraX(), 3740.0f, 0.01f);
            host.Release();  // over the arrow, which travelled with the camera: a click
            EXPECT_TRUE(FadeActive());
            Seconds(1.5f);
            EXPECT_NEAR(CameraX(), 3740.0f, 0.01f);
        }
    } fixture;
    fixture.SetUp();
    fixture.TestBody();
}

// Every arrow's key acts only while its tint alpha is exactly 1.
TEST_F(NavigationTest, AKeyIsIgnoredWhileItsArrowIsAtAlpha099) {
    struct Case {
        int arrow;
        host::Key key;
    };
    const Case cases[] = {{kBottom, host::Key::Escape}, {kBottom, host::Key::Down},
                          {kTop, host::Key::Escape},    {kTop, host::Key::Up},
                          {kLeft, host::Key::Left},     {kRight, host::Key::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE("arrow " + std::to_string(c.arrow) + " key " + std::to_string(static_cast<int>(c.key)));
        gm->ScreenArrowNone();
        CameraAt(3840);
        host::Object* arrow = Arrow(c.arrow);
        arrow->SetTint({1, 1, 1, 0.99f});
        arrow->SetColliderEnabled(true);
        host.Key(c.key);
        EXPECT_FALSE(FadeActive());
        arrow->SetTint({1, 1, 1, 1});
        host.Key(c.key);
        EXPECT_TRUE(FadeActive());
        Seconds(2.5f);
        ASSERT_FALSE(FadeActive());
    }
}

TEST_F(NavigationTest, EscapeDuringAFadeIsNotRemembered) {
    gm->ScreenArrowBottom();
    gm->nowPosition = "Fishbowl";
    gm->fade->SetActive(true);
    host.Key(host::Key::Escape);
    gm->fade->SetActive(false);
    Seconds(1);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Fishbowl"));
    EXPECT_FALSE(FadeActive());
    ClickArrow(kBottom);  // a click works like the key
    Seconds(0.2f);
    EXPECT_EQ(gm->nowPosition, std::nullopt);
}

// The top arrow's tables lead nowhere: the screen is covered and uncovered, nothing else changes.
TEST_F(NavigationTest, TheTopArrowOnlyFades) {
    gm->ScreenArrowTop();
    gm->nowPosition = "Top Long";
    CameraAt(3 * 3840, 2160);
    host.Key(host::Key::Escape);
    EXPECT_TRUE(FadeActive());
    Seconds(1.95f);
    EXPECT_TRUE(FadeActive()) << "listed in longFadePlace: a second each way";
    Seconds(0.1f);
    EXPECT_FALSE(FadeActive());
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Top Long"));
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{3 * 3840, 2160, -100}));
    EXPECT_EQ(ShownArrows(), std::set<int>{kTop});
}

// ---- continuous scroll arrows --------------------------------------------------------------

class ScrollArrowTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        gm->ScreenArrowScroll();
        CameraAt(0);
    }
    game::ScrollArrow* Scroll(int arrow) { return Arrow(arrow)->Get<game::ScrollArrow>(); }
    float ShadowX() { return O("Shadow")->LocalPosition().x; }
};

TEST_F(ScrollArrowTest, HoldingTheLeftArrowAtItsLimitKeepsTheCameraThere) {
    Hold(host::Key::Left, true);
    Seconds(0.5f);
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_TRUE(Scroll(kScrollLeft)->moveSequence.IsRunning());
    Hold(host::Key::Left, false);
    EXPECT_FALSE(Scroll(kScrollLeft)->moveSequence.IsRunning());
}

TEST_F(ScrollArrowTest, KeyAndPointerTogetherPanUntilBothAreLetGo) {
    Hold(host::Key::Right, true);
    Seconds(0.5f);
    EXPECT_NEAR(CameraX(), 600.0f, 21.0f);  // 1200 units per second
    EXPECT_EQ(ShadowX(), CameraX());
    PressArrow(kScrollRight);
    host.Release();  // over the arrow
    const float afterPointer = CameraX();
    Seconds(0.5f);
    EXPECT_GT(CameraX(), afterPointer + 500.0f) << "the key still holds the pan";
    Hold(host::Key::Right, false);
    const float stopped = CameraX();
    Seconds(0.5f);
    EXPECT_EQ(CameraX(), stopped);
    EXPECT_FALSE(Scroll(kScrollRight)->moveSequence.IsRunning());

    // Pointer first, then the key: the release of the pointer stops the pan, the held key
    // starts a new one on the next frame.
    PressArrow(kScrollRight);
    Seconds(0.25f);
    Hold(host::Key::Right, true);
    host.Release();
    Seconds(0.25f);
    const float keyPan = CameraX();
    Seconds(0.25f);
    EXPECT_GT(CameraX(), keyPan);
    Hold(host::Key::Right, false);
    const float end = CameraX();
    Seconds(0.25f);
    EXPECT_EQ(CameraX(), end);
}

TEST_F(ScrollArrowTest, ThePanClampsAtTheRightLimit) {
    PressArrow(kScrollRight);
    Seconds(8);
    EXPECT_EQ(CameraX(), 7680.0f);
    EXPECT_EQ(ShadowX(), 7680.0f);
    host.Release();
    EXPECT_FALSE(Scroll(kScrollRight)->moveSequence.IsRunning());
}

// A door taken while Right Arrow is held: the release is ignored (fade, hidden arrow), but the
// pan ends at its first step with its arrow hidden, so the camera stays where the door put it;
// and the next hold in the main hall pans again.
TEST_F(ScrollArrowTest, APanEndsWhenItsArrowIsHiddenMidPan) {
    Hold(host::Key::Right, true);
    Seconds(0.25f);
    ASSERT_GT(CameraX(), 0.0f);
    gm->fade->SetActive(true);
    Seconds(0.1f);
    CameraAt(0, 4320);  // the door places the camera on the room's first wall
    gm->ScreenArrowMiddle();
    Seconds(0.5f);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{0, 4320, -100}));
    EXPECT_FALSE(Scroll(kScrollRight)->moveSequence.IsRunning());
    Hold(host::Key::Right, false);  // ignored: the arrow is hidden
    gm->fade->SetActive(false);
    Seconds(0.5f);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{0, 4320, -100}));

    gm->ScreenArrowScroll();  // back in the main hall
    CameraAt(0);
    O("Shadow")->SetLocalPosition({0, 0, 0});
    Hold(host::Key::Right, true);
    Seconds(0.25f);
    EXPECT_GT(CameraX(), 0.0f);
    Hold(host::Key::Right, false);
}

// ---- step arrows ---------------------------------------------------------------------------

class StepArrowTest : public NavigationTest {
protected:
    void SetUp() override {
        SceneOptions opt;
        opt.scrollLeft = R"("type": "ScreenArrowScroll_Left_ver2", "minX": 0, "moveX": -3840, "moveTime": 0.5,
            "mainHallshadow": "Shadow", "mainHallFade": "HallFade", "anotherArrow": "Camera/ScrollRight")";
        opt.scrollRight =
            R"("type": "ScreenArrowScroll_Right_ver2", "maxX": 7680, "moveX": 3840, "moveTime": 0.5,
            "mainHallshadow": "Shadow", "mainHallFade": "HallFade", "anotherArrow": "Camera/ScrollLeft")";
        opt.extraObjects = R"({"name": "HallFade", "active": false},)";
        Load(opt);
        gm->ScreenArrowScroll();
    }
};

TEST_F(StepArrowTest, StepsHideTheArrowAtItsEndAndBringTheOtherBack) {
    CameraAt(7680);
    O("Shadow")->SetLocalPosition({7680, 0, 0});
    Arrow(kScrollRight)->SetActive(false);  // it hid itself at the right end

    ClickArrow(kScrollLeft);
    EXPECT_TRUE(O("HallFade")->ActiveSelf());
    EXPECT_TRUE(Arrow(kScrollRight)->ActiveSelf());
    EXPECT_EQ(Arrow(kScrollRight)->Tint(), (host::Color{1, 1, 1, 1}));
    ClickArrow(kScrollLeft);  // during the step: ignored
    host.Key(host::Key::Left);
    Seconds(0.6f);
    EXPECT_EQ(CameraX(), 3840.0f);
    EXPECT_EQ(O("Shadow")->LocalPosition().x, 3840.0f);
    EXPECT_FALSE(O("HallFade")->ActiveSelf());
    EXPECT_TRUE(Arrow(kScrollLeft)->ActiveSelf());

    host.Key(host::Key::Left);  // 3840 <= 0 + 3840: this step reaches the end
    EXPECT_EQ(Arrow(kScrollLeft)->Tint().a, 0.0f);
    EXPECT_TRUE(Arrow(kScrollLeft)->ActiveSelf());
    Seconds(0.6f);
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_FALSE(Arrow(kScrollLeft)->ActiveSelf());
    EXPECT_FALSE(O("HallFade")->ActiveSelf());

    // The right arrow brings the left one back, opaque and active.
    ClickArrow(kScrollRight);
    EXPECT_TRUE(Arrow(kScrollLeft)->ActiveSelf());
    EXPECT_EQ(Arrow(kScrollLeft)->Tint(), (host::Color{1, 1, 1, 1}));
    Seconds(0.6f);
    EXPECT_EQ(CameraX(), 3840.0f);
}

TEST_F(StepArrowTest, AStepArrowAtItsEndIgnoresClicksAndKeys) {
    CameraAt(0);
    ClickArrow(kScrollLeft);
    host.Key(host::Key::Left);
    EXPECT_FALSE(O("HallFade")->ActiveSelf());
    Seconds(0.6f);
    EXPECT_EQ(CameraX(), 0.0f);
    CameraAt(7680);
    host.Key(host::Key::Right);
    Seconds(0.6f);
    EXPECT_EQ(CameraX(), 7680.0f);
}

}  // namespace
}  // namespace navtest
