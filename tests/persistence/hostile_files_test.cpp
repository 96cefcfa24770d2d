// Game and option files of any size or shape, and writes that fail: the game never crashes or
// hangs on them, never loses what a whole file still holds, and tells the player the truth.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/GameManager.h"
#include "persistence/DataManager.h"
#include "persistence/SavePoints.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

namespace fs = std::filesystem;

// Puts damaged files into a data folder, starts the game on it, and checks which of save1,
// save1.bak and save1.bad remain and what the player is told. RealSave produces a whole save in a
// folder of its own, and MakeUnreadable or a plain write supplies the bad one. The tests then call
// Start, PrepareGameFile and LoadData in that order. The managers are reached through static
// instances, so RealSave is called before Start and a host must be alive whenever they are used.
std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

class HostileFiles : public ::testing::Test {
protected:
    // Each test gets its own fixture and so an empty folder; tests that loop over cases must empty
    // it themselves between rounds.
    TempFolder folder;

    // Files must be in the folder before this call, because the options are already read during
    // the start.
    std::unique_ptr<engine::HeadlessHost> Start() {
        auto host = std::make_unique<engine::HeadlessHost>(folder.path());
        host->world().echoLog = false;
        auto r = host->LoadJson(SceneJson().dump());
        EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host->Steps(1);
        // The messages about files, with the place of the moved file where the player reads it.
        auto& texts = game::GameManager::instance->textArr[0].text;
        // These texts are set after the first step, so a message from the start itself still shows
        // the scene's text, such as "L0 text" and a number. The tests expect {file} to be replaced
        // by the full path of the moved file.
        texts[game::DataManager::kNotSavedText] = "not saved";
        texts[game::DataManager::kContinuedFromBackupText] = "moved to {file}; from the backup";
        texts[game::DataManager::kNewGameText] = "moved to {file}; a new game";
        texts[game::DataManager::kOptionsResetText] = "moved to {file}; default options";
        return host;
    }
    static game::DataManager& DM() { return *game::DataManager::instance; }
    static std::string Message(engine::HeadlessHost& host) {
        return At(host, "Main Camera/Text")->GetText()->text;
    }

    // A real save: an item in slot 6, the camera in the third room.
    std::string RealSave() {
        // A separate folder keeps the test's own folder untouched. The host is declared later and
        // so is destroyed before its folder is removed.
        TempFolder other;
        engine::HeadlessHost host(other.path());
        host.world().echoLog = false;
        host.LoadJson(SceneJson().dump());
        host.Steps(1);
        game::GameManager::instance->inventory.haveItem[6] = "Coin";
        At(host, "Main Camera")->SetLocalPosition({0, 6480, -1000});
        game::DataManager::instance->SaveData(1);
        return other.Read("save1");
    }
    void ExpectTheRealSaveRestored(engine::HeadlessHost& host) {
        EXPECT_EQ(game::GameManager::instance->inventory.haveItem[6], host::OptString("Coin"));
        // RealSave left the camera at x 0, yet x 11520 is expected: the room follows from y alone.
        // Here 6480 is 3 * 2160 and 11520 is 3 * 3840.
        EXPECT_EQ(At(host, "Main Camera")->LocalPosition(), (host::Vec3{11520, 6480, -1000}));
    }
    // Something that is no readable game file at NAME.
    void MakeUnreadable(const std::string& name, const std::string& kind) {
        const std::string path = folder.File(name);
        if (kind == "folder") {
            // The inner folder makes it non-empty, so a plain remove would fail.
            fs::create_directories(path + "/inside");
        } else if (kind == "pipe") {
            // Opening a pipe that has no writer blocks, so a game that opened it like a normal
            // file would hang here.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else if (kind == "dangling link") {
            // The name is taken, but its target is never created.
            fs::create_symlink(folder.File("nowhere"), path);
        } else if (kind == "nested 100000 deep") {
            // The brackets balance, so only the depth is wrong; a parser that calls itself for
            // each level could run out of stack.
            folder.Write(name, "{\"haveItem\":" + Repeat("[", 100000) + Repeat("]", 100000) + "}");
        } else if (kind == "larger than 1 MB") {
            // This is well-formed JSON that is only too long: one string of 1048576 bytes plus 37
            // bytes around it.
            folder.Write(name,
                         "{\"haveItem\":[\"" + std::string(1024 * 1024, 'x') + "\"],\"cameraPositionY\":0}");
        }
    }
};

// These must match the names in MakeUnreadable exactly, since an unknown kind creates nothing.
const char* const kUnreadable[] = {"folder", "pipe", "dangling link", "nested 100000 deep",
                                   "larger than 1 MB"};

TEST_F(HostileFiles, AnUnreadableGameFileOfAnyShapeGivesWayToTheBackup) {
    const std::string real = RealSave();
    for (const char* kind : kUnreadable) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        MakeUnreadable("save1", kind);
        folder.Write("save1.bak", real);
        auto host = Start();
        ASSERT_TRUE(DM().PrepareGameFile());
        DM().LoadData(1);
        ExpectTheRealSaveRestored(*host);
        EXPECT_EQ(folder.Read("save1"), real);
        // The status of the name itself is asked for, because Exists would report a moved dangling
        // link as absent.
        EXPECT_TRUE(fs::symlink_status(folder.File("save1.bad")).type() != fs::file_type::not_found);
        EXPECT_EQ(Message(*host), "moved to " + folder.File("save1.bad") + "; from the backup");
    }
}

TEST_F(HostileFiles, AnUnreadableGameFileWithoutBackupStartsANewGameAndSaysSo) {
    for (const char* kind : kUnreadable) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        MakeUnreadable("save1", kind);
        auto host = Start();
        // False means there is no game to continue.
        EXPECT_FALSE(DM().PrepareGameFile());
        EXPECT_FALSE(folder.Exists("save1"));
        EXPECT_EQ(Message(*host), "moved to " + folder.File("save1.bad") + "; a new game");
        // The bad file has left the name free, so this save must succeed.
        DM().SaveData(1);  // the new game's first save
        EXPECT_TRUE(Json::parse(folder.Read("save1")).is_object());
    }
}

TEST_F(HostileFiles, AnUnreadableOptionFileOfAnyShapeGivesTheDefaultsAndSaysSo) {
    for (const char* kind : kUnreadable) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        MakeUnreadable("save0", kind);
        auto host = Start();
        EXPECT_EQ(game::GameManager::instance->languageNumber, 0);
        EXPECT_FALSE(folder.Exists("save0"));
        EXPECT_TRUE(HasLog(*host, "save0 could not be read; the options start from their defaults"));
        // Told on the message line at the start (the scene's own text, in the language known then).
        EXPECT_EQ(Message(*host), "L0 text " + std::to_string(game::DataManager::kOptionsResetText));
        EXPECT_TRUE(HasLog(*host, "save0 was moved aside to save0.bad"));
    }
}

// A file that parses but fails its checks is bad as a whole when a whole backup exists, and it
// never becomes the backup.
TEST_F(HostileFiles, AGameFileThatFailsItsChecksGivesWayToAWholeBackup) {
    const std::string real = RealSave();
    Json wrongTypes = Json::parse(real);
    // The loop writes through references, so every key stays and only the types become wrong.
    for (auto& [key, value] : wrongTypes.items()) value = "wrong";
    Json noRoom = Json::parse(real);
    // No room has this y: 99999 is not a multiple of 2160.
    noRoom["cameraPositionY"] = 99999;
    // 1e39 is a valid JSON number but larger than a float can hold, which is about 3.4e38.
    const std::string cases[] = {"{}", wrongTypes.dump(), R"({"cameraPositionY": 1e39})", noRoom.dump()};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        folder.Write("save1", text);
        folder.Write("save1.bak", real);
        auto host = Start();
        ASSERT_TRUE(DM().PrepareGameFile());
        DM().LoadData(1);
        ExpectTheRealSaveRestored(*host);
        EXPECT_EQ(folder.Read("save1.bad"), text);
        EXPECT_EQ(folder.Read("save1"), real);
        EXPECT_NE(Message(*host).find("save1.bad"), std::string::npos);
        // After two saves the backup must still hold the coin, whichever of them wrote it; a
        // damaged file copied into it would have lost the coin.
        DM().SaveData(1);
        DM().SaveData(1);
        EXPECT_EQ(Json::parse(folder.Read("save1.bak"))["haveItem"][6], "Coin");
    }
}

TEST_F(HostileFiles, WithoutAWholeBackupAFileThatFailsItsChecksIsUsedButNeverBacksUp) {
    const std::string real = RealSave();
    Json noRoom = Json::parse(real);
    noRoom["cameraPositionY"] = 99999;
    folder.Write("save1", noRoom.dump());
    auto host = Start();
    ASSERT_TRUE(DM().PrepareGameFile());
    DM().LoadData(1);
    // Everything else is restored, and the load lands in the main hall, where the arrows lead out.
    EXPECT_EQ(game::GameManager::instance->inventory.haveItem[6], host::OptString("Coin"));
    EXPECT_EQ(At(*host, "Main Camera")->LocalPosition(), (host::Vec3{5040, 0, -1000}));
    EXPECT_FALSE(At(*host, "Main Camera/Arrow4")->ActiveSelf());
    EXPECT_EQ(At(*host, "Main Camera/Arrow5")->Tint().a, 1);
    // The old save1 failed its checks, so it is not copied to the backup. The new one holds y 0,
    // the main hall where the load ended.
    DM().SaveData(1);
    EXPECT_FALSE(folder.Exists("save1.bak"));
    EXPECT_EQ(Json::parse(folder.Read("save1"))["cameraPositionY"], 0);
}

TEST_F(HostileFiles, AMissingGameFileIsRestoredFromAWholeBackup) {
    const std::string real = RealSave();
    folder.Write("save1.bak", real);
    auto host = Start();
    ASSERT_TRUE(DM().PrepareGameFile());
    // PrepareGameFile alone has already put the file back, before anything is loaded.
    EXPECT_EQ(folder.Read("save1"), real);
    DM().LoadData(1);
    ExpectTheRealSaveRestored(*host);
    EXPECT_FALSE(folder.Exists("save1.bad"));
    DM().SaveData(1);  // the second save keeps a backup of the game, not of nothing
    EXPECT_EQ(folder.Read("save1.bak"), real);
}

TEST_F(HostileFiles, ARestoreThatCannotWriteLeavesTheBadFileInPlace) {
    const std::string real = RealSave();
    folder.Write("save1", "{\"haveItem\": [");
    folder.Write("save1.bak", real);
    auto host = Start();
    // Only writes to exactly save1 fail, so keeping the bad file under its second name still
    // works.
    host->world().writeFault = [](const std::string& name) { return name == "save1"; };
    // Still true, because the whole backup can be loaded even though it could not be copied.
    ASSERT_TRUE(DM().PrepareGameFile());
    // No moment without a save1: the bad file is kept aside by a second name before the restore.
    EXPECT_EQ(folder.Read("save1"), "{\"haveItem\": [");
    EXPECT_EQ(folder.Read("save1.bad"), "{\"haveItem\": [");
    EXPECT_EQ(folder.Read("save1.bak"), real);
}

TEST_F(HostileFiles, TheSavePointSaysSavedOnlyAfterTheWriteSucceeded) {
    struct Case {
        const char* name;
        // Runs after the start, so the trouble begins while the game is already running.
        std::function<void(TempFolder&, engine::World&)> arrange;
        bool saved;
    } cases[] = {
        {"a good folder", [](TempFolder&, engine::World&) {}, true},
        {"the write fails",
         [](TempFolder&, engine::World& w) { w.writeFault = [](const std::string&) { return true; }; },
         false},
        {"save1.tmp is a folder",
         [](TempFolder& f, engine::World&) { fs::create_directories(f.File("save1.tmp/x")); }, false},
        {"save1 is a folder that cannot be moved aside",
         [](TempFolder& f, engine::World&) {
             fs::create_directories(f.File("save1/x"));
             // Takes save1.bad and save1.bad.1 to save1.bad.9999, 10000 names in all, so that none
             // is free for moving the folder aside.
             for (int n = 0; n <= 9999; ++n)
                 fs::create_directories(f.File(n == 0 ? "save1.bad" : "save1.bad." + std::to_string(n)));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        auto host = Start();
        host::Object* point = host->world().Create("Save Point");
        auto* save =
            static_cast<game::SaveData*>(host->world().Attach(*point, std::make_unique<game::SaveData>()));
        host->Steps(1);
        c.arrange(folder, host->world());
        save->Click();
        // Entry 3 of language 0 is the message for success; the other text is the one set in
        // Start.
        EXPECT_EQ(Message(*host), c.saved ? "L0 text 3" : "not saved");
        // A failure is logged as a problem of the file.
        EXPECT_EQ(HasLogContaining(*host, "is not saved") || HasLogContaining(*host, "could not be written"),
                  !c.saved);
    }
}

}  // namespace
