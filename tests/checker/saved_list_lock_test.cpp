// The saved-list lock: moving or removing an entry of a saved list fails the check, appending
// passes and --update-lock records it, and a game file written by today's slice still loads on a
// scene whose lists have grown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/SceneLoader.h"
#include "engine/headless/Script.h"
#include "host/Fields.h"

namespace {

namespace fs = std::filesystem;
using host::Json;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A copy of the shipped scene folder, whose data manager's lists a test may edit.
class SceneCopy : public testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "ossivane-lock-XXXXXX").string();
        dir_ = mkdtemp(t.data());
        fs::copy(fs::path(engine::DefaultScenePath()).parent_path(), dir_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Manifest() const { return (dir_ / "game.json").string(); }
    // Edits the singletons file: `fn` gets the file's JSON and the data manager's component.
    void EditSingletons(const std::function<void(Json& file, Json& dataManager)>& fn) {
        const fs::path file = dir_ / "singletons.json";
        Json j = Json::parse(ReadText(file));
        for (Json& o : j["objects"])
            if (o.contains("components"))
                for (Json& c : o["components"])
                    if (c["type"] == "DataManager") fn(j, c);
        std::ofstream(file, std::ios::binary) << j.dump(1);
    }
    int Check(std::string& err, bool update = false) {
        std::ostringstream out, e;
        int status = engine::sim::CheckScene(Manifest(), out, e, nullptr, update);
        err = e.str() + out.str();
        return status;
    }
    fs::path dir_;
};

TEST_F(SceneCopy, MovedOrRemovedEntryFailsTheCheck) {
    std::string err;
    ASSERT_EQ(Check(err), engine::sim::kPassed) << err;

    EditSingletons([](Json&, Json& dm) { std::swap(dm["onOffObjects0"][0], dm["onOffObjects0"][1]); });
    EXPECT_EQ(Check(err), engine::sim::kBadInput);
    EXPECT_NE(err.find("DataManager.onOffObjects0[0]: \"Astronomer Room\" stands where"), std::string::npos)
        << err;
    EXPECT_NE(err.find("saved_lists.lock.json has \"Alchemist Room\""), std::string::npos) << err;
    EXPECT_NE(err.find("DataManager.onOffObjects0[1]: \"Alchemist Room\" stands where"), std::string::npos)
        << err;
    // An update never records a move.
    const std::string lock = ReadText(dir_ / "saved_lists.lock.json");
    EXPECT_EQ(Check(err, true), engine::sim::kBadInput);
    EXPECT_EQ(ReadText(dir_ / "saved_lists.lock.json"), lock);

    EditSingletons([](Json&, Json& dm) { dm["onOffObjects4"] = Json::array(); });
    EXPECT_EQ(Check(err), engine::sim::kBadInput);
    EXPECT_NE(err.find("DataManager.onOffObjects4[0]: "), std::string::npos) << err;
    EXPECT_NE(err.find(" is gone;"), std::string::npos) << err;
}

TEST_F(SceneCopy, AppendedEntryPassesAndUpdateRecordsIt) {
    const Json locked = Json::parse(ReadText(dir_ / "saved_lists.lock.json"))["lists"]["onOffObjects0"];
    EditSingletons([](Json& file, Json& dm) {
        file["objects"].push_back({{"name", "Appended"}, {"active", false}});
        dm["onOffObjects0"].push_back("Appended");
    });
    std::string err;
    EXPECT_EQ(Check(err), engine::sim::kPassed) << err;
    EXPECT_EQ(Json::parse(ReadText(dir_ / "saved_lists.lock.json"))["lists"]["onOffObjects0"], locked);

    EXPECT_EQ(Check(err, true), engine::sim::kPassed) << err;
    EXPECT_NE(err.find("saved_lists.lock.json: recorded"), std::string::npos) << err;
    Json lock = Json::parse(ReadText(dir_ / "saved_lists.lock.json"));
    EXPECT_EQ(lock["lists"]["onOffObjects0"].size(), locked.size() + 1);
    EXPECT_EQ(lock["lists"]["onOffObjects0"].back(), "Appended");
    // Now the appended entry is locked too.
    EditSingletons([](Json&, Json& dm) { dm["onOffObjects0"].erase(dm["onOffObjects0"].size() - 1); });
    EXPECT_EQ(Check(err), engine::sim::kBadInput);
    EXPECT_NE(err.find("\"Appended\" is gone"), std::string::npos) << err;
}

// The second run of the slice, from the files the first run leaves, on a scene with an entry
// appended to a saved list: the game loads as before, and the new entry keeps its authored state.
TEST_F(SceneCopy, TodaysSaveLoadsAfterEntriesAreAppended) {
    EditSingletons([](Json& file, Json& dm) {
        file["objects"].push_back({{"name", "Appended"}, {"active", false}});
        dm["onOffObjects0"].push_back("Appended");
        dm["onOffObjects1"].push_back("Appended");
    });
    engine::sim::Options options;
    options.scene = Manifest();
    std::ostringstream out, err;
    const std::string script = std::string("include ") + OSSIVANE_TEST_DIR +
                               "/scenarios/slice_restart.scn\nexpect active Appended false\n";
    EXPECT_EQ(engine::sim::RunScript(script, (dir_ / "appended.scn").string(), options, out, err),
              engine::sim::kPassed)
        << err.str();
}

}  // namespace
