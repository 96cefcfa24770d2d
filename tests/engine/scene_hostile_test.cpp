// Scene files as a careless or hostile author could write them: every one is a load problem that
// names the file, the object and the field, never an abort, a stack overflow or a read outside the
// content folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_fixture.h"

using namespace enginetest;

namespace {

namespace fs = std::filesystem;

// Writes broken or oversized scene files to a temporary content folder, loads them through the
// host, and checks that each comes back as a failed result whose problems say where the fault
// lies. LoadFile does the writing and loading, and AllProblems joins the messages so that a test
// can search them as one text. This component gives the scenes a list of strings to fill wrongly:
// with deep nesting, with numbers, or from an included file. The last test also loads a good
// include, to show that the refusals do not hit every include.
struct Lines : host::Component {
    std::vector<std::string> lines;
    OSSIVANE_FIELDS(Lines, lines);
};

class HostileScenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry_.Add<Lines>();
        // The process id keeps test programs running side by side out of each other's folder.
        // Anything left there under the same id is removed first.
        dir_ = fs::temp_directory_path() / ("ossivane-hostile-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        // The content folder sits one level below dir_, which gives the link test a place outside
        // the content folder that is still cleaned up.
        fs::create_directories(dir_ / "content");
    }
    // Links are removed as links and not followed, so the one pointing back up at dir_ does no
    // harm here.
    void TearDown() override { fs::remove_all(dir_); }
    engine::LoadResult LoadFile(const std::string& name, const std::string& text) {
        // The file is closed at the end of this statement, before Load reads it. A second call
        // with the same name replaces the earlier text.
        std::ofstream(dir_ / "content" / name, std::ios::binary) << text;
        return H().Load((dir_ / "content" / name).string());
    }
    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        out.reserve(s.size() * static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
    static std::string AllProblems(const engine::LoadResult& r) {
        std::string all;
        for (const auto& p : r.problems) all += p + "\n";
        return all;
    }
    fs::path dir_;
};

TEST_F(HostileScenes, WrongTypesAreProblemsWithTheirPlace) {
    // The first four cases put a number or an array where "fields" needs an object, either for the
    // whole map or for one component's part, with and without a template. The last two show that
    // neither the string "1" nor 1.5 passes for the number 1.
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {R"({"format": 1, "templates": {"T": {"name": "T", "components": [{"type": "Lines"}]}},
            "objects": [{"name": "A", "from": "T", "fields": 5}]})",
         "scene.json: A: \"fields\""},
        {R"({"format": 1, "templates": {"T": {"name": "T", "components": [{"type": "Lines"}],
            "fields": {"Lines": {"lines": []}}}},
            "objects": [{"name": "A", "from": "T", "fields": {"Lines": 7}}]})",
         "scene.json: A: \"fields\""},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Lines"}],
            "fields": {"Lines": ["x"]}}]})",
         "scene.json: A: \"fields\""},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Lines"}], "fields": [1]}]})",
         "scene.json: A: \"fields\""},
        {R"({"format": "1", "objects": []})", "\"format\" must be 1"},
        {R"({"format": 1.5, "objects": []})", "\"format\" must be 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LoadResult r = LoadFile("scene.json", c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(AllProblems(r).find(c.mentions), std::string::npos) << AllProblems(r);
        // A refused scene leaves no objects behind, not even the ones that were well formed.
        EXPECT_EQ(W().ObjectCount(), 0u);
    }
}

TEST_F(HostileScenes, AManifestWhoseFormatIsAStringIsAProblem) {
    std::ofstream(dir_ / "content" / "part.json") << R"({"format": "1", "objects": [{"name": "P"}]})";
    // The included part has a string as its format in both rounds. In the second the manifest
    // itself is right, so the problem has to come from the part.
    for (const char* manifest : {R"({"format": "1", "scene": "Game", "files": ["part.json"]})",
                                 R"({"format": 1, "scene": "Game", "files": ["part.json"]})"}) {
        SCOPED_TRACE(manifest);
        engine::LoadResult r = LoadFile("game.json", manifest);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(AllProblems(r).find("\"format\" must be 1"), std::string::npos) << AllProblems(r);
    }
}

TEST_F(HostileScenes, DeepNestingIsCappedAndReported) {
    // Each child level opens an object and an array, so 20000 levels nest about 40000 deep. The
    // brackets are balanced in both texts, which leaves depth as the fault and not syntax.
    const int children = 20000, values = 100000;
    const std::string deepChildren = R"({"format": 1, "objects": [)" +
                                     Repeat(R"({"name": "a", "children": [)", children) +
                                     R"({"name": "leaf"})" + Repeat("]}", children) + "]}";
    const std::string deepValue =
        R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Lines", "lines": )" +
        Repeat("[", values) + Repeat("]", values) + "}]}]}";
    for (const std::string* text : {&deepChildren, &deepValue}) {
        engine::LoadResult r = LoadFile("deep.json", *text);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(AllProblems(r).find("deep.json: nests deeper than"), std::string::npos) << AllProblems(r);
    }
    // The same value inside an included file, where it would reach a field's error message.
    std::ofstream(dir_ / "content" / "deep-texts.json") << Repeat("[", values) << Repeat("]", values);
    engine::LoadResult r = LoadFile("scene.json", R"({"format": 1, "objects": [{"name": "A", "components": [
        {"type": "Lines", "lines": {"$include": "deep-texts.json"}}]}]})");
    EXPECT_FALSE(r.ok);
    // With the depth inside the included file, the problem still names the scene, the object and
    // the field that asked for the include.
    EXPECT_NE(AllProblems(r).find("scene.json: A: Lines.lines"), std::string::npos) << AllProblems(r);
    EXPECT_NE(AllProblems(r).find("nests deeper than"), std::string::npos) << AllProblems(r);
}

TEST_F(HostileScenes, AWrongValueIsShownShortInItsMessage) {
    // This makes 50001 numbers in over 150000 characters, all wrong for a list of strings.
    const std::string big = "[" + Repeat("1, ", 50000) + "1]";
    engine::LoadResult r = LoadFile("scene.json", R"({"format": 1, "objects": [{"name": "A", "components": [
        {"type": "Lines", "lines": [)" + big + "]}]}]}");
    EXPECT_FALSE(r.ok);
    // One problem covers the whole list, not one per entry, and the limit below shows that the
    // value is cut short in the message.
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("scene.json: A: Lines.lines"), std::string::npos) << r.problems[0];
    EXPECT_LT(r.problems[0].size(), 300u);
}

TEST_F(HostileScenes, AnIncludeCannotLeaveTheContentFolderThroughALink) {
    std::ofstream(dir_ / "secret.json") << R"(["secret"])";
    fs::create_directories(dir_ / "content" / "texts");
    // Neither include path contains "..", so the text of the path looks harmless; only following
    // the link shows that it leaves the folder. One link is to a file and the other to a whole
    // folder. The file behind them is a valid list of strings, so its place is the sole reason for
    // refusal.
    fs::create_symlink(dir_ / "secret.json", dir_ / "content" / "texts" / "en.json");
    fs::create_directory_symlink(dir_, dir_ / "content" / "up");
    std::ofstream(dir_ / "content" / "texts" / "ko.json") << R"(["inside"])";
    for (const char* include : {"texts/en.json", "up/secret.json"}) {
        SCOPED_TRACE(include);
        engine::LoadResult r =
            LoadFile("scene.json", std::string(R"({"format": 1, "objects": [{"name": "T", "components": [
            {"type": "Lines", "lines": {"$include": ")") +
                                       include + R"("}}]}]})");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(
            AllProblems(r).find("scene.json: T: Lines.lines: an include stays inside the content folder"),
            std::string::npos)
            << AllProblems(r);
    }
    // An ordinary file in the same texts folder loads, so it was the link that was refused above
    // and not the folder.
    engine::LoadResult r = LoadFile("scene.json", R"({"format": 1, "objects": [{"name": "T", "components": [
        {"type": "Lines", "lines": {"$include": "texts/ko.json"}}]}]})");
    ASSERT_TRUE(r.ok) << AllProblems(r);
    EXPECT_EQ(O("T")->Get<Lines>()->lines, (std::vector<std::string>{"inside"}));
}

}  // namespace
