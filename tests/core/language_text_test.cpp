// Menu labels that follow the current language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "engine/headless/Headless.h"
#include "host/Host.h"

namespace {

// The outer textArr index is the language and the inner one the textNumber, so language 1 with
// textNumber 2 gives "예". Entry 0 is empty in both languages, textNumber 9 lies past the three
// entries, and "No Label" has the component but no text to write to.
constexpr const char* kScene = R"({"objects": [
  {"name": "GM", "components": [{"type": "GameManager",
     "textArr": [{"text": ["", "Language", "Yes"]}, {"text": ["", "언어", "예"]}]}]},
  {"name": "Heading", "text": {"text": "authored"},
   "components": [{"type": "LanguageText", "textNumber": 1}]},
  {"name": "Panel", "active": false, "children": [
    {"name": "Yes", "text": {"text": ""}, "components": [{"type": "LanguageText", "textNumber": 2}]}]},
  {"name": "Past The End", "text": {"text": "authored"},
   "components": [{"type": "LanguageText", "textNumber": 9}]},
  {"name": "No Label", "components": [{"type": "LanguageText", "textNumber": 1}]}
]})";

class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = host.LoadJson(kScene);
        ASSERT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host.world().echoLog = false;
        // Read only after the load, because the GameManager comes from the scene's GM object. A
        // fatal failure here makes gtest skip the test body, so the tests can use gm unchecked.
        gm = game::GameManager::instance;
        ASSERT_NE(gm, nullptr);
    }
    // The path must name an object that has a text label, since both lookups are dereferenced
    // directly.
    std::string Label(const char* path) { return host.world().FindPath(path)->GetText()->text; }
    // Counts whole-line matches over everything logged so far, so counts add up across language
    // changes.
    long Logged(const std::string& line) {
        const auto& lines = host.world().LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }

    engine::HeadlessHost host;
    game::GameManager* gm = nullptr;
};

TEST_F(LanguageTextTest, ALabelShowsItsTextInTheCurrentLanguageAndFollowsAChange) {
    host.Steps(1);
    EXPECT_EQ(Label("Heading"), "Language");  // the authored text is replaced on the first frame
    gm->languageNumber = 1;
    host.Steps(1);
    EXPECT_EQ(Label("Heading"), "언어");
    gm->languageNumber = 0;
    host.Steps(1);
    EXPECT_EQ(Label("Heading"), "Language");
}

TEST_F(LanguageTextTest, ALabelThatWasInactiveDuringTheChangeShowsTheNewLanguageWhenShown) {
    host.Steps(1);
    gm->languageNumber = 1;
    host.Steps(3);
    EXPECT_EQ(Label("Panel/Yes"), "");  // inactive: not written
    host.world().FindPath("Panel")->SetActive(true);
    host.Steps(1);
    EXPECT_EQ(Label("Panel/Yes"), "예");
}

TEST_F(LanguageTextTest, MissingTextsAndLabelsAreLoggedOncePerChangeAndChangeNothingElse) {
    // Three frames but one log line each: a missing text is reported per change, not per frame.
    host.Steps(3);
    EXPECT_EQ(Label("Past The End"), "");
    EXPECT_EQ(Logged("no display text 9"), 1);
    EXPECT_EQ(Logged("no text label on No Label"), 1);
    gm->languageNumber = 1;
    host.Steps(2);
    // One line from language 0 plus one from language 1.
    EXPECT_EQ(Logged("no display text 9"), 2);
    EXPECT_EQ(Label("Heading"), "언어");
}

}  // namespace
