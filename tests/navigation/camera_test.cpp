// The game manager's arrow modes and camera steps, and the components that open views.
#include "navigation_fixture.h"

namespace navtest {
namespace {

// Five modes are called through captureless lambdas stored as plain function pointers. The second
// half then drives the same modes by number.
TEST_F(NavigationTest, ArrowModesShowTheirArrowsAndHideTheRest) {
    struct Case {
        void (*mode)(game::GameManager&);
        std::set<int> shown;
    };
    const Case cases[] = {{[](game::GameManager& g) { g.ScreenArrowTop(); }, {0}},
                          {[](game::GameManager& g) { g.ScreenArrowBottom(); }, {1}},
                          {[](game::GameManager& g) { g.ScreenArrowMiddle(); }, {2, 3}},
                          {[](game::GameManager& g) { g.ScreenArrowScroll(); }, {4, 5}},
                          {[](game::GameManager& g) { g.ScreenArrowNone(); }, {}}};
    for (const Case& c : cases) {
        // Alpha 0.5 counts as neither shown nor hidden in ShownArrows, so a mode that leaves an
        // arrow untouched fails here instead of passing on the state the previous mode left.
        for (int i = 0; i < 6; ++i) Arrow(i)->SetTint({1, 1, 1, 0.5f});
        c.mode(*gm);
        EXPECT_EQ(ShownArrows(), c.shown);
        // Hiding works through tint and collider; the arrow objects themselves stay active in
        // these modes.
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(Arrow(i)->ActiveSelf());
    }
    // Mode codes: 1 Bottom, 2 Middle, 3 Top, 4 None, anything else keeps the mode.
    const std::pair<int, std::set<int>> codes[] = {{1, {1}}, {2, {2, 3}}, {0, {2, 3}}, {3, {0}},
                                                   {5, {0}}, {4, {}},     {-1, {}}};
    // The order of the table matters, because nothing resets the arrows between codes. Code 0
    // follows 2 and must still show {2, 3}; 5 follows 3 and must still show {0}; -1 follows 4 and
    // must still show none.
    for (auto& [code, shown] : codes) {
        gm->ScreenArrowByCode(code);
        EXPECT_EQ(ShownArrows(), shown) << "code " << code;
    }
}

// The limit is inclusive: 3940 is exactly 100 from the wall at 3840 and snaps, 3941 stays. The
// walls are 0, 3840, 7680 and 11520, so 15400 stays put although it is just 40 past 4 * 3840.
TEST_F(NavigationTest, CameraMoveSnapsOntoAWallWithinAHundredUnits) {
    const std::pair<float, float> cases[] = {{3940, 3840},   {3941, 3941},   {3740, 3840},  {3739, 3739},
                                             {-60, 0},       {-100, 0},      {-101, -101},  {11620, 11520},
                                             {11621, 11621}, {15360, 15360}, {15400, 15400}};
    for (auto [from, to] : cases) {
        CameraAt(from, 2160);
        // A move of zero screens leaves the snap as the one thing that can change x.
        gm->CameraMove(0, 0);
        EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{to, 2160, -100})) << "from " << from;
    }
    // Moves count in screens of 3840 by 2160. Five screens left from 19200 gives 0, and y keeps
    // its 4320.
    CameraAt(5 * 3840, 4320);
    gm->CameraMove(-5, 0);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{0, 4320, -100}));
    // Fractions are allowed: half a screen from 0 is 1920, too far from a wall to snap, and one
    // screen down takes y from 4320 to 2160.
    gm->CameraMove(0.5f, -1);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{1920, 2160, -100}));
}

// The snap restarts both side arrows, which stops a glide running on either.
TEST_F(NavigationTest, CameraSortStopsTheSideArrowsGlides) {
    gm->ScreenArrowMiddle();
    CameraAt(3840);
    // The press is held on purpose, so the left arrow's drift is still under way when CameraSort
    // is called.
    PressArrow(2);
    Seconds(0.3f);
    const float drifted = CameraX();
    ASSERT_LT(drifted, 3840.0f);
    gm->CameraSort();
    EXPECT_EQ(CameraX(), 3840.0f);
    // The pointer is still down here. A drift or glide that survived the sort would pull the
    // camera off 3840 during this half second.
    Seconds(0.5f);
    EXPECT_EQ(CameraX(), 3840.0f);
    EXPECT_EQ(ShownArrows(), (std::set<int>{2, 3}));
    host.Release();
}

// The time given is for one direction of the fade. With 0.5 the camera jumps at about 0.5 s, under
// full cover, and the cover goes at about 1.0 s; the samples at 0.45, 0.55, 0.95 and 1.05 s sit on
// either side of those two moments.
TEST_F(NavigationTest, AFadedCameraMoveCoversTheScreenAndEndsAfterTwiceItsTime) {
    CameraAt(0, 2160);
    gm->CameraMove(2, 1, 0.5f);
    EXPECT_TRUE(FadeActive());
    Seconds(0.45f);
    EXPECT_EQ(CameraX(), 0.0f);
    Seconds(0.1f);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{7680, 4320, -100}));
    Seconds(0.4f);
    EXPECT_TRUE(FadeActive());
    Seconds(0.1f);
    EXPECT_FALSE(FadeActive());
}

// Rest includes z: position z goes from 7 to 0 and scale z from 3 to 1. CameraZoom differs, as it
// keeps both z values of its background.
TEST_F(NavigationTest, ResetBackGroundPutsItBackToRest) {
    host::Object* bg = O("BG/2-1");
    bg->SetLocalPosition({5, 6, 7});
    bg->SetLocalScale({2, 2, 3});
    gm->ResetBackGround(bg);
    EXPECT_EQ(bg->LocalPosition(), (host::Vec3{0, 0, 0}));
    EXPECT_EQ(bg->LocalScale(), (host::Vec3{1, 1, 1}));
}

// ---- view components -----------------------------------------------------------------------

class ViewComponentTest : public NavigationTest {
protected:
    // Replaces the base SetUp instead of calling it, so the scene is loaded once, with the extra
    // objects in it. The four clickable objects are 200 wide and 400 apart, so their colliders
    // don't overlap.
    void SetUp() override {
        SceneOptions opt;
        opt.extraObjects = R"(
          {"name": "Sofa", "position": [0, 400, 0], "sprite": {}, "collider": {"rect": [200, 200]},
           "components": [{"type": "CameraZoom", "nowPosition": "", "changePosition": "Sofa",
             "backGround": "BG/MainHall", "moveX": -22037, "moveY": 1029, "zoomX": 2.3, "zoomY": 2.4,
             "arrowNuber_Bottom1_Middle2_Top3_None4": 1, "onObjects": ["On"], "offObjects": ["Off"],
             "transparencyOnObjects": ["Clear"], "transparencyOffObjects": ["Opaque"],
             "colliderOnObjects": ["Off"], "colliderOffObjects": ["On"]}]},
          {"name": "Door", "position": [400, 400, 0], "sprite": {}, "collider": {"rect": [200, 200]},
           "components": [{"type": "CameraMove", "fade": false, "nowPosition": "Desk",
             "changePosition": "", "moveX": -1, "moveY": 0, "Arrow_Bottom1_Middle2_Top3_None4": 2,
             "bgmChange": true, "bgmNumber": 3}]},
          {"name": "Hatch", "position": [-400, 400, 0], "sprite": {}, "collider": {"rect": [200, 200]},
           "components": [{"type": "CameraMove", "fadeTime": 0.5, "nowPosition": "", "changePosition": "Hatch",
             "moveX": 2, "moveY": 1, "Arrow_Bottom1_Middle2_Top3_None4": 1, "bgmChange": true, "bgmNumber": 4}]},
          {"name": "Sorter", "position": [800, 400, 0], "sprite": {}, "collider": {"rect": [200, 200]},
           "components": [{"type": "CameraSort", "nowPosition": "Puzzle", "sortObjects": ["On", "Off"],
             "changePosX": 500, "changePosY": 600}]},
          {"name": "On", "active": false, "position": [0, 0, 3], "sprite": {}, "collider": {"rect": [1, 1], "enabled": false}},
          {"name": "Off", "position": [0, 0, 4], "sprite": {}, "collider": {"rect": [1, 1], "enabled": false}},
          {"name": "Clear", "sprite": {"tint": [1, 1, 1, 0]}, "collider": {"rect": [1, 1], "enabled": false}},
          {"name": "Opaque", "sprite": {}, "collider": {"rect": [1, 1]}},)";
        Load(opt);
        // Scroll mode gives {4, 5} as a starting point that none of the components below asks for,
        // so a change of mode, or the lack of one, is visible.
        gm->ScreenArrowScroll();
    }
};

TEST_F(ViewComponentTest, CameraZoomOpensItsViewBehindAFade) {
    // The z values 9 and 5 are unlike the usual 0 and 1, so the later checks can tell that the
    // zoom writes x and y and leaves z alone.
    O("BG/MainHall")->SetLocalPosition({0, 0, 9});
    O("BG/MainHall")->SetLocalScale({1, 1, 5});
    gm->nowPosition = "Elsewhere";
    ASSERT_TRUE(host.Click("Sofa"));
    EXPECT_FALSE(FadeActive()) << "a click in another view is ignored";

    gm->nowPosition.reset();  // the empty authored view: the room overview
    ASSERT_TRUE(host.Click("Sofa"));
    EXPECT_TRUE(FadeActive());
    // The click starts the fade but doesn't rename the view yet; that happens under the cover,
    // within the next 0.15 s.
    EXPECT_EQ(gm->nowPosition, std::nullopt);
    Seconds(0.15f);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Sofa"));
    EXPECT_FALSE(O("Sofa")->ColliderEnabled());
    EXPECT_EQ(O("BG/MainHall")->LocalPosition(), (host::Vec3{-22037, 1029, 9}));
    EXPECT_EQ(O("BG/MainHall")->LocalScale(), (host::Vec3{2.3f, 2.4f, 5}));
    EXPECT_EQ(ShownArrows(), std::set<int>{1});
    EXPECT_TRUE(O("On")->ActiveSelf());
    EXPECT_FALSE(O("Off")->ActiveSelf());
    // Tint and collider are separate switches: Clear turns opaque while its collider stays off,
    // and Opaque turns transparent while its collider stays on. The collider lists act on Off and
    // On instead.
    EXPECT_EQ(O("Clear")->Tint().a, 1.0f);
    EXPECT_FALSE(O("Clear")->ColliderEnabled());
    EXPECT_EQ(O("Opaque")->Tint().a, 0.0f);
    EXPECT_TRUE(O("Opaque")->ColliderEnabled());
    EXPECT_TRUE(O("Off")->ColliderEnabled());
    EXPECT_FALSE(O("On")->ColliderEnabled());
    Seconds(0.2f);
    EXPECT_FALSE(FadeActive());
}

// Door carries arrow code 2, yet the Bottom arrow set here must remain: without a fade the code
// isn't applied. The move, the new view name and the music need no waiting.
TEST_F(ViewComponentTest, CameraMoveWithoutFadeKeepsTheArrowMode) {
    gm->ScreenArrowBottom();
    gm->nowPosition = "Desk";
    CameraAt(3 * 3840, 2160);
    ASSERT_TRUE(host.Click("Door"));
    EXPECT_FALSE(FadeActive());
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{2 * 3840, 2160, -100}));
    EXPECT_EQ(gm->nowPosition, std::nullopt);  // the empty authored name
    EXPECT_EQ(ShownArrows(), std::set<int>{1});
    EXPECT_EQ(TakeSounds("BGMSound"), std::vector<std::string>{"bgm3"});
}

// With a fade the work is split. The view name and music change at the click, while the camera and
// arrows wait for the cover at 0.5 s. From x 0 a move of (2, 1) ends at (7680, 2160).
TEST_F(ViewComponentTest, AFadedCameraMoveNamesTheViewAndPlaysMusicAtTheClick) {
    CameraAt(0);
    ASSERT_TRUE(host.Click("Hatch"));
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Hatch"));
    EXPECT_EQ(TakeSounds("BGMSound"), std::vector<std::string>{"bgm4"});
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(ShownArrows(), (std::set<int>{4, 5}));
    Seconds(0.5f);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{7680, 2160, -100}));
    EXPECT_EQ(ShownArrows(), std::set<int>{1});
    // This brings the total to 1.05 s, just past the two halves of 0.5 s.
    Seconds(0.55f);
    EXPECT_FALSE(FadeActive());
}

// The delay lies between 0.1 and 0.2 s. Camera and objects take x and y from the component but
// keep their own z (-100, 3 and 4), and On is moved even though it is inactive.
TEST_F(ViewComponentTest, CameraSortPlacesCameraAndObjectsAfterItsDelay) {
    gm->nowPosition = "Puzzle";
    CameraAt(100, 200);
    ASSERT_TRUE(host.Click("Sorter"));
    Seconds(0.1f);
    EXPECT_EQ(CameraX(), 100.0f);
    Seconds(0.1f);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{500, 600, -100}));
    EXPECT_EQ(O("On")->LocalPosition(), (host::Vec3{500, 600, 3}));
    EXPECT_EQ(O("Off")->LocalPosition(), (host::Vec3{500, 600, 4}));
}

// Taken together the pairs fix the precedence as bottom, top, middle, none. With no flag true the
// mode stays as it was, hence {4, 5} in the last case.
TEST(StartScreenArrowControlTest, TheFirstFlagSetWinsAfterTheDelay) {
    struct Case {
        const char* flags;
        std::set<int> shown;
    };
    const Case cases[] = {{R"("top": true, "middle": true)", {0}},
                          {R"("bottom": true, "top": true, "none": true)", {1}},
                          {R"("middle": true, "none": true)", {2, 3}},
                          {R"("none": true)", {}},
                          {R"("bottom": false)", {4, 5}}};
    // Each case needs its own scene, so the fixture is built by hand and TestBody is called
    // directly. GoogleTest doesn't run SetUp for such an object, which is why the body calls Load
    // itself.
    struct Fixture : NavigationTest {
        Case c;
        explicit Fixture(Case test) : c(std::move(test)) {}
        void TestBody() override {
            SCOPED_TRACE(c.flags);
            SceneOptions opt;
            opt.extraObjects =
                std::string(R"({"name": "Start", "components": [{"type": "StartScreenArrowControl",
                "delayTime": 0.5, )") +
                c.flags + "}]},";
            Load(opt);
            gm->ScreenArrowScroll();
            // Samples at 0.4 and 0.6 s bracket the 0.5 s delay.
            Seconds(0.4f);
            EXPECT_EQ(ShownArrows(), (std::set<int>{4, 5}));
            Seconds(0.2f);
            EXPECT_EQ(ShownArrows(), c.shown);
        }
    };
    for (const Case& c : cases) Fixture(c).TestBody();
}

TEST_F(NavigationTest, MainCameraLogsWhatAPressHitsAndShowsTheRipple) {
    host::Object* ripple = host::CreateObject("Ripple");
    ripple->AddSprite();
    host::Object* target = host::CreateObject("Vase");
    target->SetLocalPosition({1000, 500, 0});
    host::Collider box;
    // A square 100 units wide centred on (1000, 500): the first click lands in its middle, the
    // second, at (-1000, -500), hits nothing.
    box.points = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    target->AddCollider(box);
    // The scene's camera object has no MainCamera component, so one is attached here and its
    // fields are filled in by hand.
    auto* cam =
        static_cast<game::MainCamera*>(host.world().Attach(*Camera(), std::make_unique<game::MainCamera>()));
    cam->onClickEffect = true;
    cam->clickEffect = ripple;

    host.ClickAt({1000, 500});
    EXPECT_EQ(host.world().LogLines().back(), "대상: Vase");
    host.ClickAt({-1000, -500});
    EXPECT_EQ(host.world().LogLines().back(), "대상 없음");
    int ripples = 0;
    // Copies carry the template's name, so the template is excluded by address. Both must still be
    // in mid-animation here, grown past scale 10 and partly faded.
    host.world().ForEachObject([&](host::Object& o) {
        if (o.Name() == "Ripple" && &o != ripple) {
            ++ripples;
            EXPECT_GT(o.LocalScale().x, 10.0f);
            EXPECT_LT(o.Tint().a, 1.0f);
        }
    });
    EXPECT_EQ(ripples, 2);
    // After a second the copies must be gone; the template isn't counted.
    Seconds(1);
    ripples = 0;
    host.world().ForEachObject([&](host::Object& o) { ripples += o.Name() == "Ripple" && &o != ripple; });
    EXPECT_EQ(ripples, 0);
}

}  // namespace
}  // namespace navtest
