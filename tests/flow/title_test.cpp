/*
 * Checks the way from the language screen through the title menu into the intro or a saved game,
 * along with the menu's links, quit button and moving pattern. What a start does depends on the
 * files in the test's folder: save0 holds the options and save1 the game, so a test writes them
 * before it calls Start. The tests then click and wait, and use the camera position, the log,
 * ClickCover and the files to tell which path was taken. Waits add up from the last click on Play.
 */
#include "flow/Title.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "persistence/DataManager.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

class Title : public ::testing::Test {
protected:
    // Outlives the hosts a test starts, so files can be prepared before Start and read after the
    // scene has written them.
    TempFolder folder;

    // Loads the base scene, shaped by setup, with extraObjects appended. The defaults give the
    // plain scene. The caller owns the host.
    std::unique_ptr<engine::HeadlessHost> Start(const SceneSetup& setup = {},
                                                Json extraObjects = Json::array()) {
        auto host = std::make_unique<engine::HeadlessHost>(folder.path());
        host->world().echoLog = false;
        Json scene = SceneJson(setup);
        for (auto& o : extraObjects) scene["objects"].push_back(o);
        auto r = host->LoadJson(scene.dump());
        EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host->Steps(4);  // first frames, and the faded step of a later run with its cover
        return host;
    }
    static float CameraX(engine::HeadlessHost& host) { return At(host, "Main Camera")->LocalPosition().x; }
    // Writes a complete option file, which makes the next Start a later run that skips the
    // language screen. It has to come before Start, because the options decide where the scene
    // begins.
    void WriteOptions(int language) {
        folder.Write("save0", Json{{"languageNumber", language},
                                   {"resolutionPosX", -153.5},
                                   {"masterVolume", 0},
                                   {"bgmVolume", 0},
                                   {"effectVolume", 0}}
                                  .dump());
    }
};

TEST_F(Title, FirstRunStaysOnTheLanguageScreen) {
    // Neither pass confirms a language, so no option file appears and the second pass is a first
    // run as well. Only the desktop edition goes to full screen when there is no saved setting.
    for (bool desktop : {true, false}) {
        SCOPED_TRACE(desktop);
        SceneSetup setup;
        setup.desktop = desktop;
        auto host = Start(setup);
        EXPECT_EQ(CameraX(*host), 0);
        EXPECT_FALSE(At(*host, "Title/Menu/MenuFade")->ActiveSelf());
        EXPECT_EQ(MusicPlaying(*host), -1);
        EXPECT_EQ(host->platform().FullScreen(), desktop);
        EXPECT_EQ(HasLog(*host, "저장이 없으니 전체화면"), desktop);
    }
}

TEST_F(Title, LaterRunsGoStraightToTheTitleMenu) {
    WriteOptions(4);
    auto host = Start();
    // One screen of 3840 to the right of the language screen at 0. The tests use this x to
    // recognise the title menu.
    EXPECT_EQ(CameraX(*host), 3840);
    EXPECT_TRUE(At(*host, "Title/Menu/MenuFade")->ActiveSelf());
    EXPECT_EQ(MusicPlaying(*host), 0);
    EXPECT_EQ(game::GameManager::instance->languageNumber, 4);
    EXPECT_TRUE(HasLog(*host, "save0파일 존재"));
    EXPECT_FALSE(host->platform().FullScreen());  // the saved windowed 1920 x 1080
}

TEST_F(Title, TwoClicksOnOneLanguageButtonConfirm) {
    auto host = Start();
    host->Click("Title/LanguageScreen/First3");
    // One click writes nothing; it only arms the button for a short time.
    EXPECT_FALSE(folder.Exists("save0"));
    host->Wait(0.2f);
    host->Click("Title/LanguageScreen/First3");
    ASSERT_TRUE(folder.Exists("save0"));
    EXPECT_EQ(Json::parse(folder.Read("save0"))["languageNumber"], 3);
    // The check mark in the options menu has to move along, or the menu would show another
    // language than the one confirmed here.
    EXPECT_EQ(At(*host, "Options/LanguageCheck")->LocalPosition(),
              At(*host, "Options/Lang3")->LocalPosition());
    EXPECT_TRUE(At(*host, "Title/Menu/MenuFade")->ActiveSelf());
    EXPECT_EQ(MusicPlaying(*host), 0);
    // The camera is checked only after two more frames, while the file, the menu fade and the
    // music are checked directly after the click.
    host->Steps(2);
    EXPECT_EQ(CameraX(*host), 3840);
}

// Together with the test above this brackets the time allowed between two clicks: 0.2 s still
// confirms, 0.6 s does not.
TEST_F(Title, ClicksOnTwoButtonsOrTooSlowDoNotConfirm) {
    auto host = Start();
    host->Click("Title/LanguageScreen/First3");
    host->Click("Title/LanguageScreen/First5");  // arms the second button only
    EXPECT_FALSE(folder.Exists("save0"));
    host->Wait(0.6f);
    host->Click("Title/LanguageScreen/First5");  // the arming has run out
    EXPECT_FALSE(folder.Exists("save0"));
    // The late click did not confirm, but it armed First5 again, so this one is the second click
    // of a valid pair.
    host->Click("Title/LanguageScreen/First5");
    ASSERT_TRUE(folder.Exists("save0"));
    EXPECT_EQ(Json::parse(folder.Read("save0"))["languageNumber"], 5);
}

// Nothing was picked, so the language is still 0. The file must be written all the same, because
// its presence is what makes the next start a later run.
TEST_F(Title, TheConfirmButtonSavesEvenTheUnchangedLanguage) {
    auto host = Start();
    host->Click("Title/LanguageScreen/Confirm");
    ASSERT_TRUE(folder.Exists("save0"));
    EXPECT_EQ(Json::parse(folder.Read("save0"))["languageNumber"], 0);
    host->Steps(2);
    EXPECT_EQ(CameraX(*host), 3840);
}

TEST_F(Title, TheIntroSavesOnlyAtItsLastStep) {
    WriteOptions(2);
    auto host = Start();
    ASSERT_TRUE(host->Click("Title/Menu/Play"));
    EXPECT_TRUE(At(*host, "Main Camera/Fade")->ActiveSelf());
    // The fade has passed and the intro is under way: the cover is up, the hall objects are
    // switched, but the camera has not moved yet.
    host->Wait(2.1f);
    EXPECT_TRUE(At(*host, "ClickCover")->ActiveSelf());
    EXPECT_TRUE(At(*host, "Hall/OnAtPlay")->ActiveSelf());
    EXPECT_FALSE(At(*host, "Hall/OffAtPlay")->ActiveSelf());
    EXPECT_EQ(CameraX(*host), 0);
    // The two waits around the last step show that the save belongs to it: no file at 35.8 s, a
    // file at 36.1 s. Leaving during the intro therefore leaves no game to continue.
    host->Wait(33.7f);  // 35.8 s after the click
    EXPECT_FALSE(folder.Exists("save1"));
    EXPECT_EQ(At(*host, "Main Camera/MiddleText")->GetText()->fontSize, 80);
    // L2 is the language from WriteOptions.
    EXPECT_EQ(At(*host, "Main Camera/MiddleText")->GetText()->text, "L2 text 18");
    host->Wait(0.3f);
    ASSERT_TRUE(folder.Exists("save1"));
    EXPECT_EQ(Json::parse(folder.Read("save1"))["cameraPositionY"], 0);
    // Once the intro is over the cover has to be gone and the text back at its origin, since later
    // messages and clicks use the same scene.
    EXPECT_FALSE(At(*host, "ClickCover")->ActiveSelf());
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{5040, 0, -1000}));
    EXPECT_EQ(At(*host, "MainHallShadow")->LocalPosition().x, 5040);
    EXPECT_EQ(At(*host, "Main Camera/MiddleText")->LocalPosition(), (host::Vec3{0, 0, 0}));
    EXPECT_EQ(At(*host, "Main Camera/Arrow5")->Tint().a, 1);
    EXPECT_FALSE(At(*host, "Main Camera/Arrow4")->ActiveSelf());
}

TEST_F(Title, PlayContinuesASavedGame) {
    WriteOptions(0);
    // Ten slots, with an empty string for an empty one, and only a part of the fields a full save
    // has; the load has to cope with the rest being absent.
    folder.Write("save1", Json{{"haveItem", {"Rope", "", "", "", "", "", "", "", "", ""}},
                               {"objectActive0", {true, false, false}},
                               {"cameraPositionY", 2160}}
                              .dump());
    auto host = Start();
    host->Click("Title/Menu/Play");
    // Brackets the load between 1.9 s and 2.1 s after the click.
    host->Wait(1.9f);
    EXPECT_FALSE(HasLog(*host, "로드"));
    host->Wait(0.2f);
    EXPECT_TRUE(HasLog(*host, "로드"));
    EXPECT_EQ(game::GameManager::instance->inventory.haveItem[0], host::OptString("Rope"));
    // The file holds only the y of the camera. The x follows from it: 2160 leads to 11520, while a
    // saved y of 0 leads to 5040.
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{11520, 2160, -1000}));
    EXPECT_EQ(MusicPlaying(*host), 1);
    EXPECT_TRUE(At(*host, "Saved/L0_1")->ActiveSelf());  // the play button's list overrides the file
    EXPECT_FALSE(At(*host, "Saved/L0_2")->ActiveSelf());
    // At 5.2 s after the click both the fade and the cover are off, so the player can act.
    host->Wait(3.1f);
    EXPECT_FALSE(At(*host, "Main Camera/Fade")->ActiveSelf());
    EXPECT_FALSE(At(*host, "ClickCover")->ActiveSelf());
}

TEST_F(Title, AnUnusableGameFileStartsTheIntro) {
    WriteOptions(0);
    // JSON that breaks off in the middle, as after an interrupted write. Play treats it as no
    // saved game, but keeps the same bytes under save1.bad so that the later save of the intro
    // does not destroy them.
    folder.Write("save1", "{\"haveItem\":[");
    auto host = Start();
    host->Click("Title/Menu/Play");
    host->Wait(2.1f);
    EXPECT_TRUE(At(*host, "ClickCover")->ActiveSelf());  // the intro, not the load
    EXPECT_FALSE(HasLog(*host, "로드"));
    EXPECT_EQ(folder.Read("save1.bad"), "{\"haveItem\":[");
}

// The reset deletes the game file and reloads the scene but leaves the options alone. The same
// host goes on with new objects, so they are looked up again after the reload, not kept from
// before.
TEST_F(Title, ResetThenPlayRunsTheIntro) {
    WriteOptions(1);
    folder.Write("save1", R"({"cameraPositionY":4320})");
    Json yes = Button("ResetYes", -1000, 900,
                      Json::array({{{"type", "Option_GameExit_Reset_Yes_Button"}, {"reset", true}}}));
    auto host = Start({}, Json::array({yes}));
    // The title menu is shown; the reset button sits in the options menu.
    At(*host, "Main Camera")->SetLocalPosition({0, 0, -1000});
    host->Click("ResetYes");
    host->Steps(3);  // the reload, and the new scene's first frames
    EXPECT_FALSE(folder.Exists("save1"));
    EXPECT_EQ(CameraX(*host), 3840);  // the options survived: the title menu again
    EXPECT_EQ(game::GameManager::instance->languageNumber, 1);
    // With save1 gone, Play has to take the intro path, shown by the cover being up and the load's
    // log line missing.
    host->Click("Title/Menu/Play");
    host->Wait(2.1f);
    EXPECT_TRUE(At(*host, "ClickCover")->ActiveSelf());
    EXPECT_FALSE(HasLog(*host, "로드"));
}

TEST_F(Title, FastPlayNeitherLoadsNorSaves) {
    WriteOptions(0);
    // A y of 4320 that would show in the camera position if the file were loaded; the camera ends
    // at y 0 instead.
    folder.Write("save1", R"({"cameraPositionY":4320})");
    SceneSetup setup;
    setup.fastPlay = true;
    auto host = Start(setup);
    host->Click("Title/Menu/Play");
    host->Wait(0.2f);
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{5040, 0, -1000}));
    EXPECT_EQ(At(*host, "MainHallShadow")->LocalPosition(), (host::Vec3{5040, 0, 0}));
    EXPECT_TRUE(At(*host, "Hall/OnAtPlay")->ActiveSelf());
    EXPECT_FALSE(HasLog(*host, "로드"));
    // Compared as text, so even a save with the same content in another layout would be noticed.
    EXPECT_EQ(folder.Read("save1"), R"({"cameraPositionY":4320})");
    host->Wait(0.2f);
    EXPECT_FALSE(At(*host, "Main Camera/Fade")->ActiveSelf());
}

TEST_F(Title, WebAddressesOnlyHttpAndHttps) {
    // Builds the setup and the buttons for one edition. More carries an address for each edition,
    // and the one that fits has to be chosen when it is clicked.
    auto links = [](bool desktop) {
        SceneSetup setup;
        setup.desktop = desktop;
        Json objects = Json::array();
        // The second address has its scheme in capitals, so the check of the scheme must not
        // depend on case.
        objects.push_back(Button("More", -1000, 900,
                                 Json::array({{{"type", "MoreGames"},
                                               {"steamManager", "Edition"},
                                               {"steamUrl", "https://store.example/desk"},
                                               {"appStoreUrl", "HTTP://phone.example/app"}}})));
        // Only the first may be opened, and it must arrive unchanged, with its space. The last one
        // looks like a web address but has a single slash after the colon.
        const char* urls[] = {"https://example.org/a b", "javascript:alert(1)", "file:///etc/passwd",
                              "; rm -rf ~", "http:/x"};
        // The buttons stand 200 apart, from x = -1600 to -800, in a row below More, so that a
        // click reaches one of them at a time.
        for (int i = 0; i < 5; ++i)
            objects.push_back(Button("Url" + std::to_string(i), -1600 + 200.0f * static_cast<float>(i), 700,
                                     Json::array({{{"type", "OpenURL"}, {"url", urls[i]}}})));
        return std::make_pair(setup, objects);
    };
    for (bool desktop : {true, false}) {
        auto [setup, objects] = links(desktop);
        auto host = Start(setup, objects);
        host->Click("More");
        for (int i = 0; i < 5; ++i) host->Click("Url" + std::to_string(i));
        // The order counts: More is clicked first, then the one accepted address out of five. The
        // refused ones leave only a log line.
        std::vector<std::string> expected{desktop ? "https://store.example/desk" : "HTTP://phone.example/app",
                                          "https://example.org/a b"};
        EXPECT_EQ(host->platform().urls, expected);
        EXPECT_TRUE(HasLog(*host, "not a web address, not opened: javascript:alert(1)"));
        EXPECT_TRUE(HasLog(*host, "not a web address, not opened: ; rm -rf ~"));
    }
}

// Quitting on a first run must not write save0, or the next start would skip the language screen
// with a language nobody confirmed.
TEST_F(Title, QuitButtonEndsWithoutSavingOptions) {
    auto host = Start({}, Json::array({Button("Quit", -1000, 900, Json::array({{{"type", "GameQuit"}}}))}));
    host->Click("Quit");
    EXPECT_TRUE(host->platform().quitRequested);
    EXPECT_TRUE(HasLog(*host, "게임 종료"));
    EXPECT_FALSE(folder.Exists("save0"));
}

// Two tiles of height 1414 start one below the other and take turns, so one has to jump ahead as
// the other moves on.
TEST_F(Title, PatternTilesScrollWithoutAGap) {
    Json objects = Json::array();
    objects.push_back(Obj("P1", {{"position", {0, 0, 0}}}));
    objects.push_back(Obj("P2", {{"position", {0, -1414, 0}}}));
    objects.push_back(Obj("Grow"));
    objects.push_back(Obj("Pattern", {{"components", Json::array({{{"type", "PatternMotion"},
                                                                   {"pattern1", "P1"},
                                                                   {"pattern2", "P2"},
                                                                   {"moveTime", 1},
                                                                   {"scaleChange", "Grow"},
                                                                   {"scaleChangeTime", 2}}})}}));
    auto host = Start({}, objects);
    // The positions are read once a second, which is also the moveTime. The margin of 30 allows
    // for a reading that falls between the steps of a move or a jump.
    for (int second = 1; second <= 6; ++second) {
        host->Wait(1);
        float y1 = At(*host, "P1")->LocalPosition().y, y2 = At(*host, "P2")->LocalPosition().y;
        SCOPED_TRACE(second);
        EXPECT_NEAR(std::fabs(y1 - y2), 1414, 30);  // always one tile apart
        EXPECT_LT(std::max(y1, y2), 1414 + 30);
        EXPECT_GT(std::min(y1, y2), -1414 - 30);
    }
    // Six seconds are three times scaleChangeTime, and at that moment the object has to be at
    // scale 1.2.
    EXPECT_NEAR(At(*host, "Grow")->LocalScale().x, 1.2f, 1e-4);
}

}  // namespace
