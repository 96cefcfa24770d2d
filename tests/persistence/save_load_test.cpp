/*
 * Checks how game state goes to the file save1 and comes back. Tests build a state in a running
 * host and save it, or write the JSON by hand, then call LoadData in a started host and look at
 * the inventory, the saved objects, the camera, the arrows and the music. The folder belongs to
 * the fixture, so it outlasts a host and carries the file to the next one. The last tests cover
 * the backup and a failing write.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "persistence/DataManager.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

class SaveLoad : public ::testing::Test {
protected:
    TempFolder folder;

    std::unique_ptr<engine::HeadlessHost> Start(const SceneSetup& setup = {}) {
        auto host = std::make_unique<engine::HeadlessHost>(folder.path());
        host->world().echoLog = false;
        auto r = host->LoadJson(SceneJson(setup).dump());
        EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host->Steps(1);
        return host;
    }
    static game::GameManager& GM() { return *game::GameManager::instance; }
    static game::DataManager& DM() { return *game::DataManager::instance; }

    // Puts item `name` into slot k with image j shown at the slot's place, as a pick-up leaves it.
    static void Give(engine::HeadlessHost& host, int k, const std::string& name, int j) {
        auto& inv = GM().inventory;
        inv.haveItem[static_cast<std::size_t>(k)] = name;
        for (int l = 0; l < kLanguages; ++l)
            inv.haveItemNames[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)] =
                name + " in " + std::to_string(l);
        host::Object* image = At(host, "Main Camera/InventoryBar/Item" + std::to_string(j));
        image->SetActive(true);
        // Slots 0 to 4 are the first page at x 0, 5 to 9 the second at x 930, with rows 730 apart.
        // Slot 7 is row 2 of its page: (930, 1260 - 1460 = -200). Image number j need not equal k,
        // so a load has to find the slot from this position.
        image->SetLocalPosition({k < 5 ? 0.0f : 930.0f, 1260.0f - 730.0f * static_cast<float>(k % 5), -5});
        inv.itemImages[static_cast<std::size_t>(k)] = image;
    }
};

TEST_F(SaveLoad, EmptyInventoryWritesEmptyNamesAndRestingImages) {
    auto host = Start();
    DM().SaveData(1);
    auto file = Json::parse(folder.Read("save1"));
    // Keys are compared in file order, so moving a field in the writer fails here.
    std::vector<std::string> keys;
    for (auto it = file.begin(); it != file.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"haveItem", "haveItemNames", "itemImages", "itemImageX",
                                              "itemImageY", "objectActive0", "objectActive1", "objectActive2",
                                              "objectActive3", "objectActive4", "cameraPositionY"}));
    EXPECT_EQ(file["haveItem"], Json(std::vector<std::string>(10, "")));
    EXPECT_EQ(file["haveItemNames"].size(), 10u * kLanguages);
    // Indexed by image, not by slot. The resting place (0, 1260) is also that of slot 0, so the
    // position can't show that an image is unused; the false in itemImages does.
    for (int j = 0; j < kItemImages; ++j) {
        EXPECT_EQ(file["itemImages"][j], false);
        EXPECT_EQ(file["itemImageX"][j], 0);
        EXPECT_EQ(file["itemImageY"][j], 1260);
    }
    // Compact: one line, no spaces between tokens.
    std::string text = folder.Read("save1");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(", "), std::string::npos);
    EXPECT_EQ(text.rfind("{\"haveItem\":[\"\",", 0), 0u);
}

TEST_F(SaveLoad, RoundTripOfARealisticStateInAFreshProcess) {
    {
        auto host = Start();
        Give(*host, 0, "Graphite", 0);
        Give(*host, 2, "Key", 1);
        Give(*host, 7, "Diamond", 3);  // second page
        At(*host, "Saved/L0_0")->SetActive(false);
        At(*host, "Saved/L2_1")->SetActive(true);
        At(*host, "Saved/L4_2")->SetActive(false);
        At(*host, "Main Camera")->SetLocalPosition({3840, 4320, -1000});  // a room wall, band 2
        DM().SaveData(1);
    }
    auto host = Start();
    ASSERT_FALSE(At(*host, "Main Camera/InventoryBar/ArrowNext")->ActiveSelf());
    DM().LoadData(1);
    auto& inv = GM().inventory;
    EXPECT_EQ(inv.haveItem[0], host::OptString("Graphite"));
    // An empty slot is written as an empty string but has to come back as no value.
    EXPECT_EQ(inv.haveItem[1], std::nullopt);
    EXPECT_EQ(inv.haveItem[2], host::OptString("Key"));
    EXPECT_EQ(inv.haveItem[7], host::OptString("Diamond"));
    EXPECT_EQ(inv.haveItemNames[11][7], host::OptString("Diamond in 11"));
    EXPECT_EQ(inv.haveItemNames[3][2], host::OptString("Key in 3"));
    EXPECT_EQ(inv.haveItemNames[5][4], std::nullopt);
    EXPECT_EQ(inv.itemImages[0].get(), At(*host, "Main Camera/InventoryBar/Item0"));
    // Item1 stood at (0, -200), so it returns to slot 2 although its own number is 1.
    EXPECT_EQ(inv.itemImages[2].get(), At(*host, "Main Camera/InventoryBar/Item1"));
    EXPECT_EQ(inv.itemImages[7].get(), At(*host, "Main Camera/InventoryBar/Item3"));
    EXPECT_FALSE(inv.itemImages[1]);
    EXPECT_EQ(At(*host, "Main Camera/InventoryBar/Item3")->LocalPosition(), (host::Vec3{930, -200, -5}));
    EXPECT_FALSE(At(*host, "Main Camera/InventoryBar/Item2")->ActiveSelf());
    EXPECT_TRUE(At(*host, "Main Camera/InventoryBar/ArrowNext")->ActiveSelf());  // an item in slot 7
    EXPECT_FALSE(At(*host, "Saved/L0_0")->ActiveSelf());
    EXPECT_TRUE(At(*host, "Saved/L2_1")->ActiveSelf());
    EXPECT_FALSE(At(*host, "Saved/L4_2")->ActiveSelf());
    EXPECT_TRUE(At(*host, "Saved/L3_0")->ActiveSelf());
    // Only the camera's height is in the file. The x of 3840 it was saved at is not restored; the
    // load puts it at 11520.
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{11520, 4320, -1000}));
    EXPECT_EQ(MusicPlaying(*host), 2);
    // Side arrows shown, scroll arrows hidden.
    EXPECT_EQ(At(*host, "Main Camera/Arrow2")->Tint().a, 1);
    EXPECT_EQ(At(*host, "Main Camera/Arrow4")->Tint().a, 0);
}

TEST_F(SaveLoad, ItemsOnlyOnTheFirstPageLeaveTheArrowAsItWas) {
    {
        auto host = Start();
        // Slot 4 is the last one of the first page, so this is the nearest case that must not
        // bring up the arrow.
        Give(*host, 4, "Rope", 2);
        DM().SaveData(1);
    }
    auto host = Start();
    DM().LoadData(1);
    EXPECT_EQ(GM().inventory.itemImages[4].get(), At(*host, "Main Camera/InventoryBar/Item2"));
    EXPECT_FALSE(At(*host, "Main Camera/InventoryBar/ArrowNext")->ActiveSelf());
}

// The results fit (1260 - y) / 730 cut toward zero, plus 5 at x 930. For y 1300 that is -0.05, so
// 0; for 2000 it is -1.01, so no slot; for -2400 it is 5.01, past the five rows. At -1e30 the
// quotient fits no int, and the answer must still be -1.
TEST(ItemImageSlot, TheSlotComesFromThePosition) {
    struct Case {
        float x, y;
        int slot;
    } cases[] = {
        {930, -200, 7},  {0, -1660, 4},    {0, 1260, 0}, {930, 1260, 5},
        {930, -1660, 9}, {0, 530, 1},      {0, 1300, 0},  // just above slot 0 still truncates toward zero
        {0, 2000, -1},                                    // above the bar: no slot
        {0, -1e30f, -1}, {930, -2400, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ItemImageSlot(c.x, c.y), c.slot) << c.x << ", " << c.y;
}

// The camera height picks the place, its music and its arrows.
// A height in no band (its bounds included) is a bad field: the load lands in the main hall, as
// for a missing height, rather than leaving the camera where no arrow leads out.
TEST_F(SaveLoad, CameraBands) {
    // Bands reach less than 500 to either side of 0, 2160, 4320, 6480 and 8640: 2659 is inside,
    // while 1660 and 9140 are bounds and fall back to height 0. Inside a band the exact height is
    // kept. At 8640 the first flag of objectActive4 chooses between music 4 and 5.
    struct Case {
        float y;
        bool lastRoomFirstActive;
        float cameraX, cameraY;
        int music;       // -1: the music playing before (none here) goes on
        int shownArrow;  // 4: scroll arrows, 2: side arrows
    } cases[] = {
        {0, false, 5040, 0, -1, 4},
        {499.9f, false, 5040, 499.9f, -1, 4},
        {-499.9f, false, 5040, -499.9f, -1, 4},
        {500, false, 5040, 0, -1, 4},
        {-500, false, 5040, 0, -1, 4},
        {2160, false, 11520, 2160, 1, 2},
        {1660, false, 5040, 0, -1, 4},
        {2659, false, 11520, 2659, 1, 2},
        {4320, false, 11520, 4320, 2, 2},
        {6480, false, 11520, 6480, 3, 2},
        {8640, false, 11520, 8640, 4, 2},
        {8640, true, 11520, 8640, 5, 2},
        {9140, true, 5040, 0, -1, 4},
        {99999, false, 5040, 0, -1, 4},
        {-1e30f, false, 5040, 0, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Json file{{"cameraPositionY", c.y}, {"objectActive4", {c.lastRoomFirstActive, true, true}}};
        folder.Write("save1", file.dump());
        auto host = Start();
        // A position that no case expects, so a load that left the camera alone would fail.
        At(*host, "Main Camera")->SetLocalPosition({7680, 777, -1000});
        DM().LoadData(1);
        EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{c.cameraX, c.cameraY, -1000}));
        EXPECT_EQ(MusicPlaying(*host), c.music);
        for (int a = 0; a < 6; ++a) {
            // Arrows are shown in pairs, 4 with 5 or 2 with 3; the alpha of the tint tells shown
            // from hidden.
            bool shown = a == c.shownArrow || a == c.shownArrow + 1;
            EXPECT_EQ(At(*host, "Main Camera/Arrow" + std::to_string(a))->Tint().a, shown ? 1 : 0) << a;
        }
        // In the hall Arrow4 has full alpha but its object is inactive. The shadow goes to height
        // 0 even when the camera is at 499.9.
        if (c.shownArrow == 4) {
            EXPECT_FALSE(At(*host, "Main Camera/Arrow4")->ActiveSelf());
            EXPECT_EQ(At(*host, "MainHallShadow")->LocalPosition(), (host::Vec3{5040, 0, 0}));
        }
    }
}

TEST_F(SaveLoad, MainHallKeepsTheMusicAlreadyPlaying) {
    folder.Write("save1", R"({"cameraPositionY":0})");
    auto host = Start();
    game::AudioManager::instance->BGMPlay(0);
    DM().LoadData(1);
    // Runs a frame after the load, so that music stopped or changed on that frame would be noticed
    // too.
    host->Steps(1);
    EXPECT_EQ(MusicPlaying(*host), 0);
}

TEST_F(SaveLoad, SavingKeepsThePreviousGoodFileAsBackup) {
    auto host = Start();
    At(*host, "Main Camera")->SetLocalPosition({0, 2160, -1000});
    DM().SaveData(1);
    EXPECT_FALSE(folder.Exists("save1.bak"));
    std::string first = folder.Read("save1");
    // Another height makes the second file differ from the first, so the backup can be told from
    // the new save.
    At(*host, "Main Camera")->SetLocalPosition({0, 4320, -1000});
    DM().SaveData(1);
    EXPECT_EQ(folder.Read("save1.bak"), first);
    EXPECT_EQ(Json::parse(folder.Read("save1"))["cameraPositionY"], 4320);
    EXPECT_FALSE(folder.Exists("save1.tmp"));
}

TEST_F(SaveLoad, AFailedWriteKeepsTheOldFile) {
    auto host = Start();
    DM().SaveData(1);
    std::string before = folder.Read("save1");
    // Makes the write of save1 fail by name. The camera is then moved so that a save that got
    // through would change the file.
    host->world().writeFault = [](const std::string& name) { return name == "save1"; };
    At(*host, "Main Camera")->SetLocalPosition({0, 6480, -1000});
    DM().SaveData(1);
    EXPECT_EQ(folder.Read("save1"), before);
    EXPECT_TRUE(HasLog(*host, "save1 could not be written; the previous file is kept"));
}

}  // namespace
