// The content formatter: its layout, that it never changes a value, and its check mode.
#include "engine/headless/Format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using host::Json;

// One row of the layout table: `input` is parsed, so its own spacing is lost, and `formatted` is
// the exact text expected back, final newline included.
struct LayoutCase {
    const char* name;
    const char* input;
    const char* formatted;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a
// parameter, which would otherwise appear as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, FormatsAsWritten) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(engine::FormatJson(Json::parse(c.input)), c.formatted);
}

// In these rows two nested levels stay on one line and a third breaks the outer container, however
// short it is. Width breaks a container too: the first line of the long number array holds 2 + 9 x
// 9 + 8 x 2 + 1 = 100 characters, and the tenth number would make it 111. Numbers then fill lines,
// while strings go one to a line. The names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Format, Layout,
    testing::Values(
        LayoutCase{"ShortArraysAndSmallObjectsOnOneLine",
                   R"({"position":[1691.5,100,0],"collider":{"rect":[620,620]},"empty":[],"none":{}})",
                   "{\n  \"position\": [1691.5, 100, 0],\n  \"collider\": {\"rect\": [620, 620]},\n  "
                   "\"empty\": [],\n  \"none\": {}\n}\n"},
        LayoutCase{"KeysStayInTheirWrittenOrder", R"({"z": 1, "a": 2, "m": [true, null]})",
                   "{\"z\": 1, \"a\": 2, \"m\": [true, null]}\n"},
        LayoutCase{"DeepValueGetsALinePerEntry",
                   R"({"objects": [{"name": "A", "children": [{"name": "B"}]}]})",
                   "{\n  \"objects\": [\n    {\n      \"name\": \"A\",\n      \"children\": [{\"name\": "
                   "\"B\"}]\n    }\n  ]\n}\n"},
        LayoutCase{"LongNumberArrayFillsItsLines",
                   "[100000000, 200000000, 300000000, 400000000, 500000000, 600000000, 700000000, 800000000, "
                   "900000000, 1000000000]",
                   "[\n  100000000, 200000000, 300000000, 400000000, 500000000, 600000000, 700000000, "
                   "800000000, 900000000,\n  1000000000\n]\n"},
        LayoutCase{
            "LongStringArrayOneEntryALine",
            R"(["Main Camera/Inventory Bar/Strip/Slot 0", "Main Camera/Inventory Bar/Strip/Slot 1",
                       "Main Camera/Inventory Bar/Strip/Slot 2"])",
            "[\n  \"Main Camera/Inventory Bar/Strip/Slot 0\",\n  \"Main Camera/Inventory Bar/Strip/Slot "
            "1\",\n  \"Main Camera/Inventory Bar/Strip/Slot 2\"\n]\n"},
        LayoutCase{"TextStaysUtf8AndEscapesStayEscaped", R"({"t": "\u3042\"\n\\", "n": -0.25})",
                   "{\"t\": \"\xE3\x81\x82\\\"\\n\\\\\", \"n\": -0.25}\n"}),
    [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// Every authored JSON file is formatted, keeps its value through formatting, and formatting twice
// changes nothing.
TEST(Format, CommittedFilesAreFormattedAndKeepTheirValue) {
    int seen = 0;
    for (const char* dir : {"content", "tests"}) {
        for (auto& e : fs::recursive_directory_iterator(fs::path(OSSIVANE_SOURCE_DIR) / dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            // Binary mode keeps the file's bytes as they are, because the text is compared with
            // them exactly further down.
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            Json before = Json::parse(ss.str());
            std::string text = engine::FormatJson(before);
            EXPECT_EQ(Json::parse(text), before) << e.path();
            EXPECT_EQ(engine::FormatJson(Json::parse(text)), text) << e.path();
            EXPECT_EQ(text, ss.str()) << e.path() << " is not formatted (ossivane-sim --format FILE)";
            ++seen;
        }
    }
    // Without this count the test would also pass when the walk finds no JSON file at all.
    EXPECT_GT(seen, 10);
}

class FormatFiles : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the six X characters, so it needs this
        // writable string and not a literal.
        std::string t = (fs::temp_directory_path() / "ossivane-format-XXXXXX").string();
        dir_ = mkdtemp(t.data());
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the caller gets the path.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir_;
};

TEST_F(FormatFiles, CheckNamesFilesToFormatAndChangesNothing) {
    std::string done = Write("done.json", "{\"a\": [1, 2]}\n");
    std::string todo = Write("todo.json", "{\"a\":[1,\n2]}");
    std::ostringstream out, err;
    // The third argument selects check mode: a file that needs formatting gives status 1 and is
    // named on `out`, a formatted one is not mentioned.
    EXPECT_EQ(engine::FormatFiles({done, todo}, true, out, err), 1);
    EXPECT_EQ(out.str().find(done), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(todo + ": not formatted"), std::string::npos) << out.str();
    EXPECT_EQ(Read(todo), "{\"a\":[1,\n2]}");

    std::ostringstream out2, err2;
    EXPECT_EQ(engine::FormatFiles({done, todo}, false, out2, err2), 0) << err2.str();
    EXPECT_EQ(Read(todo), "{\"a\": [1, 2]}\n");
    // Checking once more shows that the rewritten file satisfies the same test that refused it
    // before.
    std::ostringstream out3, err3;
    EXPECT_EQ(engine::FormatFiles({done, todo}, true, out3, err3), 0) << out3.str();
}

TEST_F(FormatFiles, UnreadableOrInvalidFileIsNamedAndLeftAlone) {
    std::string bad = Write("bad.json", "{\"a\": ");
    // The quotes make this look like a JSON string, but the byte between them is not valid UTF-8,
    // so it is refused for its encoding and not for its structure.
    std::string binary = Write("binary.json", "\"\xFF\"");
    std::ostringstream out, err;
    // One bad file does not end the run: all three are reported, and the status is 2, apart from
    // the 1 that check mode gives for a merely unformatted file.
    EXPECT_EQ(engine::FormatFiles({bad, binary, (dir_ / "missing.json").string()}, false, out, err), 2);
    EXPECT_NE(err.str().find(bad + ": not formatted, it is not valid JSON"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(binary + ": not formatted"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("missing.json: cannot read"), std::string::npos) << err.str();
    EXPECT_EQ(Read(bad), "{\"a\": ");
}

}  // namespace
