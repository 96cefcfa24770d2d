// The pointer-hints box of the options: its setting in its own small file, read when the scene is
// made, flipped by a click, and never taken from a file it cannot use.
#include <gtest/gtest.h>

#include "host/Host.h"
#include "persistence/Options.h"
#include "persistence/game_scene.h"

using namespace testscene;

namespace {

constexpr const char* kScene =
    R"({"objects": [{"name": "Main Camera", "position": [1920, 1080, -100], "camera": {"main": true}},
    {"name": "Box", "position": [1920, 1080, 0], "collider": {"rect": [200, 200]},
     "components": [{"type": "HoverPointerOption", "check": "./Check"}],
     "children": [{"name": "Check", "position": [0, 0, -1]}]}]})";

struct Started {
    std::unique_ptr<engine::HeadlessHost> host;
    bool CheckShown() { return host->world().FindPath("Box/Check")->ActiveSelf(); }
};

Started Start(const TempFolder& folder) {
    Started s{std::make_unique<engine::HeadlessHost>(folder.path())};
    s.host->world().echoLog = false;
    auto r = s.host->LoadJson(kScene);
    EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
    s.host->Steps(1);
    return s;
}

TEST(HoverPointerOption, ClicksFlipTheHintsAndTheFileKeepsThem) {
    TempFolder folder;
    Started s = Start(folder);
    EXPECT_TRUE(s.host->world().hoverPointer);
    EXPECT_TRUE(s.CheckShown());
    EXPECT_FALSE(folder.Exists("pointer"));  // nothing written until the player chooses
    s.host->Click("Box");
    EXPECT_FALSE(s.host->world().hoverPointer);
    EXPECT_FALSE(s.CheckShown());
    EXPECT_EQ(folder.Read("pointer"), R"({"hoverPointer":false})");
    EXPECT_FALSE(folder.Exists("save0"));
    // A new run starts with the hints off; a click puts them back on.
    Started again = Start(folder);
    EXPECT_FALSE(again.host->world().hoverPointer);
    EXPECT_FALSE(again.CheckShown());
    again.host->Click("Box");
    EXPECT_TRUE(again.host->world().hoverPointer);
    EXPECT_TRUE(again.CheckShown());
    EXPECT_EQ(folder.Read("pointer"), R"({"hoverPointer":true})");
}

TEST(HoverPointerOption, AnUnusableFileIsMovedAsideAndTheHintsAreOn) {
    for (const char* text : {"not json", R"({"hoverPointer": "no"})", R"([false])", R"({})"}) {
        SCOPED_TRACE(text);
        TempFolder folder;
        folder.Write("pointer", text);
        Started s = Start(folder);
        EXPECT_TRUE(s.host->world().hoverPointer);
        EXPECT_TRUE(s.CheckShown());
        EXPECT_FALSE(folder.Exists("pointer"));
        EXPECT_EQ(folder.Read("pointer.bad"), text);
    }
}

}  // namespace
