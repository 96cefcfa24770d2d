/*
 * Checks how a chapter is closed and how the game ends, by clicking through a small scene in a
 * headless host. ChapterObjects describes the extra objects as JSON, Start adds them to the base
 * scene and loads it, and the tests then click, let game time pass and look at the objects, music,
 * log and save folder. Waits add up from the click, so a check belongs to one moment of a running
 * sequence and can't be moved past a wait. One test needs no scene and calls ClosingText directly.
 */
#include "flow/Chapter.h"

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "persistence/DataManager.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

class Chapter : public ::testing::Test {
protected:
    // A member, so it outlives the hosts that the test bodies create on its path. Hosts started
    // one after another in the same test see the same files, which is why a looping test has to
    // clear up between passes.
    TempFolder folder;

    // Appends extraObjects to the base scene, loads the result from text and runs two frames
    // before the test acts. The caller owns the host.
    std::unique_ptr<engine::HeadlessHost> Start(Json extraObjects) {
        auto host = std::make_unique<engine::HeadlessHost>(folder.path());
        host->world().echoLog = false;
        Json scene = SceneJson();
        for (auto& o : extraObjects) scene["objects"].push_back(o);
        auto r = host->LoadJson(scene.dump());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // can't be used in a function that returns one. The empty check keeps problems[0] from
        // being read when the list has no entry.
        EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host->Steps(2);
        return host;
    }

    // The components find their partners by path, so these names are used in several places: both
    // buttons point at Box, Backdrop and Box/J2. A renamed object has to be renamed in each of
    // them and in the tests.
    static Json ChapterObjects() {
        Json box = Obj(
            "Box", {{"active", false},
                    {"children", Json::array({Obj("J1", {{"active", false}}), Obj("J2", {{"active", false}}),
                                              Obj("J3", {{"active", false}})})}});
        Json backdrop =
            Obj("Backdrop", {{"active", false}, {"sprite", {{"shape", "rect"}, {"size", {10, 10}}}}});
        // Fade in, delay and fade out take 0.5 s each. The test can therefore look at 1.05 s, just
        // past the first two, and again at 1.65 s, past the third.
        Json cont = Button("Continue", 600, 600,
                           Json::array({{{"type", "ChapterClearContinueButton"},
                                         {"resetBackGround", {"Backgrounds/LR1"}},
                                         {"fadeInTime", 0.5},
                                         {"delayTime", 0.5},
                                         {"fadeOutTime", 0.5},
                                         {"jewelryBox", "Box"},
                                         {"jewelryBoxBackground", "Backdrop"},
                                         {"jewelrys", {"Box/J1", "Box/J2", "Box/J3"}},
                                         {"mainHallShadow", "MainHallShadow"},
                                         {"clearOnObjects1", {"Hall1On"}},
                                         {"clearOffObjects1", {"Hall1Off"}},
                                         {"clearOnObjects2", {"Hall2On"}},
                                         {"clearOffObjects2", {"Hall2Off"}},
                                         {"clearOnObjects3", {"Hall3On"}},
                                         {"clearOffObjects3", {"Hall3Off"}}}}),
                           false);
        Json jewel = Button("RoomJewel", -600, 600,
                            Json::array({{{"type", "ChapterClear"},
                                          {"jewelryBox", "Box"},
                                          {"jewelryBoxBackground", "Backdrop"},
                                          {"jewel", "Box/J2"},
                                          {"continueButton", "Continue"}}}));
        Json objects = Json::array({box, backdrop, cont, jewel});
        // The On object starts inactive and the Off object active, so a finished chapter k has to
        // flip both, and an untouched pair is recognisable too.
        for (int k = 1; k <= 3; ++k) {
            objects.push_back(Obj("Hall" + std::to_string(k) + "On", {{"active", false}}));
            objects.push_back(Obj("Hall" + std::to_string(k) + "Off"));
        }
        return objects;
    }
};

TEST_F(Chapter, TheBoxRisesAndTheContinueButtonWaits) {
    auto host = Start(ChapterObjects());
    // A track is started first so that the -1 after the click, which stands for no music, proves
    // that the click stopped it.
    game::AudioManager::instance->BGMPlay(3);
    host->Click("RoomJewel");
    EXPECT_EQ(MusicPlaying(*host), -1);
    EXPECT_TRUE(At(*host, "Box")->ActiveSelf());
    EXPECT_TRUE(At(*host, "Box/J2")->ActiveSelf());
    EXPECT_TRUE(At(*host, "Continue")->ActiveSelf());
    EXPECT_FALSE(At(*host, "Continue")->ColliderEnabled());
    // The two waits bracket the moment at which the button becomes clickable: still blocked at 0.9
    // s, open at 1.1 s. Until then it is shown but its collider is off.
    host->Wait(0.9f);
    EXPECT_FALSE(At(*host, "Continue")->ColliderEnabled());
    host->Wait(0.2f);
    EXPECT_TRUE(At(*host, "Continue")->ColliderEnabled());
    EXPECT_EQ(At(*host, "Box")->LocalPosition(), (host::Vec3{0, 0, 0}));
}

TEST_F(Chapter, TheHighestActiveJewelDecidesTheChapterStep) {
    // The three low bits of the counter stand for the three jewels, so the loop covers all eight
    // combinations. Example: 5 is binary 101, so J1 and J3 are active, and the higher one gives
    // chapter 3.
    for (int jewels = 0; jewels < 8; ++jewels) {
        const bool j1 = jewels & 1, j2 = jewels & 2, j3 = jewels & 4;
        const int chapter = j3 ? 3 : j2 ? 2 : j1 ? 1 : 0;
        SCOPED_TRACE("jewels " + std::to_string(jewels));
        auto host = Start(ChapterObjects());
        // Sets by hand the state that a click on the room's jewel would leave, since that click
        // could only switch on J2.
        At(*host, "Box")->SetActive(true);
        At(*host, "Backdrop")->SetActive(true);
        At(*host, "Box/J1")->SetActive(j1);
        At(*host, "Box/J2")->SetActive(j2);
        At(*host, "Box/J3")->SetActive(j3);
        At(*host, "Continue")->SetActive(true);
        // The background, the camera and nowPosition get values that differ from the expected
        // results, so a step that did nothing would be noticed.
        At(*host, "Backgrounds/LR1")->SetLocalPosition({40, 50, 60});
        At(*host, "Main Camera")->SetLocalPosition({3840, 8640, -1000});
        game::GameManager::instance->nowPosition = "Music Box";
        host->Click("Continue");
        // Just past fade in plus delay (1.0 s), while the fade out still runs.
        host->Wait(1.05f);
        EXPECT_EQ(At(*host, "Backgrounds/LR1")->LocalPosition(), (host::Vec3{0, 0, 0}));
        EXPECT_EQ(game::GameManager::instance->nowPosition, std::nullopt);
        EXPECT_FALSE(At(*host, "Box")->ActiveSelf());
        EXPECT_FALSE(At(*host, "Backdrop")->ActiveSelf());
        EXPECT_EQ(MusicPlaying(*host), 0);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(At(*host, "Hall" + std::to_string(k) + "On")->ActiveSelf(), k == chapter) << k;
            EXPECT_EQ(At(*host, "Hall" + std::to_string(k) + "Off")->ActiveSelf(), k != chapter) << k;
        }
        // Indexed by chapter. Entry 0 is where the test put the camera, because without a jewel it
        // must not move; the others lie 2960 apart, from 5040 to 10960. In the same way y stays
        // 8640 for chapter 0 and becomes 0 otherwise.
        const float x[4] = {3840, 5040, 8000, 10960};
        const float y = chapter == 0 ? 8640.0f : 0.0f;
        EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{x[chapter], y, -1000}));
        EXPECT_EQ(HasLog(*host, "업적이었던 것"), chapter != 0);
        // The game is saved even when no jewel is active; the file then holds the unmoved camera's
        // y, 8640.
        ASSERT_TRUE(folder.Exists("save1"));
        EXPECT_EQ(Json::parse(folder.Read("save1"))["cameraPositionY"], y);
        EXPECT_EQ(At(*host, "Main Camera/Arrow4")->Tint().a, 1);
        host->Wait(0.6f);
        EXPECT_FALSE(At(*host, "Main Camera/Fade")->ActiveSelf());
        EXPECT_FALSE(At(*host, "Continue")->ActiveSelf());
        // The folder is shared by the eight passes. A file left here would satisfy the next pass's
        // check even if that pass had saved nothing; remove does not fail when a file is absent.
        std::filesystem::remove(folder.File("save1"));
        std::filesystem::remove(folder.File("save1.bak"));
    }
}

TEST_F(Chapter, TheClosingTextBreaksAtBackslashN) {
    // In the source, \\n is a backslash followed by the letter n, the two characters that become
    // one line break. Seven more line breaks are appended to the text.
    EXPECT_EQ(game::ClosingText("The end\\nThank you"), "The end\nThank you\n\n\n\n\n\n\n");
    EXPECT_EQ(game::ClosingText("real\nbreak"), "real\nbreak\n\n\n\n\n\n\n");
    // Of two backslashes before the n only the second belongs to the break, so the first stays, as
    // does a backslash at the end with no n after it.
    EXPECT_EQ(game::ClosingText("a\\\\nb\\"), "a\\\nb\\\n\n\n\n\n\n\n");
    EXPECT_EQ(game::ClosingText(""), std::string(7, '\n'));
}

TEST_F(Chapter, TheEndingShowsTheClosingTextInThePlayersLanguage) {
    Json ending = Button("FinalObject", -600, 600,
                         Json::array({{{"type", "Ending"},
                                       {"fadeInTime", 0.5},
                                       {"delayTime1", 0.5},
                                       {"fadeOutTime", 0.5},
                                       {"delayTime2", 0.5},
                                       {"ending", "EndingSet"},
                                       {"door", "EndingSet/Door"},
                                       {"ghost", "EndingSet/Ghost"},
                                       {"doorSfxNumber1", 42},
                                       {"doorSfxNumber2", 0},
                                       {"doorSfxNumber3", 11},
                                       {"ghostSfxNumber", 1},
                                       {"hideObjects", {"Hall/OffAtPlay"}}}}));
    Json set =
        Obj("EndingSet",
            {{"active", false}, {"children", Json::array({Obj("Door"), Obj("Ghost", {{"active", false}})})}});
    auto host = Start(Json::array({ending, set}));
    // Set after loading and before the click. The 7 must turn up in the closing text, which shows
    // that the text is picked by the current language.
    game::GameManager::instance->languageNumber = 7;
    host->Click("FinalObject");
    host->Wait(0.6f);
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().x, 7680);
    EXPECT_TRUE(At(*host, "EndingSet")->ActiveSelf());
    EXPECT_EQ(At(*host, "Backgrounds/LR3")->LocalScale(), (host::Vec3{2.5f, 2.5f, 1}));
    host->Wait(13.7f);  // 14.3 s after the click: the cut to the closing screen has happened
    EXPECT_NEAR(At(*host, "EndingSet/Door")->LocalEulerAngles().y, 73, 0.01);
    EXPECT_NEAR(At(*host, "EndingSet/Ghost")->LocalPosition().x, -205, 0.01);
    // Five screens of 3840 to the right of the ending scene's 7680, which makes 26880.
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().x, 7680 + 5 * 3840);
    EXPECT_EQ(At(*host, "Backgrounds/LR3")->LocalScale(), (host::Vec3{1, 1, 1}));
    EXPECT_FALSE(At(*host, "Hall/OffAtPlay")->ActiveSelf());
    EXPECT_EQ(At(*host, "Main Camera/EndText")->GetText()->text, "");
    // The text is still empty at 14.3 s and complete at 19.35 s after the click.
    host->Wait(5.05f);
    EXPECT_EQ(At(*host, "Main Camera/EndText")->GetText()->text, "The end 7\nThank you\n\n\n\n\n\n\n");
    EXPECT_EQ(MusicPlaying(*host), 1);
    EXPECT_TRUE(HasLog(*host, "업적이었던 것"));
    EXPECT_FALSE(folder.Exists("save1"));  // the ending does not save
}

}  // namespace
