// The scenario runner, run in-process on scripts that must pass, fail (exit 1) or be refused (exit 2).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Registration.h"
#include "checks/Checks.h"
#include "engine/headless/Probes.h"
#include "engine/headless/Script.h"
#include "host/Checks.h"
#include "host/Host.h"
#include "host/Registry.h"
#include "support/Cases.h"

namespace {

namespace fs = std::filesystem;

// Stand-ins with the field names the runner reads from the game manager and the audio manager.
struct StandInInventory {
    // Ten empty slots from the start. The out-of-range case relies on this size: slot 12 is
    // answered with "no slot 12 (10 slots)".
    std::vector<host::OptString> haveItem = std::vector<host::OptString>(10);
    host::OptString inventorySelectString;
    // Lists the fields by name for the runner, which reads the slots and the selection through
    // this table. A field left out here would be out of its reach.
    OSSIVANE_FIELDS(StandInInventory, haveItem, inventorySelectString);
};

// Holds the state that `expect nowPosition`, `expect inventory` and `expect selected` read. A
// script changes it through the three listed operations, using `call`.
struct StandInGameManager : host::Component {
    host::OptString nowPosition;
    StandInInventory inventory;
    OSSIVANE_FIELDS(StandInGameManager, nowPosition, inventory);
    OSSIVANE_OPERATIONS(Go, Take, Select);
    void Go(host::OptString view) { nowPosition = std::move(view); }
    void Take(int slot, std::string item) {
        // at() throws for a slot outside the ten, where plain indexing would write past the
        // vector.
        inventory.haveItem.at(static_cast<std::size_t>(slot)) = std::move(item);
    }
    // Sets the selection alone: it does not look whether a slot holds the item, so a script that
    // wants both must call Take as well.
    void Select(host::OptString item) { inventory.inventorySelectString = std::move(item); }
};

// Sound effects and music on throw-away "SFXSound" / "BGMSound" objects, clips named by id.
struct StandInAudioManager : host::Component {
    // A clip's position in its list is the number a script uses. With kGameScene's "knock",
    // "chime", "creak", `SFXPlay 2` plays "creak".
    std::vector<std::string> sfxClip, bgmClip;
    float length = 0.5f;
    OSSIVANE_FIELDS(StandInAudioManager, sfxClip, bgmClip, length);
    OSSIVANE_OPERATIONS(SFXPlay, BGMPlay, StopBGM, SFXLater);
    // Nothing here records n. The effect is visible from outside only as an object named
    // "SFXSound" with its clip id, and that object is destroyed after `length` seconds.
    void SFXPlay(int n) {
        host::Object* o = host::CreateObject("SFXSound");
        host::AudioSource& a = o->AddAudio();
        a.clip = {sfxClip.at(static_cast<std::size_t>(n)), length};
        a.Play();
        host::Destroy(o, length);
    }
    void BGMPlay(int n) {
        // The old music has to go before the new object exists: StopBGM searches by name, and both
        // objects are called "BGMSound".
        StopBGM();
        host::Object* o = host::CreateObject("BGMSound");
        host::AudioSource& a = o->AddAudio();
        a.clip = {bgmClip.at(static_cast<std::size_t>(n)), 10};
        // A looping clip does not run out after its 10 seconds, so music lasts until StopBGM or
        // the next BGMPlay.
        a.loop = true;
        a.Play();
    }
    void StopBGM() {
        // With no music playing the search finds nothing and the call does nothing, which BGMPlay
        // relies on for its first piece.
        if (host::Object* o = host::Find("BGMSound")) host::Destroy(o);
    }
    // Plays sound effect n after `frames` frames, from a Sequence.
    host::Sequence SFXLater(int n, int frames) {
        for (int i = 0; i < frames; ++i) co_await host::NextFrame();
        SFXPlay(n);
    }
};

// The game's classes, the scenario probes and the stand-ins, in this test's own registry.
const host::Registry& Classes() {
    // Built on first use and kept for the whole run, because Options holds a pointer to it and
    // does not own it.
    static const host::Registry classes = [] {
        host::Registry r;
        game::RegisterGame(r);
        engine::RegisterScenarioProbes(r);
        r.Add<StandInGameManager>();
        r.Add<StandInAudioManager>();
        return r;
    }();
    return classes;
}

// The game's expectations, reading the stand-ins, and one of a room's own: `expect lamp lit|dark`.
const host::CheckRegistry& StandInChecks() {
    static const host::CheckRegistry checks = [] {
        host::CheckRegistry c;
        game::RegisterExpectations(c, {"StandInGameManager", "StandInAudioManager"});
        // Works in two stages. The outer function checks the arguments while the script is being
        // read, so its ScriptError becomes a bad script with exit 2. The function it returns runs
        // when the line is reached, and a mismatch there is a failed expectation with exit 1.
        c.AddExpectation("lamp", [](const host::ExpectationArgs& args) -> host::Expectation {
            args.Count(1);
            if (!args.Is(0, "lit") && !args.Is(0, "dark"))
                throw host::ScriptError("expect lamp takes lit or dark");
            const bool lit = args.Is(0, "lit");
            // `lit` is captured by value because this function is kept and called after the
            // arguments have been dealt with.
            return [lit](const host::ScenarioState&) -> host::Check {
                host::Object* lamp = host::FindPath("Room/Lamp");
                // A missing lamp counts as dark, so `expect lamp dark` also passes in a scene that
                // has no Room/Lamp.
                const bool is = lamp && lamp->ActiveSelf();
                // In order: whether the check holds, the expected text and the actual text. The
                // runner puts "not " before the expected text for a negated line.
                return {is == lit, lit ? "lit" : "dark", is ? "lit" : "dark"};
            };
        });
        return c;
    }();
    return checks;
}

const std::string kRunnerScene = std::string(OSSIVANE_TEST_DIR) + "/scenes/runner.json";

struct Outcome {
    int status;
    std::string out, err;
};

// Runs a script given as text, not as a file. The registry and the checks are always replaced by
// this test's own, and the scene only if the caller left it empty. The fixed name "case.scn" is
// what the tests search for in messages such as "case.scn:3:", so changing it breaks them.
Outcome Play(const std::string& script, engine::sim::Options options = {}) {
    options.registry = &Classes();
    if (options.scene.empty()) options.scene = kRunnerScene;
    options.checks = &StandInChecks();
    std::ostringstream out, err;
    int status = engine::sim::RunScript(script, "case.scn", options, out, err);
    return {status, out.str(), err.str()};
}

// A scene file in a fresh temporary folder, removed with the fixture.
class TempDir {
public:
    // mkdtemp fills in the X characters of `t` in place and creates the folder, so two fixtures
    // never share one.
    TempDir() {
        std::string t = (fs::temp_directory_path() / "ossivane-sim-test-XXXXXX").string();
        path_ = mkdtemp(t.data());
    }
    ~TempDir() {
        // The error_code form does not throw when removal fails, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Creates the file but not its folder: a name such as "legs/first.scn" needs the folder to
    // exist beforehand.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name) << text;
        return (path_ / name).string();
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// ---- failed expectations: exit 1 with the line, the expected and the actual value ---------

struct FailCase : support::Case {
    const char* script;
    int line;
    const char* expected;
    const char* actual;
};

class FailedExpectation : public testing::TestWithParam<FailCase> {};

TEST_P(FailedExpectation, NamesLineExpectedAndActual) {
    const FailCase& c = GetParam();
    Outcome o = Play(c.script);
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_NE(o.err.find("case.scn:" + std::to_string(c.line) + ":"), std::string::npos) << o.err;
    // The newline closes the value, so an expected "1" does not also match a message that says
    // "10".
    EXPECT_NE(o.err.find(std::string("expected: ") + c.expected + "\n"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(std::string("actual:   ") + c.actual + "\n"), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, FailedExpectation,
    testing::Values(
        FailCase{"PositionAfterAFrame",
                 "frames 1\nexpect position Room/Button -1100 0 0\nexpect position Room/Button 0 0 0\n", 3,
                 "0 0 0", "-1100 0 0"},
        FailCase{"ActiveFlag", "expect active Room/Cover true\n", 1, "true", "false"},
        FailCase{"TextAfterACommentAndABlankLine", "# a comment\n\nexpect text Room/Label \"Bye\"\n", 3,
                 "\"Bye\"", "\"Hello\""},
        FailCase{"NegatedExists", "expect not exists Room/Button true\n", 1, "not true", "true"},
        FailCase{"Rotation", "expect rotation Room/Lamp 0 0 90.5\n", 1, "0 0 90.5", "0 0 90"},
        // The default tolerance is 0.001; `exactly` is single-precision equality.
        FailCase{
            "ExactlyIsSinglePrecision",
            "expect position Room/Lamp 500 400.0005 0\nexpect position Room/Lamp 500 400.0001 0 exactly\n", 2,
            "500 400.0001 0", "500 400 0"},
        FailCase{"WithinATolerance", "expect position Room/Lamp 499 400 0 within 0.5\n", 1, "499 400 0",
                 "500 400 0"},
        FailCase{"TintWithoutASprite", "expect tint Room/Label 1 1 1 1\n", 1, "1 1 1 1",
                 "no sprite on \"Room/Label\""},
        FailCase{"PositionOfNoObject", "expect position Room/Nothing 0 0 0\n", 1, "0 0 0",
                 "no object at path \"Room/Nothing\""},
        FailCase{"Count", "expect count Lamp 2\n", 1, "2", "1"},
        FailCase{"Camera", "expect camera 10 0\n", 1, "10 0", "0 0"},
        FailCase{"Mixer", "expect mixer SFXVolume -3\n", 1, "-3", "0"},
        FailCase{"Quit", "expect quit\n", 1, "quit", "no quit"},
        FailCase{"Resolution", "expect resolution 1920 1080 full\n", 1, "1920 1080 full", "1920 1080 window"},
        // Log expectations see what happened since the previous group: a group sees a line twice,
        // the next group no more.
        FailCase{"LogSeenByOneGroupOnly",
                 "call Probe ActionProbe Say \"one\"\nexpect log \"one\"\nexpect log \"one\"\nwait 0\nexpect "
                 "log \"one\"\n",
                 5, "log line \"one\"", "no log lines"},
        FailCase{
            "LogsInOrder",
            "call Probe ActionProbe Say \"a\"\ncall Probe ActionProbe Say \"b\"\nexpect logs \"b\" \"a\"\n",
            3, "\"b\" \"a\"", "\"a\" \"b\""},
        FailCase{"NoLogContaining", "call Probe ActionProbe Say \"an error here\"\nexpect no log \"error\"\n",
                 2, "no log line containing \"error\"", "\"an error here\""},
        FailCase{"Url",
                 "call Probe ActionProbe Open \"https://a.example/\"\nexpect url \"https://b.example/\"\n", 2,
                 "\"https://b.example/\"", "\"https://a.example/\""},
        FailCase{"FileKey", "write save1 \"{\\\"y\\\": 2}\"\nexpect file save1 key y 3\n", 2, "3", "2"},
        FailCase{"FileExists", "expect file save1 exists\n", 1, "save1 exists", "save1 missing"},
        FailCase{"FilesExactly", "write a \"1\"\nwrite b \"2\"\nexpect files a\n", 3, "a", "a b"}),
    support::CaseName());

// A path is looked up when its command runs, so an object that is not there is a failure with
// status 1, not a bad script with status 2.
TEST(Runner, CommandOnMissingObjectFailsWithItsLine) {
    Outcome o = Play("frames 1\nclick Room/Gone\nexpect exists Room/Button true\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("case.scn:2: click Room/Gone\n  no object at path \"Room/Gone\""), std::string::npos)
        << o.err;
}

// ---- bad scripts: exit 2 with the line number, before anything runs ----------------------

struct BadScriptCase : support::Case {
    const char* badLine;
    const char* message;
};

class BadScript : public testing::TestWithParam<BadScriptCase> {};

TEST_P(BadScript, StopsWithLineNumberBeforeRunning) {
    const BadScriptCase& c = GetParam();
    // The dump on line 1 would print if the script ran at all.
    Outcome o = Play(std::string("dump\n# comment\n") + c.badLine + "\nframes 1\n");
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("case.scn:3: "), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
}

// The rows cover words, numbers, quoting, file names, operation calls and block structure. The
// column in the UTF-8 row counts from 1: `expect` takes 1 to 6, `log` 8 to 10, the quote is 12 and
// the bad byte 13. The upper limits on wait, drag and repeat are part of the messages, so a
// changed limit must be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Runner, BadScript,
    testing::Values(
        BadScriptCase{"UnknownCommand", "jump Room/Button", "unknown command \"jump\""},
        BadScriptCase{"WaitWithoutANumber", "wait soon", "expected a number, found soon"},
        BadScriptCase{"FramesNotWhole", "frames 1.5", "expected a whole number"},
        BadScriptCase{"NegativeWait", "wait -1", "0 seconds or more"},
        BadScriptCase{"UnknownKey", "key Space", "unknown key Space"},
        BadScriptCase{"ClickAtWithOneNumber", "click_at 1", "click_at takes 2 arguments"},
        BadScriptCase{"PositionWithTwoNumbers", "expect position Room/Button 1 2",
                      "takes PATH and 3 numbers"},
        BadScriptCase{"ActiveNeitherTrueNorFalse", "expect active Room/Button maybe",
                      "expected true or false"},
        BadScriptCase{"TextWithoutQuotes", "expect text Room/Label Hello",
                      "expected a string in double quotes"},
        BadScriptCase{"TextWithATolerance", "expect text Room/Label \"Hello\" within 1",
                      "takes no within or exactly"},
        BadScriptCase{"UnknownExpectation", "expect bogus 1", "unknown expectation bogus"},
        BadScriptCase{"StringNotClosed", "expect log \"open", "a string is not closed"},
        BadScriptCase{"UnknownEscape", "expect log \"\\t\"", "unknown escape"},
        BadScriptCase{"FileJsonNotValid", "expect file save1 json {\"a\": ", "not valid JSON"},
        // Names from a script stay inside the data folder.
        BadScriptCase{"WriteOutsideTheDataFolder", "write ../outside \"x\"", "plain file name"},
        BadScriptCase{"FileWithAPath", "expect file /etc/passwd exists", "plain file name"},
        BadScriptCase{"FaultWithAPath", "fault write sub/save1", "plain file name"},
        BadScriptCase{"CallWithTooFewArguments", "call Probe ActionProbe Say", "takes 1 arguments, not 0"},
        BadScriptCase{"CallOnNoComponent", "call Probe NoSuchComponent Say \"x\"",
                      "call takes PATH Component Operation"},
        BadScriptCase{"CallWithAnUnquotedWord", "call Probe ActionProbe Say unquoted",
                      "is not a number, true, false, null"},
        BadScriptCase{"SceneAfterTheFirstLine", "scene tests/scenes/runner.json",
                      "scene PATH may only be the first line"},
        // A byte that is not UTF-8 is named with its column; bytes are written as \xHH.
        BadScriptCase{"NotUtf8", "expect log \"\xFF\"", "not UTF-8 text (byte 0xFF at column 13"},
        BadScriptCase{"ByteEscapeWithoutHexDigits", "write save1 \"\\xZ1\"", "unknown escape \\x"},
        // A wait the frame counter cannot hold would run no frame at all.
        BadScriptCase{"WaitTooLongForTheFrameCounter", "wait 1e30", "wait takes at most 3600 seconds"},
        BadScriptCase{"DragTooLong", "drag Room/Handle 1 1 1e30", "drag takes at most 3600 seconds"},
        BadScriptCase{"RepeatZeroTimes", "repeat 0", "repeat takes a count from 1 to 100000"},
        BadScriptCase{"EndWithoutRepeat", "end", "end without a repeat"},
        BadScriptCase{"RestartWithAnArgument", "restart now", "restart takes 0 arguments"},
        BadScriptCase{"ScreenOfNoWidth", "screen 0 600", "screen takes a width and a height"},
        BadScriptCase{"IncludeOfNoFile", "include nowhere.scn",
                      "include nowhere.scn: cannot read the script"},
        BadScriptCase{"FileTextWithoutQuotes", "expect file save1 text bytes",
                      "expected a string in double quotes"}),
    support::CaseName());

// A script that tests nothing (empty, only comments, or not a file) is a bad script, not a pass.
TEST(Runner, ScriptWithNoCommandOrNotAFileIsBad) {
    for (const char* script : {"", "\n\n", "# only a comment\n"}) {
        Outcome o = Play(script);
        EXPECT_EQ(o.status, 2) << script;
        EXPECT_NE(o.err.find("case.scn:1: the script has no command"), std::string::npos) << o.err;
    }
    TempDir dir;
    std::ostringstream out, err;
    // The path given is a folder. It exists, so this is a different case from a missing script,
    // and it is refused with default options, before a scene is needed.
    EXPECT_EQ(engine::sim::RunScriptFile(dir.path().string(), {}, out, err), 2);
    EXPECT_NE(err.str().find(dir.path().string() + ": is not a script file"), std::string::npos) << err.str();
}

TEST(Runner, RepeatWithoutEndNamesTheRepeatLine) {
    Outcome o = Play("frames 1\nrepeat 2\nframes 1\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("case.scn:2: repeat without an end"), std::string::npos) << o.err;
}

TEST(Runner, CallWithArgumentOfWrongTypeIsBadInput) {
    // The argument count is right, so the count check lets this through. What is refused is the 3,
    // standing where Show takes an object path such as "Room/Lamp".
    Outcome o = Play("call Probe ActionProbe Show 3 true\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("case.scn:1:"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("ActionProbe.Show: "), std::string::npos) << o.err;
}

// ---- bad scenes: exit 2 with the file, the object path and the field ---------------------

TEST(Runner, BadSceneStopsWithFileObjectPathAndField) {
    TempDir dir;
    // Four objects with one mistake each: a misspelt field, text where a bool belongs, an unknown
    // component type and a path that leads nowhere. The loader collects them all instead of
    // stopping at the first, so one run has to name every one.
    std::string scene = dir.Write("broken.json", R"({"format": 1, "objects": [
        {"name": "Room", "children": [
            {"name": "Box", "components": [{"type": "PointerProbe", "lable": "box"}]},
            {"name": "Lid", "components": [{"type": "PointerProbe", "follow": "yes"}]},
            {"name": "Knob", "components": [{"type": "NoSuchProbe"}]},
            {"name": "Bar", "components": [{"type": "ActionProbe", "subject": "Room/Nowhere"}]}]}]})");
    engine::sim::Options options;
    options.scene = scene;
    Outcome o = Play("frames 1\n", options);
    EXPECT_EQ(o.status, 2);
    for (const char* problem :
         {"broken.json: Room/Box: PointerProbe.lable: unknown field",
          "broken.json: Room/Lid: PointerProbe.follow: expected bool, found \"yes\"",
          "broken.json: Room/Knob: unknown component \"NoSuchProbe\"",
          "broken.json: Room/Bar: ActionProbe.subject: no object at path \"Room/Nowhere\""})
        EXPECT_NE(o.err.find(problem), std::string::npos) << problem << "\n" << o.err;

    std::ostringstream out, err;
    // CheckScene loads the scene without a script and must reach the same verdict, with the total
    // at the end.
    EXPECT_EQ(engine::sim::CheckScene(scene, out, err, &Classes()), 2);
    EXPECT_NE(err.str().find("4 problems"), std::string::npos) << err.str();
    // The counterpart: a good scene gives 0, so the status 2 above comes from the mistakes and not
    // from the registry passed in.
    std::ostringstream out2, err2;
    EXPECT_EQ(engine::sim::CheckScene(kRunnerScene, out2, err2, &Classes()), 0) << err2.str();
}

// Fails: a slider's target path that names nothing is reported without its field
// ("broken.json: Room/Bar: no object at path ..."), followed by a second problem
// "slider has no target" (engine/SceneLoader.cpp, Parts and ResolveReferences).
TEST(Runner, BadSliderTargetNamesItsField) {
    TempDir dir;
    std::string scene = dir.Write("slider.json", R"({"format": 1, "objects": [
        {"name": "Bar", "slider": {"target": "Nowhere", "component": "ActionProbe", "operation": "Level"}}]})");
    std::ostringstream out, err;
    EXPECT_EQ(engine::sim::CheckScene(scene, out, err, &Classes()), 2);
    EXPECT_NE(err.str().find("slider.json: Bar: slider.target: no object at path \"Nowhere\""),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("1 problem\n"), std::string::npos) << err.str();
}

TEST(Runner, MissingSceneOrScriptIsBadInput) {
    engine::sim::Options options;
    options.scene = "/nonexistent/scene.json";
    EXPECT_EQ(Play("frames 1\n", options).status, 2);
    std::ostringstream out, err;
    EXPECT_EQ(engine::sim::RunScriptFile("/nonexistent/script.scn", {}, out, err), 2);
}

TEST(Runner, SceneLineIsRelativeToRepositoryRoot) {
    // `scene` stays empty here, so the script's first line has to supply it. Play would fill in
    // the default scene, which is why RunScript is called directly.
    engine::sim::Options options;
    options.registry = &Classes();
    options.repoRoot = OSSIVANE_SOURCE_DIR;
    std::ostringstream out, err;
    EXPECT_EQ(engine::sim::RunScript("scene tests/scenes/runner.json\nexpect exists Room/Lamp true\n",
                                     "s.scn", options, out, err),
              0)
        << err.str();
    // The same script with another root must fail. This shows that the path is joined to repoRoot
    // and not looked up from the folder the test happens to run in.
    options.repoRoot = "/nonexistent";
    EXPECT_EQ(
        engine::sim::RunScript("scene tests/scenes/runner.json\nframes 1\n", "s.scn", options, out, err), 2);
}

// ---- game state through the field tables -------------------------------------------------

constexpr const char* kGameScene = R"({"format": 1, "objects": [
    {"name": "GM", "components": [{"type": "StandInGameManager"}]},
    {"name": "Audio", "components": [{"type": "StandInAudioManager",
        "sfxClip": ["knock", "chime", "creak"], "bgmClip": ["hall", "lab"]}]}]})";

TEST(Runner, ReadsViewInventorySelectionMusicAndSoundEffects) {
    TempDir dir;
    engine::sim::Options options;
    options.scene = dir.Write("game.json", kGameScene);
    Outcome o = Play(R"(
expect nowPosition null
expect selected null
expect inventory 0 null
expect music none
call GM StandInGameManager Go "Sofa"
call GM StandInGameManager Take 3 "Graphite"
call GM StandInGameManager Select "Graphite"
call Audio StandInAudioManager BGMPlay 1
expect nowPosition "Sofa"
expect not nowPosition null
expect inventory 3 "Graphite"
expect inventory 0 null
expect selected "Graphite"
expect music 1
expect not music 0
call Audio StandInAudioManager SFXPlay 2
frames 1
call Audio StandInAudioManager SFXPlay 0
expect sfx 2
expect sfx 0
expect no sfx 1
expect not no sfx
frames 1
expect no sfx
call Audio StandInAudioManager SFXLater 1 3
frames 3
expect sfx 1
call Audio StandInAudioManager StopBGM
expect music none
)",
                     options);
    EXPECT_EQ(o.status, 0) << o.err;
}

// Like FailCase without the line number, since this table is about how the game's values are
// worded.
struct GameFailCase : support::Case {
    const char* script;
    const char* expected;
    const char* actual;
};

class GameStateFailure : public testing::TestWithParam<GameFailCase> {};

TEST_P(GameStateFailure, ShowsWhatThereIs) {
    TempDir dir;
    engine::sim::Options options;
    // Every case writes its own copy of the scene, so no state passes from one case to the next.
    options.scene = dir.Write("game.json", kGameScene);
    Outcome o = Play(GetParam().script, options);
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_NE(o.err.find(std::string("expected: ") + GetParam().expected + "\n"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(std::string("actual:   ") + GetParam().actual + "\n"), std::string::npos) << o.err;
}

// An index outside the table must not pass as empty or silent. Slot 12 is asked to be null and
// still fails, with the number of slots in the message, and music 5 fails with the size of the
// two-entry table.
INSTANTIATE_TEST_SUITE_P(
    Runner, GameStateFailure,
    testing::Values(
        GameFailCase{"NowPosition", "expect nowPosition \"Sofa\"\n", "\"Sofa\"", "null"},
        GameFailCase{"InventorySlot",
                     "call GM StandInGameManager Take 0 \"Key\"\nexpect inventory 0 \"Graphite\"\n",
                     "\"Graphite\"", "\"Key\""},
        GameFailCase{"InventorySlotOutOfRange", "expect inventory 12 null\n", "null",
                     "no slot 12 (10 slots)"},
        GameFailCase{"Music", "call Audio StandInAudioManager BGMPlay 0\nexpect music 1\n", "music 1",
                     "music 0"},
        GameFailCase{"MusicOutOfTheTable", "expect music 5\n", "music 5",
                     "no music 5: the table has 2 entries"},
        GameFailCase{"SoundEffect", "call Audio StandInAudioManager SFXPlay 2\nexpect sfx 1\n",
                     "sound effect 1", "sound effect 2"},
        // A sound effect from an earlier group is not seen again.
        GameFailCase{"SoundEffectOfAnEarlierGroup",
                     "call Audio StandInAudioManager SFXPlay 0\nexpect sfx 0\nframes 1\nexpect sfx 0\n",
                     "sound effect 0", "no sound effect started"},
        GameFailCase{"NoSoundEffect", "call Audio StandInAudioManager SFXPlay 0\nexpect no sfx 0\n",
                     "no sound effect 0", "sound effect 0"}),
    support::CaseName());

TEST(Runner, GameStateWithoutManagersSaysSo) {
    Outcome o = Play("expect nowPosition null\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("actual:   no StandInGameManager in the scene"), std::string::npos) << o.err;
}

// ---- data folder, seed, screen and dump ---------------------------------------------------

TEST(Runner, GivenDataFolderIsCopiedNeverChanged) {
    TempDir fixture;
    fixture.Write("save1", R"({"cameraPositionY": 5})");
    engine::sim::Options options;
    options.dataDir = fixture.path().string();
    // The script overwrites save1 and adds save0, so a runner working directly in the given folder
    // would leave both changes behind for the checks below to find.
    Outcome o = Play(R"(expect file save1 key cameraPositionY 5
expect files save1
write save1 "{}"
call Probe ActionProbe Save "save0" "[]"
expect file save1 json {}
expect files save0 save1
)",
                     options);
    EXPECT_EQ(o.status, 0) << o.err;
    std::ifstream in(fixture.path() / "save1");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"cameraPositionY": 5})");
    EXPECT_FALSE(fs::exists(fixture.path() / "save0"));

    // A data folder that does not exist is bad input with status 2. It is not replaced by an empty
    // one.
    options.dataDir = (fixture.path() / "missing").string();
    EXPECT_EQ(Play("frames 1\n", options).status, 2);
}

TEST(Runner, FaultWriteFailsOnlyTheNextWriteOfThatFile) {
    // The fault waits for its own file: save0 goes through without using it up, the first save1
    // fails and the second succeeds. The three log lines must come in exactly that order.
    Outcome o = Play(R"(fault write save1
call Probe ActionProbe Save "save0" "a"
call Probe ActionProbe Save "save1" "b"
call Probe ActionProbe Save "save1" "c"
expect logs "saved save0" "save failed save1" "saved save1"
expect files save0 save1
expect not file save1 json "b"
)");
    EXPECT_EQ(o.status, 0) << o.err;
}

TEST(Runner, SeedMakesDrawsReplay) {
    // The draws, as the actual value of an expectation of no log lines.
    auto draws = [](std::uint32_t seed) {
        engine::sim::Options options;
        options.seed = seed;
        // `expect logs` without any strings expects no lines at all, so it fails on purpose and
        // the drawn values are printed as the actual value. That is why the status wanted here is
        // 1.
        Outcome o = Play("call Probe ActionProbe Draw\ncall Probe ActionProbe Draw\nexpect logs\n", options);
        EXPECT_EQ(o.status, 1);
        auto at = o.err.find("actual:");
        // Cutting at "actual:" leaves just the draws to compare. If the marker is absent the
        // result is empty, which the first check below catches.
        return at == std::string::npos ? std::string() : o.err.substr(at);
    };
    // Comes before the comparisons because two empty results would also be equal.
    EXPECT_NE(draws(7).find("\"draw "), std::string::npos) << draws(7);
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(Runner, ScreenAndFrameTimeOptions) {
    engine::sim::Options options;
    options.screen = std::make_pair(1280, 720);
    // Four frames reach 0.4 s and the fifth 0.5 s. The glide's 0.45 s lies between them, so
    // neither log check depends on rounding at a frame boundary.
    options.dt = 0.1f;
    // Five frames of 0.1 s finish a glide of 0.5 s; the click lands on the button at any screen size.
    Outcome o = Play(R"(expect resolution 1280 720 window
call Probe ActionProbe Glide "Room/Lamp" 0 0 0.45
frames 4
expect no log "glide done"
frames 1
expect log "glide done"
click Room/Button
expect log "button: click"
)",
                     options);
    EXPECT_EQ(o.status, 0) << o.err;
}

// ---- expectations a room registers ---------------------------------------------------------

TEST(Runner, RegisteredExpectationRunsAndReportsLikeTheRunnersOwn) {
    // Show with false deactivates the lamp, so the same expectation is seen in both states within
    // one run.
    EXPECT_EQ(
        Play("expect lamp lit\ncall Probe ActionProbe Show \"Room/Lamp\" false\nexpect lamp dark\n").status,
        0);
    Outcome f = Play("frames 1\nexpect not lamp lit\n");
    EXPECT_EQ(f.status, 1);
    EXPECT_NE(f.err.find("case.scn:2: expect not lamp lit\n  expected: not lit\n  actual:   lit"),
              std::string::npos)
        << f.err;
    // The lambda in StandInChecks throws for "bright" while the script is being read, so the
    // result is 2 and not the 1 of a failed expectation.
    Outcome bad = Play("frames 1\nexpect lamp bright\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("case.scn:2: expect lamp takes lit or dark"), std::string::npos) << bad.err;
    // Without the room's registration the runner does not know the name.
    engine::sim::Options options;
    options.registry = &Classes();
    // `checks` is left unset, which is the one difference from what Play passes.
    options.scene = kRunnerScene;
    std::ostringstream out, err;
    EXPECT_EQ(engine::sim::RunScript("expect lamp lit\n", "case.scn", options, out, err), 2);
    EXPECT_NE(err.str().find("unknown expectation lamp"), std::string::npos) << err.str();
}

TEST(Runner, ANameIsRegisteredOnce) {
    host::CheckRegistry c;
    c.AddExpectation("lamp", [](const host::ExpectationArgs&) { return host::Expectation(); });
    // A second registration throws and does not replace the first, so two rooms that choose the
    // same name are noticed at start-up. Content rules follow the same rule.
    EXPECT_THROW(c.AddExpectation("lamp", [](const host::ExpectationArgs&) { return host::Expectation(); }),
                 std::logic_error);
    c.AddContentRule("lamps", [](host::ContentScene&) {});
    EXPECT_THROW(c.AddContentRule("lamps", [](host::ContentScene&) {}), std::logic_error);
}

// ---- the language of legs: repeat, include, restart, screen, bytes --------------------------

TEST(Runner, RepeatRunsItsBodyThatManyTimesNested) {
    // Each outer round logs one "a" and three "b", so two rounds give 2 x 4 = 8 lines. The list
    // must match in full and in order, which also shows that the inner repeat starts afresh in the
    // second round.
    Outcome o = Play(R"(repeat 2
  call Probe ActionProbe Say "a"
  repeat 3
    call Probe ActionProbe Say "b"
  end
end
expect logs "a" "b" "b" "b" "a" "b" "b" "b"
)");
    EXPECT_EQ(o.status, 0) << o.err;
    // A failure inside a repeat names the line in the body.
    Outcome f = Play("repeat 2\nframes 1\nexpect active Room/Cover true\nend\n");
    EXPECT_EQ(f.status, 1);
    EXPECT_NE(f.err.find("case.scn:3: expect active Room/Cover true"), std::string::npos) << f.err;
}

TEST(Runner, IncludeIsRelativeToTheIncludingScriptAndNamesItsOwnLines) {
    TempDir dir;
    fs::create_directories(dir.path() / "legs");
    dir.Write("legs/first.scn", "call Probe ActionProbe Say \"first\"\n");
    dir.Write("legs/second.scn", "include first.scn\ncall Probe ActionProbe Say \"second\"\n");
    dir.Write("legs/broken.scn", "frames 1\n\njump\n");
    dir.Write("legs/loop.scn", "include loop.scn\n");
    dir.Write("legs/other_scene.scn", "scene tests/scenes/nav_pan.json\nframes 1\n");
    // Play's fixed "case.scn" has no folder. Here the script is named as main.scn inside the
    // temporary folder, so that "legs/..." is found from there, although main.scn itself is never
    // written.
    auto run = [&](const std::string& text) {
        engine::sim::Options options;
        options.registry = &Classes();
        options.scene = kRunnerScene;
        std::ostringstream out, err;
        int status = engine::sim::RunScript(text, (dir.path() / "main.scn").string(), options, out, err);
        return Outcome{status, out.str(), err.str()};
    };
    // second.scn names its neighbour as plain "first.scn". Looked up from main.scn's folder that
    // file would not exist, so the search must start at the including script.
    Outcome o = run("include legs/second.scn\nexpect logs \"first\" \"second\"\n");
    EXPECT_EQ(o.status, 0) << o.err;

    Outcome bad = run("frames 1\ninclude legs/broken.scn\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("legs/broken.scn:3: unknown command \"jump\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("(included from " + (dir.path() / "main.scn").string() + ":2)"), std::string::npos)
        << bad.err;

    // A script that includes itself would be read without end, so it is refused as a bad script.
    Outcome loop = run("include legs/loop.scn\n");
    EXPECT_EQ(loop.status, 2);
    EXPECT_NE(loop.err.find("includes itself"), std::string::npos) << loop.err;

    Outcome scene = run("scene tests/scenes/runner.json\ninclude legs/other_scene.scn\n");
    EXPECT_EQ(scene.status, 2);
    EXPECT_NE(scene.err.find("legs/other_scene.scn:1: this script plays the scene tests/scenes/nav_pan.json"),
              std::string::npos)
        << scene.err;
}

// A restart is a new process on the same data folder: files stay, the scene and the log start over.
TEST(Runner, RestartKeepsTheDataFolderAndNothingElse) {
    Outcome o = Play(R"(screen 1280 720
call Probe ActionProbe Save "save1" "kept"
call Probe ActionProbe Show "Room/Lamp" false
call Probe ActionProbe Say "before"
call Probe ActionProbe Open "https://a.example/"
expect active Room/Lamp false
restart
expect active Room/Lamp true
expect file save1 text "kept"
expect no log "before"
expect no url
expect resolution 1280 720 window
frames 1
expect log "button: first frame"
)");
    EXPECT_EQ(o.status, 0) << o.err;
}

TEST(Runner, WriteAndExpectFileTextCompareBytes) {
    // Hex digits may be in either case, so \xFF equals \xff. The zero byte in the middle is
    // compared like any other and does not end the text.
    Outcome o = Play("write blob \"\\xFF\\x00a\\n\\x7f\"\nexpect file blob text \"\\xff\\x00a\\n\\x7F\"\n");
    EXPECT_EQ(o.status, 0) << o.err;
    Outcome f = Play("write blob \"a\\xFF\"\nexpect file blob text \"a\\xFE\"\n");
    EXPECT_EQ(f.status, 1);
    // Bytes that cannot be printed are shown as \xHH again, so a reader can tell the two values
    // apart in the message.
    EXPECT_NE(f.err.find("expected: \"a\\xFE\"\n  actual:   \"a\\xFF\""), std::string::npos) << f.err;
    // A missing file is reported as missing and not compared as though it had contents.
    Outcome missing = Play("expect file blob text \"\"\n");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("actual:   no file blob"), std::string::npos) << missing.err;
}

TEST(Runner, DumpListsRunningSequences) {
    // The glide lasts 2 s, so it is still running after one frame. The dump asks for Room, yet the
    // sequence belongs to the separate object Probe: sequences are listed whichever part of the
    // scene is dumped.
    Outcome o = Play("call Probe ActionProbe Glide \"Room/Lamp\" 0 0 2\nframes 1\ndump Room\n");
    // ASSERT and not EXPECT, here and for the size below, because parsing and indexing make no
    // sense once the run has failed.
    ASSERT_EQ(o.status, 0) << o.err;
    host::Json dump = host::Json::parse(o.out);
    ASSERT_EQ(dump["sequences"].size(), 1u) << o.out;
    EXPECT_EQ(dump["sequences"][0]["owner"], "Probe");
    EXPECT_EQ(dump["sequences"][0]["type"], "ActionProbe");
    EXPECT_EQ(dump["sequences"][0]["name"], "Glide");
    EXPECT_EQ(dump["sequences"][0]["waitsFor"], "the next frame");
}

TEST(Runner, DumpPrintsObjectsPartsAndComponentFields) {
    engine::sim::Options options;
    // Adds a dump of the whole state once the script has ended, on top of the one the script asks
    // for. The frame numbers tell them apart: 0 for the first, taken before `frames 2`, and 2 for
    // the last.
    options.dump = true;
    Outcome o = Play("dump Room/Handle\nframes 2\n", options);
    ASSERT_EQ(o.status, 0) << o.err;
    // Two documents: the dump of Room/Handle, then the whole state after the script.
    std::istringstream in(o.out);
    host::Json one, all;
    // Each >> takes one complete document from the stream and leaves the rest for the next.
    ASSERT_NO_THROW(in >> one >> all) << o.out;
    ASSERT_EQ(one["objects"].size(), 1u);
    const host::Json& handle = one["objects"][0];
    EXPECT_EQ(handle["path"], "Room/Handle");
    EXPECT_EQ(handle["colliders"][0]["circle"], 100.0);
    EXPECT_EQ(handle["components"][0]["type"], "PointerProbe");
    EXPECT_EQ(handle["components"][0]["label"], "handle");
    EXPECT_EQ(handle["components"][0]["follow"], true);
    EXPECT_EQ(one["frame"], 0);
    EXPECT_EQ(all["frame"], 2);
    // The fixed positions below follow the order of objects in runner.json: Room is the third
    // root, with the label as its fifth child. Inserting an object ahead of them there shifts
    // these indexes.
    ASSERT_GE(all["objects"].size(), 3u);
    EXPECT_EQ(all["objects"][2]["name"], "Room");
    EXPECT_EQ(all["objects"][2]["children"][4]["text"]["text"], "Hello");
    EXPECT_EQ(all["objects"][2]["children"][5]["sprite"]["order"], 3);
}

}  // namespace
