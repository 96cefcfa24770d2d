/*
 * Drives the options menu, its exit and reset panels and the camera's 16:9 fitting in a headless
 * engine host. In the fixture tests save0 is either written first or absent, Start loads the scene
 * and runs a frame, and clicks and waits then move the components along. Results are read from
 * scene objects, the screen state, the log and save0. The managers are used through static
 * instances, so tests touch them after Start. The camera test builds its own small scene without a
 * folder.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "persistence/DataManager.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

class Options : public ::testing::Test {
protected:
    TempFolder folder;

    // Each entry of extraObjects becomes a further root object of the scene. A failed load is
    // reported but the host is still returned, because ASSERT can't be used in a function that
    // returns a value.
    std::unique_ptr<engine::HeadlessHost> Start(const SceneSetup& setup = {},
                                                Json extraObjects = Json::array()) {
        auto host = std::make_unique<engine::HeadlessHost>(folder.path());
        host->world().echoLog = false;
        Json scene = SceneJson(setup);
        for (auto& o : extraObjects) scene["objects"].push_back(o);
        auto r = host->LoadJson(scene.dump());
        EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host->Steps(1);
        return host;
    }
};

// Columns are 192 apart: 0 and 5 lie 960 apart in the first row, five steps. The later rows begin
// one column further in, at -606.6 + 192 = -414.6, so 6 to 10 take four steps and 11 opens the
// third row.
TEST_F(Options, LanguageCheckMarkGrid) {
    struct Case {
        int n;
        float x, y;
    } cases[] = {{0, -606.6f, -78.3f},
                 {5, 353.4f, -78.3f},
                 {6, -414.6f, -125.5f},
                 {10, 353.4f, -125.5f},
                 {11, -414.6f, -172.52f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        folder.Write("save0", Json{{"languageNumber", c.n},
                                   {"resolutionPosX", -450.5},
                                   {"masterVolume", 0},
                                   {"bgmVolume", 0},
                                   {"effectVolume", 0}}
                                  .dump());
        auto host = Start();
        EXPECT_EQ(game::GameManager::instance->languageNumber, c.n);
        host::Vec3 p = At(*host, "Options/LanguageCheck")->LocalPosition();
        EXPECT_NEAR(p.x, c.x, 0.001);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, 0);
        // The check mark lands on the button of that language.
        EXPECT_NEAR(p.x, At(*host, "Options/Lang" + std::to_string(c.n))->LocalPosition().x, 0.001);
    }
}

// The last row is any other number: the check mark moves there, the resolution stays the host's
// starting one (1920 x 1080 windowed), nothing is logged, and the next save writes the value back.
TEST_F(Options, ResolutionTableInBothEditions) {
    // The saved x of the check mark is the key of a row. The first two rows share 1920 x 1080 and
    // differ in full screen and log line. The x values are exact in binary, so they survive JSON
    // and can be compared with EXPECT_EQ.
    struct Case {
        float x;
        int width, height;
        bool full;
        const char* log;
    } cases[] = {{-450.5f, 1920, 1080, true, "전체화면"},
                 {-153.5f, 1920, 1080, false, "1920"},
                 {76.5f, 1600, 900, false, "이거 두번 출력되냐?"},
                 {306.5f, 1280, 720, false, "1280"},
                 {12.25f, 1920, 1080, false, nullptr}};
    const std::vector<std::string> tableLogs = {"전체화면", "1920", "이거 두번 출력되냐?", "1280"};
    for (bool desktop : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(desktop ? "desktop " : "phone ") + std::to_string(c.x));
            folder.Write("save0", Json{{"languageNumber", 0},
                                       {"resolutionPosX", c.x},
                                       {"masterVolume", 0},
                                       {"bgmVolume", 0},
                                       {"effectVolume", 0}}
                                      .dump());
            SceneSetup setup;
            setup.desktop = desktop;
            auto host = Start(setup);
            if (desktop) {
                EXPECT_EQ(host->platform().ScreenWidth(), c.width);
                EXPECT_EQ(host->platform().ScreenHeight(), c.height);
                EXPECT_EQ(host->platform().FullScreen(), c.full);
                EXPECT_EQ(At(*host, "Options/ResolutionCheck")->LocalPosition(), (host::Vec3{c.x, 0, 0}));
                // Absent lines are checked too, so a row that also ran another row's branch fails.
                // The null test comes first because comparing a string with a null pointer is
                // undefined.
                for (const std::string& line : tableLogs)
                    EXPECT_EQ(HasLog(*host, line), c.log && line == c.log) << line;
            } else {
                // The phone ignores the saved x: its mark stands at -450.5, which means full
                // screen on the desktop, yet the screen stays windowed.
                EXPECT_EQ(host->platform().ScreenWidth(), 1920);
                EXPECT_EQ(host->platform().ScreenHeight(), 1080);
                EXPECT_FALSE(host->platform().FullScreen());
                EXPECT_EQ(At(*host, "Options/ResolutionCheck")->LocalPosition(), (host::Vec3{-450.5f, 0, 0}));
                for (const std::string& line : tableLogs) EXPECT_FALSE(HasLog(*host, line)) << line;
            }
            EXPECT_FALSE(HasLogContaining(*host, "resolutionPosX"));  // the value is not a bad field
            game::DataManager::instance->SaveOptionData();
            // A phone save replaces the loaded value: 76.5 in the file becomes -450.5, while the
            // desktop writes 76.5 back.
            EXPECT_EQ(Json::parse(folder.Read("save0"))["resolutionPosX"], desktop ? c.x : -450.5f);
        }
    }
}

// The inner scope destroys the first host before the second starts on the same folder, so the
// second has to pick the settings up from save0.
TEST_F(Options, OptionRoundTripDrivesTheMixerThroughTheSliders) {
    {
        auto host = Start();
        host->Click("Options/Lang7");
        host->Click("Options/Res2");
        At(*host, "Options/MasterSlider")->SetSliderValue(-4);
        At(*host, "Options/BgmSlider")->SetSliderValue(-20);
        At(*host, "Options/SfxSlider")->SetSliderValue(-9.5f);
        EXPECT_EQ(host->platform().ScreenWidth(), 1600);
        game::DataManager::instance->SaveOptionData();
    }
    auto file = Json::parse(folder.Read("save0"));
    // Comparing the whole text fixes the key order and the number format too. The file holds the
    // slider values, not the mixer's.
    EXPECT_EQ(
        file.dump(),
        R"({"languageNumber":7,"resolutionPosX":76.5,"masterVolume":-4.0,"bgmVolume":-20.0,"effectVolume":-9.5})");
    auto host = Start();
    EXPECT_EQ(game::GameManager::instance->languageNumber, 7);
    EXPECT_EQ(host->platform().ScreenWidth(), 1600);
    // The mixer gets twice the slider value, -4 to -8 and -9.5 to -19, but -20 goes to -80 instead
    // of -40.
    EXPECT_EQ(host->world().Parameter("MasterVolume"), -8.0f);
    EXPECT_EQ(host->world().Parameter("BGMVolume"), -80.0f);
    EXPECT_EQ(host->world().Parameter("SFXVolume"), -19.0f);
}

TEST_F(Options, PhoneResolutionButtonsDoNothing) {
    SceneSetup setup;
    setup.desktop = false;
    auto host = Start(setup);
    host->world().Step(0, {});  // settle
    host->Click("Options/Res3");
    EXPECT_EQ(host->platform().ScreenWidth(), 1920);
    EXPECT_EQ(At(*host, "Options/ResolutionCheck")->LocalPosition().x, -450.5f);
}

// Builds two root objects: a hidden panel and the button that opens it. For "Exit" they are
// ExitSure, with children ExitSure/Yes and ExitSure/No, and ExitButton. The two flags go to the
// Yes button alone.
Json Panel(const std::string& name, bool exit, bool reset) {
    Json yes = Button(
        "Yes", -400, 900,
        Json::array({{{"type", "Option_GameExit_Reset_Yes_Button"}, {"exit", exit}, {"reset", reset}}}));
    yes["sprite"]["tint"] = {1, 1, 1, 1};
    std::string base = name + "Sure";
    Json no = Button("No", -600, 900,
                     Json::array({{{"type", "Option_GameExit_Reset_No_Button"},
                                   {"sure", base},
                                   {"Yes", base + "/Yes"},
                                   {"No", base + "/No"}}}));
    Json sure = Obj(base, {{"active", false},
                           {"sprite", {{"shape", "rect"}, {"size", {10, 10}}}},
                           {"children", Json::array({yes, no})}});
    Json opener = Button(name + "Button", -1000, 900,
                         Json::array({{{"type", "Option_GameExit_Reset_Button"},
                                       {"sure", base},
                                       {"Yes", base + "/Yes"},
                                       {"No", base + "/No"}}}));
    return Json::array({sure, opener});
}

TEST_F(Options, ConfirmationPanelOpensOnceAndItsButtonsWaitForTheFade) {
    auto host = Start({}, Panel("Exit", true, false));
    host->Steps(1);
    ASSERT_TRUE(host->Click("ExitButton"));
    EXPECT_TRUE(At(*host, "ExitSure")->ActiveSelf());
    // The panel is active at once, but its buttons' colliders stay off during the fade, so an
    // early click on Yes can't quit the game. They are on by 0.5 s.
    EXPECT_FALSE(At(*host, "ExitSure/Yes")->ColliderEnabled());
    EXPECT_FALSE(At(*host, "ExitSure/No")->ColliderEnabled());
    host->Click("ExitSure/Yes");  // during the fade: nothing
    EXPECT_FALSE(host->platform().quitRequested);
    host->Wait(0.5f);
    EXPECT_TRUE(At(*host, "ExitSure/Yes")->ColliderEnabled());
    // A click sound appears in the world as an object named SFXSound, so equal counts before and
    // after mean that the click played none.
    int sounds = 0;
    host->world().ForEachObject([&](host::Object& o) { sounds += o.Name() == "SFXSound"; });
    host->Click("ExitButton");  // already open: not even the click sound
    int soundsAfter = 0;
    host->world().ForEachObject([&](host::Object& o) { soundsAfter += o.Name() == "SFXSound"; });
    EXPECT_EQ(soundsAfter, sounds);
    host->Click("ExitSure/No");
    host->Wait(0.6f);
    EXPECT_FALSE(At(*host, "ExitSure")->ActiveSelf());
}

TEST_F(Options, YesQuitsAfterSavingTheOptions) {
    auto host = Start({}, Panel("Exit", true, false));
    host->Steps(1);
    host->Click("ExitButton");
    host->Wait(0.6f);
    host->Click("ExitSure/Yes");
    EXPECT_TRUE(host->platform().quitRequested);
    // The folder began without save0, so its presence shows that the options were saved on the way
    // out.
    EXPECT_TRUE(folder.Exists("save0"));
    EXPECT_TRUE(HasLog(*host, "게임 종료"));
}

TEST_F(Options, ResetDeletesTheGameFileAndItsBackupAndKeepsTheOptions) {
    // The first pass has a game file and a backup to delete. The second finds neither, and then
    // the deletion message must stay out of the log.
    for (bool withGame : {true, false}) {
        SCOPED_TRACE(withGame);
        if (withGame) {
            folder.Write("save1", "{}");
            folder.Write("save1.bak", "{}");
        }
        auto host = Start({}, Panel("Reset", false, true));
        host->Steps(1);
        host->Click("Options/Lang3");
        host->Click("ResetButton");
        host->Wait(0.6f);
        host->Click("ResetSure/Yes");
        EXPECT_FALSE(folder.Exists("save1"));
        EXPECT_FALSE(folder.Exists("save1.bak"));
        EXPECT_EQ(HasLog(*host, "데이터 삭제"), withGame);
        EXPECT_EQ(Json::parse(folder.Read("save0"))["languageNumber"], 3);
        // Without this the second pass would start with language 3 already stored, and its check
        // of save0 would prove nothing.
        std::filesystem::remove(folder.File("save0"));
    }
}

TEST_F(Options, OpenAndCloseTheMenu) {
    Json icon = Button("Icon", -1000, 700, Json::array({{{"type", "OptionIcon"}, {"option", "Options"}}}));
    Json exitButton = Button("Close", -800, 700,
                             Json::array({{{"type", "OptionExit"},
                                           {"option", "Options"},
                                           {"exitSure", "Sure1"},
                                           {"resetSure", "Sure2"}}}));
    auto host = Start({}, Json::array({icon, exitButton, Obj("Sure1"), Obj("Sure2")}));
    At(*host, "Options")->SetActive(false);
    // This flag gates the icon: the same click is ignored while it is false and opens the menu
    // once it is true.
    game::GameManager::instance->activateOption = false;
    host->Click("Icon");
    EXPECT_FALSE(At(*host, "Options")->ActiveSelf());
    game::GameManager::instance->activateOption = true;
    host->Click("Icon");
    EXPECT_TRUE(At(*host, "Options")->ActiveSelf());
    // Opening writes nothing. The file appears on closing, which also hides both confirmation
    // panels.
    EXPECT_FALSE(folder.Exists("save0"));
    host->Click("Close");
    EXPECT_FALSE(At(*host, "Options")->ActiveSelf());
    EXPECT_FALSE(At(*host, "Sure1")->ActiveSelf());
    EXPECT_FALSE(At(*host, "Sure2")->ActiveSelf());
    EXPECT_TRUE(folder.Exists("save0"));
}

// Viewports are fractions of the screen. 1024 x 768 is too tall: 1024 * 9 / 16 = 576 and 576 / 768
// = 0.75, leaving bars of 0.125 above and below. 2520 x 1080 is too wide: 1920 / 2520 = 16 / 21,
// leaving about 0.119 at each side.
TEST(CameraResolution, KeepsSixteenByNine) {
    struct Case {
        int w, h;
        host::Rect viewport;
    } cases[] = {{1024, 768, {0, 0.125f, 1, 0.75f}},
                 {2520, 1080, {(1 - 16.0f / 21.0f) / 2, 0, 16.0f / 21.0f, 1}},
                 {1920, 1080, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine::HeadlessHost host;
        host.world().echoLog = false;
        // Set before the load, and the test steps no frame afterwards, so the viewport has to fit
        // as soon as the load is done.
        host.platform().SetResolution(c.w, c.h, false);
        auto r = host.LoadJson(R"({"objects": [{"name": "Cam", "camera": {"main": true},
            "components": [{"type": "CameraResolution"}]}]})");
        ASSERT_TRUE(r.ok);
        host::Rect v = host.world().FindPath("Cam")->GetCamera()->viewport;
        EXPECT_NEAR(v.x, c.viewport.x, 1e-6);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-6);
        EXPECT_NEAR(v.w, c.viewport.w, 1e-6);
        EXPECT_NEAR(v.h, c.viewport.h, 1e-6);
    }
    // A later change of the screen's shape (each case after the one before) is followed on the
    // next frame, from the whole screen: no bars of the earlier shape stay.
    engine::HeadlessHost host;
    host.world().echoLog = false;
    host.platform().SetResolution(1920, 1080, false);
    ASSERT_TRUE(host.LoadJson(R"({"objects": [{"name": "Cam", "camera": {"main": true},
        "components": [{"type": "CameraResolution"}]}]})")
                    .ok);
    host.Steps(1);
    // One host goes through the shapes in turn: the second case swaps bars above and below for
    // bars at the sides, and the third has to clear them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        host.platform().SetResolution(c.w, c.h, false);
        host.Steps(1);
        EXPECT_EQ(host.world().FindPath("Cam")->GetCamera()->viewport, c.viewport);
    }
}

}  // namespace
