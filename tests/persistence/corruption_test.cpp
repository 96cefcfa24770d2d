// Game and option files that cannot be used as they are never crash the game, are never deleted
// or overwritten, and leave play able to go on.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "persistence/DataManager.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

// Each test writes damaged files into a temporary folder of its own, starts the game on that
// folder and looks at what was restored, what was moved aside and what was logged.
class Corruption : public ::testing::Test {
protected:
    TempFolder folder;

    // Files have to be written before this call, because the option file is already read by the
    // time it returns. The caller owns the host and must keep it for as long as it uses the scene.
    std::unique_ptr<engine::HeadlessHost> Start(const SceneSetup& setup = {}) {
        auto host = std::make_unique<engine::HeadlessHost>(folder.path());
        host->world().echoLog = false;
        auto r = host->LoadJson(SceneJson(setup).dump());
        EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host->Steps(1);
        return host;
    }
    // Follows the game's static instance pointer, so it may be used only after Start and while
    // that host lives.
    static game::DataManager& DM() { return *game::DataManager::instance; }

    // A real save: an item in slots 0 and 6, some flags switched, the camera in the third room.
    std::string RealSave() {
        // A folder of its own keeps this save out of the test's folder. It is declared before the
        // host and so outlives it. The tests call RealSave before Start, as both scenes are
        // reached through the same static instances.
        TempFolder other;
        engine::HeadlessHost host(other.path());
        host.world().echoLog = false;
        host.LoadJson(SceneJson().dump());
        host.Steps(1);
        auto& inv = game::GameManager::instance->inventory;
        inv.haveItem[0] = "Graphite";
        inv.haveItem[6] = "Coin";
        // The test with a good backup expects this image to be tied to slot 6 again after loading.
        host::Object* image = At(host, "Main Camera/InventoryBar/Item4");
        image->SetActive(true);
        image->SetLocalPosition({930, 530, -5});
        At(host, "Saved/L1_1")->SetActive(true);
        // The file keeps the camera's height, 6480 or three screens of 2160. The x of 0 does not
        // come back: after loading, the backup test expects 11520.
        At(host, "Main Camera")->SetLocalPosition({0, 6480, -1000});
        game::DataManager::instance->SaveData(1);
        return other.Read("save1");
    }
};

TEST_F(Corruption, UnreadableGameFileWithoutBackupIsMovedAsideAndANewGameStarts) {
    const std::string real = RealSave();
    // Cuts of a real save at several lengths, down to one that lacks just its last character, then
    // text that is not JSON, and finally valid JSON that is not an object. All are treated alike.
    const std::string cases[] = {
        "",
        real.substr(0, 1),
        real.substr(0, real.size() / 3),
        real.substr(0, real.size() / 2),
        real.substr(0, real.size() - 1),
        "not json at all",
        "[true, false]",
        "\"save\"",
        "null",
        "{\"haveItem\": [\"a\",",
        std::string("{\"haveItem\":[\"\xff\xfe\"]}"),  // not UTF-8
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        folder.Write("save1", text);
        auto host = Start();
        // False tells the caller that there is no game to continue.
        EXPECT_FALSE(DM().PrepareGameFile());
        EXPECT_FALSE(folder.Exists("save1"));
        ASSERT_TRUE(folder.Exists("save1.bad"));
        // The player's file is kept byte for byte under its new name.
        EXPECT_EQ(folder.Read("save1.bad"), text);
        EXPECT_TRUE(HasLog(*host, "save1 and its backup save1.bak could not be read; a new game starts"));
        // Frees the name for the next case, which would otherwise get a numbered one such as
        // save1.bad.1.
        std::filesystem::remove(folder.File("save1.bad"));
    }
}

TEST_F(Corruption, AGoodBackupTakesTheBadFilesPlace) {
    const std::string real = RealSave();
    folder.Write("save1", real.substr(0, real.size() / 2));
    folder.Write("save1.bak", real);
    auto host = Start();
    // Called without PrepareGameFile, so loading has to find the backup by itself.
    DM().LoadData(1);
    EXPECT_EQ(game::GameManager::instance->inventory.haveItem[6], host::OptString("Coin"));
    EXPECT_EQ(game::GameManager::instance->inventory.itemImages[6].get(),
              At(*host, "Main Camera/InventoryBar/Item4"));
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{11520, 6480, -1000}));
    EXPECT_EQ(folder.Read("save1"), real);  // the next run continues from it too
    EXPECT_EQ(folder.Read("save1.bad"), real.substr(0, real.size() / 2));
}

TEST_F(Corruption, ABadBackupIsMovedAsideToo) {
    // Two different contents, so that the checks can tell which file ended up under which name.
    folder.Write("save1", "{");
    folder.Write("save1.bak", "}");
    folder.Write("save1.bad", "older");  // taken: the next free name is used, nothing is overwritten
    auto host = Start();
    EXPECT_FALSE(DM().PrepareGameFile());
    EXPECT_EQ(folder.Read("save1.bad"), "older");
    EXPECT_EQ(folder.Read("save1.bad.1"), "{");
    EXPECT_EQ(folder.Read("save1.bak.bad"), "}");
    EXPECT_FALSE(folder.Exists("save1"));
    EXPECT_FALSE(folder.Exists("save1.bak"));
}

// Saving must look at the old file first: a readable one would become the backup, an unreadable
// one is put aside.
TEST_F(Corruption, SavingOverAnUnreadableFileKeepsItAside) {
    folder.Write("save1", "garbage");
    auto host = Start();
    DM().SaveData(1);
    EXPECT_EQ(folder.Read("save1.bad"), "garbage");
    EXPECT_FALSE(folder.Exists("save1.bak"));  // a bad file never becomes the backup
    EXPECT_TRUE(Json::parse(folder.Read("save1")).is_object());
}

// Fields of the wrong type or arrays of other lengths: what fits is restored, the rest stays as the
// scene has it.
TEST_F(Corruption, FieldsThatDoNotFitLeaveTheSceneAsItIs) {
    // One file and what the scene must look like after loading it. Each field is judged by itself,
    // so one case can mix restored and untouched values.
    struct Case {
        const char* name;
        Json file;
        bool l0_0, l0_1, l0_2;  // Saved/L0_* after the load (scene: true, false, true)
        float cameraY;          // 0: the main hall, the default of a bad height
        host::OptString slot0;
    } cases[] = {
        {"wrong types",
         {{"haveItem", 5}, {"objectActive0", "yes"}, {"cameraPositionY", "high"}},
         true,
         false,
         true,
         0,
         std::nullopt},
        {"an entry of the wrong type spoils its array",
         {{"objectActive0", {false, 1, false}}, {"haveItem", {"Rope", nullptr}}, {"cameraPositionY", 2160}},
         true,
         false,
         true,
         2160,
         std::nullopt},
        {"too short",
         {{"objectActive0", {false}}, {"haveItem", {"Rope"}}, {"cameraPositionY", 4320}},
         false,
         false,
         true,
         4320,
         "Rope"},
        {"too long",
         {{"objectActive0", {false, true, false, true, true, true, true}},
          {"haveItem", std::vector<std::string>(25, "Rope")},
          {"haveItemNames", std::vector<std::string>(500, "x")},
          {"itemImages", std::vector<bool>(40, true)},
          {"itemImageX", std::vector<float>(40, 930)},
          {"itemImageY", std::vector<float>(3, -1660)},
          {"cameraPositionY", 6480}},
         false,
         true,
         false,
         6480,
         "Rope"},
        {"huge numbers",
         {{"itemImages", {true}},
          {"itemImageX", {1e300}},
          {"itemImageY", {-1e39}},
          {"cameraPositionY", 1e300}},
         true,
         false,
         true,
         0,
         std::nullopt},
        {"unknown keys and no camera",
         {{"extra", {1, 2}}, {"haveItem", {"", "Rope"}}},
         true,
         false,
         true,
         0,
         std::nullopt},
        {"empty object", Json::object(), true, false, true, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("save1", c.file.dump());
        auto host = Start();
        // A height that no case expects. Where cameraY is 0, this shows that loading wrote the
        // default and did not merely leave the camera alone.
        At(*host, "Main Camera")->SetLocalPosition({7680, 777, -1000});
        // Wrong fields do not make a file unreadable: as long as it is a JSON object, the game can
        // be continued.
        ASSERT_TRUE(DM().PrepareGameFile());
        DM().LoadData(1);
        host->Steps(3);
        // The scene starts with true, false, true. A file with just {false} changes the first and
        // keeps the other two; one with seven entries has its first three used and the rest
        // ignored.
        EXPECT_EQ(At(*host, "Saved/L0_0")->ActiveSelf(), c.l0_0);
        EXPECT_EQ(At(*host, "Saved/L0_1")->ActiveSelf(), c.l0_1);
        EXPECT_EQ(At(*host, "Saved/L0_2")->ActiveSelf(), c.l0_2);
        // 1e300 does not fit a float and counts as a bad height, so it gives 0 just as text does.
        EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().y, c.cameraY);
        EXPECT_EQ(game::GameManager::instance->inventory.haveItem[0], c.slot0);
        // A save afterwards writes this scene's layout again.
        DM().SaveData(1);
        auto saved = Json::parse(folder.Read("save1"));
        // The sizes come from the scene and not from the loaded file: the 25 entries of the long
        // case are down to 10 again.
        EXPECT_EQ(saved["haveItem"].size(), 10u);
        EXPECT_EQ(saved["itemImages"].size(), static_cast<std::size_t>(kItemImages));
        EXPECT_EQ(saved["objectActive0"].size(), 3u);
        EXPECT_FALSE(folder.Exists("save1.bad"));
        // Saving turned the loaded file into a backup; it is removed so that the next case starts
        // without one.
        std::filesystem::remove(folder.File("save1.bak"));
    }
}

// ---- the option file ------------------------------------------------------------------------

TEST_F(Corruption, UnreadableOptionFileGivesDefaultsAndTheFirstRunScreen) {
    for (const std::string text : {"", "{\"languageNumber\":3,", "[]", "zzz"}) {
        SCOPED_TRACE(text);
        folder.Write("save0", text);
        auto host = Start();
        EXPECT_EQ(game::GameManager::instance->languageNumber, 0);
        EXPECT_FALSE(folder.Exists("save0"));
        // The move has already happened during Start, without any call from the test.
        EXPECT_EQ(folder.Read("save0.bad"), text);
        EXPECT_TRUE(HasLog(*host, "save0 could not be read; the options start from their defaults"));
        EXPECT_TRUE(HasLog(*host, "저장이 없으니 전체화면"));  // the first-run test sees no option file
        host->Steps(2);
        // A run with a usable option file would stand at x = 3840, on the title menu.
        EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().x, 0);  // still on the language screen
        EXPECT_FALSE(At(*host, "Title/Menu/MenuFade")->ActiveSelf());
        std::filesystem::remove(folder.File("save0.bad"));
    }
}

TEST_F(Corruption, OptionFieldsOutOfRangeTakeTheirDefaultsAlone) {
    // An option file and the state expected from it. A field left out of the file takes its
    // default, just like a bad one.
    struct Case {
        Json file;
        int language;
        float checkX;
        int width, height;
        bool full;
        float master, bgm, sfx;
    } cases[] = {
        {{{"languageNumber", 99},
          {"resolutionPosX", 76.5},
          {"masterVolume", -5},
          {"bgmVolume", -10},
          {"effectVolume", -20}},
         0,
         76.5f,
         1600,
         900,
         false,
         -5,
         -10,
         -20},
        {{{"languageNumber", -1},
          {"resolutionPosX", 12.25},
          {"masterVolume", 3},
          {"bgmVolume", -20.5},
          {"effectVolume", "loud"}},
         0,
         12.25f,  // a number that names no resolution is kept, and changes nothing else
         1920,
         1080,
         false,
         0,
         0,
         0},
        {{{"languageNumber", 4294967299LL}, {"resolutionPosX", "wide"}, {"masterVolume", -7}},
         0,
         -450.5f,
         1920,
         1080,
         true,
         -7,
         0,
         0},
        {{{"languageNumber", 2.0}, {"resolutionPosX", 306.5}, {"bgmVolume", 1e300}},
         0,
         306.5f,
         1280,
         720,
         false,
         0,
         0,
         0},
        {{{"languageNumber", 11},
          {"resolutionPosX", -153.5},
          {"masterVolume", 0},
          {"bgmVolume", -0.5},
          {"effectVolume", -19.5}},
         11,
         -153.5f,
         1920,
         1080,
         false,
         0,
         -0.5f,
         -19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.dump());
        folder.Write("save0", c.file.dump());
        auto host = Start();
        // Out of range, negative and fractional-type numbers all give 0. 4294967299 is 2^32 + 3,
        // so cutting it to 32 bits would let it pass as language 3.
        EXPECT_EQ(game::GameManager::instance->languageNumber, c.language);
        EXPECT_EQ(At(*host, "Options/ResolutionCheck")->LocalPosition().x, c.checkX);
        // The size follows the check mark's x: 76.5 gives 1600 by 900 and 306.5 gives 1280 by 720.
        // With the default of -450.5 the game runs full screen at 1920 by 1080.
        EXPECT_EQ(host->platform().ScreenWidth(), c.width);
        EXPECT_EQ(host->platform().ScreenHeight(), c.height);
        EXPECT_EQ(host->platform().FullScreen(), c.full);
        // Volumes from -20 to 0 are kept, both ends included; 3, -20.5, 1e300 and text fall back
        // to 0 without affecting the other sliders.
        EXPECT_EQ(At(*host, "Options/MasterSlider")->GetSlider()->value, c.master);
        EXPECT_EQ(At(*host, "Options/BgmSlider")->GetSlider()->value, c.bgm);
        EXPECT_EQ(At(*host, "Options/SfxSlider")->GetSlider()->value, c.sfx);
        EXPECT_FALSE(folder.Exists("save0.bad"));  // a readable file with bad fields stays
        host->Steps(2);
        EXPECT_EQ(At(*host, "Main Camera")->LocalPosition().x, 3840);  // a later run: the title menu
    }
}

}  // namespace

namespace {

// The readable save1 becomes the new backup, and the broken one it replaces is renamed first
// instead of being written over.
TEST_F(Corruption, ABadBackupIsKeptAsideWhenANewOneIsWritten) {
    const std::string real = RealSave();
    folder.Write("save1", real);
    folder.Write("save1.bak", "{broken");
    auto host = Start();
    DM().SaveData(1);
    EXPECT_EQ(folder.Read("save1.bak"), real);
    EXPECT_EQ(folder.Read("save1.bak.bad"), "{broken");
}

}  // namespace
