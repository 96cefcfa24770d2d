// From the first run to a saved game that a fresh process continues at the same place with the
// same inventory.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

// Two items and a save point near x = 5040, where the intro leaves the camera. Item names are
// listed by language: plain for language 0, with the number added for the others, so a name shows
// which language it came from.
Json PlayObjects() {
    Json names = Json::array(), coins = Json::array();
    for (int l = 0; l < kLanguages; ++l) {
        names.push_back(l == 0 ? "Graphite" : "Graphite " + std::to_string(l));
        coins.push_back(l == 0 ? "Coin" : "Coin " + std::to_string(l));
    }
    return Json::array({
        Button("Graphite", 4500, 300,
               Json::array({{{"type", "GetItem"},
                             {"itemName", names},
                             {"itemImage", "Main Camera/InventoryBar/Item0"}}})),
        Button("Coin", 5500, 300,
               Json::array({{{"type", "GetItem"},
                             {"itemName", coins},
                             {"itemImage", "Main Camera/InventoryBar/Item1"}}})),
        Button("SavePoint", 5040, -500, Json::array({{{"type", "SaveData"}, {"nowPosition", ""}}})),
    });
}

// The caller owns the host, the folder stays with the test. Calling it twice with one folder
// imitates closing the game and starting it again, since only the files carry over.
std::unique_ptr<engine::HeadlessHost> StartGame(const TempFolder& folder) {
    auto host = std::make_unique<engine::HeadlessHost>(folder.path());
    host->world().echoLog = false;
    Json scene = SceneJson();
    for (auto& o : PlayObjects()) scene["objects"].push_back(o);
    auto r = host->LoadJson(scene.dump());
    EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
    host->Steps(4);
    return host;
}

TEST(Playthrough, FirstRunNewGameSaveAndContinueInAFreshProcess) {
    TempFolder folder;
    {
        // The inner block destroys the first host before the second one starts. The reference inv
        // ends with it and has to be fetched again from the new GameManager instance.
        auto host = StartGame(folder);
        EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().x, 0);
        // The first click only arms the button, the second confirms language 2 and writes the
        // options.
        host->Click("Title/LanguageScreen/First2");
        host->Click("Title/LanguageScreen/First2");
        host->Steps(4);
        ASSERT_EQ(At(*host, "Main Camera")->LocalPosition().x, 3840);
        host->Click("Title/Menu/Play");
        // Long enough for the whole intro, whose last step moves the camera to 5040 and writes the
        // first save1.
        host->Wait(36.3f);
        ASSERT_TRUE(folder.Exists("save1"));
        ASSERT_EQ(At(*host, "Main Camera")->LocalPosition().x, 5040);
        host->Click("Graphite");
        host->Click("Coin");
        auto& inv = game::GameManager::instance->inventory;
        // haveItem holds the name of language 0 although language 2 is chosen; the translated
        // names are in haveItemNames.
        ASSERT_EQ(inv.haveItem[0], host::OptString("Graphite"));
        ASSERT_EQ(inv.haveItem[1], host::OptString("Coin"));
        host->Click("SavePoint");
        EXPECT_EQ(At(*host, "Main Camera/Text")->GetText()->text, "L2 text 3");
        auto file = Json::parse(folder.Read("save1"));
        EXPECT_EQ(file["haveItem"][1], "Coin");
        // The file stores the names as one flat list with ten slots per language, so language 2,
        // slot 1 is entry 21. In memory the same name is haveItemNames[2][1].
        EXPECT_EQ(file["haveItemNames"][2 * 10 + 1], "Coin 2");
    }
    auto host = StartGame(folder);
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().x, 3840);  // straight to the title menu
    EXPECT_EQ(game::GameManager::instance->languageNumber, 2);
    host->Click("Title/Menu/Play");
    // With a saved game, Play loads it after about 2 s instead of running the intro again.
    host->Wait(2.1f);
    auto& inv = game::GameManager::instance->inventory;
    EXPECT_EQ(inv.haveItem[0], host::OptString("Graphite"));
    EXPECT_EQ(inv.haveItem[1], host::OptString("Coin"));
    EXPECT_EQ(inv.haveItemNames[2][0], host::OptString("Graphite 2"));
    // The images are compared as objects: the loaded record has to point into the new scene, not
    // just hold the right names.
    EXPECT_EQ(inv.itemImages[0].get(), At(*host, "Main Camera/InventoryBar/Item0"));
    EXPECT_EQ(inv.itemImages[1].get(), At(*host, "Main Camera/InventoryBar/Item1"));
    EXPECT_TRUE(At(*host, "Main Camera/InventoryBar/Item1")->ActiveSelf());
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{5040, 0, -1000}));
    EXPECT_EQ(At(*host, "Main Camera/Arrow5")->Tint().a, 1);
}

// SavePoint is set up with an empty nowPosition. The camera stands where saving worked in the test
// above, so the differing "Sofa" is what holds the click back: no file and no message.
TEST(Playthrough, ASavePointOutsideItsViewDoesNothing) {
    TempFolder folder;
    auto host = StartGame(folder);
    At(*host, "Main Camera")->SetLocalPosition({5040, 0, -1000});
    game::GameManager::instance->nowPosition = "Sofa";
    host->Click("SavePoint");
    EXPECT_FALSE(folder.Exists("save1"));
    EXPECT_EQ(At(*host, "Main Camera/Text")->GetText()->text, "");
}

}  // namespace
