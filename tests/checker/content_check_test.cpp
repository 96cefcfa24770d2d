// The content checker on small scenes: a scene that satisfies every check, then one slip per case
// with the finding it must give; the runner's --check reporting the findings; and the shipped scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/ContentCheck.h"
#include "engine/headless/Headless.h"
#include "engine/headless/Script.h"
#include "host/Checks.h"

namespace {

using Json = nlohmann::ordered_json;

// Leaves out components and children when they are empty, so a plain object is just its name.
// Callers wrap components in Json::array explicitly, because the library reads a braced list of
// string-first pairs as one object.
Json Obj(const std::string& name, Json components = Json::array(), Json children = Json::array()) {
    Json o = {{"name", name}};
    if (!components.empty()) o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

// A scene with the three singletons and the lists their tables require, which passes every check:
// sound effects 0-3, music 0-5, display texts 0-5 in two languages, one item "Key" given by "Key"
// with its image in the data manager's list, and one saved object.
Json GoodScene() {
    // Objects are referred to by path, so the names made here and the path strings beside them
    // must stay in step: the object Slot 3 under Bar is listed as Bar/Slot 3.
    Json slots = Json::array(), chosen = Json::array(), slotPaths = Json::array(),
         chosenPaths = Json::array();
    for (int i = 0; i < 10; ++i) {
        slots.push_back(Obj("Slot " + std::to_string(i)));
        chosen.push_back(Obj("Chosen " + std::to_string(i)));
        slotPaths.push_back("Bar/Slot " + std::to_string(i));
        chosenPaths.push_back("Bar/Chosen " + std::to_string(i));
    }
    // The constructor takes the slots as children and the rest are appended, so everything the
    // game manager and the items point to lies under one root, Bar.
    Json bar = Obj("Bar", Json::array(), slots);
    for (auto& c : chosen) bar["children"].push_back(c);
    for (const char* n : {"Next", "Back", "Key Image"}) bar["children"].push_back(Obj(n));
    Json arrows = Json::array();
    Json arrowPaths = Json::array();
    for (int i = 0; i < 6; ++i) {
        arrows.push_back(Obj("Arrow " + std::to_string(i)));
        arrowPaths.push_back("Arrows/Arrow " + std::to_string(i));
    }
    // Both languages carry entries 0 to 5. The key's falseTextNumber is 5, the last of them, so
    // shortening either list produces a finding.
    Json texts = Json::array(
        {Json{{"text", {"", "a", "b", "c", "d", "e"}}}, Json{{"text", {"", "A", "B", "C", "D", "E"}}}});
    // Several values sit on the edge on purpose of the table below: the lamp plays sound 3, the
    // last clip, so raising it by one is already a slip. The door pairs height 2160 with music 1,
    // which its camera band expects. Saved is listed in two on-off lists, and cases that need it
    // in just one redirect the other.
    Json objects = Json::array({
        Obj("Audio Manager", Json::array({{{"type", "AudioManager"},
                                           {"sfxClip", {"sfx0", "sfx1", "sfx2", "sfx3"}},
                                           {"bgmClip", {"bgm0", "bgm1", "bgm2", "bgm3", "bgm4", "bgm5"}}}})),
        Obj("Game Manager", Json::array({{{"type", "GameManager"},
                                          {"inventorys", slotPaths},
                                          {"inventorys_choise", chosenPaths},
                                          {"inventoryArrows", {"Bar/Next", "Bar/Back"}},
                                          {"screenArrow", arrowPaths},
                                          {"textArr", texts}}})),
        Obj("Data Manager", Json::array({{{"type", "DataManager"},
                                          {"onOffObjects0", {"Saved"}},
                                          {"onOffObjects4", {"Saved"}},
                                          {"itemImage", {"Bar/Key Image"}}}})),
        bar,
        Obj("Arrows", Json::array(), arrows),
        Obj("Saved", Json::array(),
            Json::array({Obj("Lamp", Json::array({{{"type", "OnClickSFX"}, {"sfxNumber", 3}}}))})),
        Obj("Key", Json::array({{{"type", "GetItem"},
                                 {"itemName", {"Key", "열쇠"}},
                                 {"itemImage", "Bar/Key Image"},
                                 {"falseSFXNumber", 0},
                                 {"falseTextNumber", 5}}})),
        Obj("Door", Json::array({{{"type", "RoomDoor"},
                                  {"moveX", 0},
                                  {"moveY", 2160},
                                  {"bgmNumber", 1},
                                  {"roomNameTextNumber", 0}}})),
    });
    return Json{{"objects", objects}};
}

// Looks at root objects only and returns a reference into the scene, so the caller's edits change
// the scene itself. An unknown name throws, so a mistyped one cannot quietly add an object.
Json& Named(Json& scene, const std::string& name) {
    for (auto& o : scene["objects"])
        if (o["name"] == name) return o;
    throw std::runtime_error("no object " + name);
}

Json& FirstComponent(Json& scene, const std::string& name) {
    return Named(scene, name)["components"][0];
}

// The one nested component, Saved's first child. Assigning to the returned reference replaces the
// whole component, type included.
Json& Lamp(Json& scene) {
    return Named(scene, "Saved")["children"][0]["components"][0];
}

// Appending may move the array's elements, so a reference obtained from Named, FirstComponent or
// Lamp must not be used after this call.
void AddRoot(Json& scene, Json object) {
    scene["objects"].push_back(std::move(object));
}

// Sends the scene through text and the real loader, then checks it before any frame has run. The
// findings are plain strings, so they outlive the host.
std::vector<std::string> Findings(const Json& scene) {
    engine::HeadlessHost host;
    host.world().echoLog = false;
    engine::LoadResult r = host.LoadJson(scene.dump());
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function with a
    // result cannot do. The first loader problem is printed so that a broken row is not mistaken
    // for a missing finding.
    EXPECT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
    return engine::CheckContent(host.world());
}

// Ends every line with a newline, the last one included; expected strings compared with the result
// must do so too.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

struct SlipCase {
    const char* name;
    // Gets a freshly built good scene for each case, so slips cannot affect one another.
    std::function<void(Json&)> slip;
    const char* finding;  // the one finding expected; empty: none
};

// Found by GoogleTest through the argument's namespace. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const SlipCase& c, std::ostream* os) {
    *os << c.name;
}

class ContentCheckSlips : public testing::TestWithParam<SlipCase> {};

TEST_P(ContentCheckSlips, GiveTheirFindingAndNoOther) {
    Json scene = GoodScene();
    GetParam().slip(scene);
    std::vector<std::string> found = Findings(scene);
    if (std::string(GetParam().finding).empty()) {
        EXPECT_TRUE(found.empty()) << Joined(found);
    } else {
        // Fatal on purpose, since the next line reads found[0].
        ASSERT_EQ(found.size(), 1u) << Joined(found);
        EXPECT_EQ(found[0], GetParam().finding);
    }
}

// Each row must leave exactly one thing wrong. Where a slip would upset a second check, the lambda
// also adjusts the object that would trip it.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentCheckSlips,
    testing::Values(
        SlipCase{"GoodSceneHasNone", [](Json&) {}, ""},
        SlipCase{"ArrayShorterThanTheCodeIndexes",
                 [](Json& s) { FirstComponent(s, "Game Manager")["inventoryArrows"] = {"Bar/Next"}; },
                 "Game Manager: GameManager.inventoryArrows: has 1 entry, but the code uses entries up to 1 "
                 "(needs 2)"},
        SlipCase{
            "ArraysReadTogetherWithUnequalLengths",
            [](Json& s) {
                // Three lists of 2, 2 and 1 entries. The pieces are named after existing objects,
                // so the uneven lengths are the only slip.
                AddRoot(s, Obj("Pieces", Json::array({{{"type", "PhotoPieceClear"},
                                                       {"photoPieces", {"Key", "Door"}},
                                                       {"clearX", {1, 2}},
                                                       {"clearY", {1}}}})));
            },
            "Pieces: PhotoPieceClear: photoPieces has 2 entries, clearX has 2 and clearY has 1, but they "
            "are read together (entry i of one goes with entry i of the others)"},
        SlipCase{"EmptyItemNameList", [](Json& s) { FirstComponent(s, "Key")["itemName"] = Json::array(); },
                 "Key: GetItem.itemName: has 0 entries, but the code uses entries up to 0 (needs 1)"},
        SlipCase{"SoundEffectPastTheClips", [](Json& s) { Lamp(s)["sfxNumber"] = 4; },
                 "Saved/Lamp: OnClickSFX.sfxNumber: sound effect 4 has no entry (Audio Manager: "
                 "AudioManager.sfxClip "
                 "has 4)"},
        SlipCase{
            "SoundEffectWithANullClip",
            [](Json& s) {
                // Entry 2 is used by nothing in the good scene, as the lamp plays 3, so the added
                // Bell alone meets the null clip.
                FirstComponent(s, "Audio Manager")["sfxClip"][2] = nullptr;
                AddRoot(s, Obj("Bell", Json::array({{{"type", "OnClickObjectOnOff"}, {"sfxNumber", 2}}})));
            },
            "Bell: OnClickObjectOnOff.sfxNumber: sound effect 2 has no clip (Audio Manager: "
            "AudioManager.sfxClip[2] is null)"},
        SlipCase{"ZeroIsNoneForAWrongAttemptSound",
                 [](Json& s) { FirstComponent(s, "Audio Manager")["sfxClip"] = Json::array(); },
                 // The lamp's sound 3 is then missing; the key's falseSFXNumber 0 is not.
                 "Saved/Lamp: OnClickSFX.sfxNumber: sound effect 3 has no entry (Audio Manager: "
                 "AudioManager.sfxClip has 0)"},
        SlipCase{"ZeroIsASoundWhereTheClassPlaysEveryNumber",
                 [](Json& s) {
                     FirstComponent(s, "Audio Manager")["sfxClip"] = Json::array();
                     // With no clips left the lamp's sound 3 would be a second finding, so the
                     // lamp becomes a type for which 0 means no sound. That leaves the added
                     // UseItem, whose trueSoundNumber is not written and is reported as 0.
                     Lamp(s) = {{"type", "OnClickObjectOnOff"}, {"sfxNumber", 0}};
                     AddRoot(s, Obj("Target", Json::array({{{"type", "UseItem"}, {"itemString", {"Key"}}}})));
                 },
                 "Target: UseItem.trueSoundNumber: sound effect 0 has no entry (Audio Manager: "
                 "AudioManager.sfxClip has 0)"},
        SlipCase{
            "MusicPastTheClips",
            [](Json& s) {
                // Six clips are numbered 0 to 5, so 6 is the first number past the end.
                AddRoot(s, Obj("Tune", Json::array({{{"type", "StartBGM"}, {"bgmNumber", 6}}})));
            },
            "Tune: StartBGM.bgmNumber: music 6 has no entry (Audio Manager: AudioManager.bgmClip has 6)"},
        SlipCase{"MusicZeroIsAnEntry",
                 [](Json& s) {
                     // Keeps a second entry because the good scene's door plays music 1; a list
                     // with the null alone would give a finding for the door as well.
                     FirstComponent(s, "Audio Manager")["bgmClip"] = {nullptr, "bgm1"};
                     AddRoot(s, Obj("Tune", Json::array({{{"type", "StartBGM"}, {"bgmNumber", 0}}})));
                 },
                 "Tune: StartBGM.bgmNumber: music 0 has no clip (Audio Manager: AudioManager.bgmClip[0] is "
                 "null)"},
        SlipCase{"DisplayTextMissingInOneLanguage",
                 [](Json& s) {
                     // Only the second language is cut, to entries 0 to 2. The finding therefore
                     // has to name textArr[1], which shows that each language is checked on its
                     // own.
                     FirstComponent(s, "Game Manager")["textArr"][1]["text"] = {"", "A", "B"};
                 },
                 "Key: GetItem.falseTextNumber: display text 5 has no entry (Game Manager: "
                 "GameManager.textArr[1].text has 3)"},
        SlipCase{"DisplayTextZeroIsAnEntryForARoomName",
                 [](Json& s) {
                     FirstComponent(s, "Game Manager")["textArr"] = {Json{{"text", Json::array()}}};
                     // Text 5 would be missing as well, so the key is set to 0, which for a wrong
                     // attempt means no text. For the door's room name 0 is a real entry, and that
                     // gives the one finding.
                     FirstComponent(s, "Key")["falseTextNumber"] = 0;
                 },
                 "Door: RoomDoor.roomNameTextNumber: display text 0 has no entry (Game Manager: "
                 "GameManager.textArr[0].text has 0)"},
        SlipCase{"ItemHandedOutTwice",
                 [](Json& s) {
                     // Shares the first key's listed image, so only the repeated name is wrong.
                     // The finding is placed on the later object and names the earlier one.
                     AddRoot(s, Obj("Second Key", Json::array({{{"type", "GetItemExtension"},
                                                                {"itemName", {"Key", "열쇠"}},
                                                                {"itemImage", "Bar/Key Image"}}})));
                 },
                 "Second Key: GetItemExtension.itemName: item \"Key\" is also handed out by Key"},
        SlipCase{
            "ItemImageNotInTheDataManagersList",
            [](Json& s) { FirstComponent(s, "Data Manager")["itemImage"] = {"Bar/Next"}; },
            "Key: GetItem.itemImage: the bar image Bar/Key Image of item \"Key\" is not in Data Manager: "
            "DataManager.itemImage"},
        SlipCase{"ItemWithoutImage", [](Json& s) { FirstComponent(s, "Key")["itemImage"] = nullptr; },
                 "Key: GetItem.itemImage: item \"Key\" has no bar image"},
        SlipCase{
            "SavedObjectSetsTheArrowModeOnItsFirstFrame",
            [](Json& s) {
                Named(s, "Saved")["components"] = {{{"type", "StartScreenArrowControl"}, {"middle", true}}};
                Named(s, "Saved")["active"] = false;
                // Redirects the second list to another object, so Saved is listed once, at
                // onOffObjects0[0], the entry the finding names.
                FirstComponent(s, "Data Manager")["onOffObjects4"] = {"Key"};
            },
            "Saved: StartScreenArrowControl: sets the arrow mode on its first frame, and it is "
            "DataManager.onOffObjects0[0] (Data Manager), which a load restores"},
        // A room root authored active and listed is on before any load: the load never starts the
        // first frames below it, so an unsaved object authored off under it may set the arrows.
        SlipCase{"InactiveUnsavedObjectUnderAnActiveSavedRootSetsTheArrowMode",
                 [](Json& s) {
                     Json& lamp = Named(s, "Saved")["children"][0];
                     // The root stays active and only the child is off. Compared with the case
                     // above, this shows that the state of the listed object decides, not that of
                     // the object carrying the component.
                     lamp["active"] = false;
                     lamp["components"].push_back({{"type", "StartScreenArrowControl"}, {"middle", true}});
                     FirstComponent(s, "Data Manager")["onOffObjects4"] = {"Key"};
                 },
                 ""},
        SlipCase{
            "ActiveSavedObjectSetsTheArrowMode",
            [](Json& s) {
                // The same component on the same object as in the first of these cases, but Saved
                // stays active, and no finding is expected.
                Named(s, "Saved")["components"] = {{{"type", "StartScreenArrowControl"}, {"middle", true}}};
                FirstComponent(s, "Data Manager")["onOffObjects4"] = {"Key"};
            },
            ""},
        SlipCase{"ObjectUnderASavedOneMovesTheCameraOnItsFirstFrame",
                 [](Json& s) {
                     // Placed on the child while its saved parent is inactive. The finding must
                     // give both: the path of the child and the list entry of the parent above it.
                     Named(s, "Saved")["children"][0]["components"].push_back({{"type", "DoesSaveExist"}});
                     Named(s, "Saved")["active"] = false;
                     FirstComponent(s, "Data Manager")["onOffObjects4"] = {"Key"};
                 },
                 "Saved/Lamp: DoesSaveExist: moves the camera on its first frame, and it is under Saved, "
                 "DataManager.onOffObjects0[0] (Data Manager), which a load restores"},
        SlipCase{
            "DoorHeightInNoBand", [](Json& s) { FirstComponent(s, "Door")["moveY"] = 3000; },
            "Door: RoomDoor.moveY: camera height 3000 lies in no camera band, so a game saved in that room "
            "loads nowhere"},
        SlipCase{
            "DoorHeightOnABandsBound", [](Json& s) { FirstComponent(s, "Door")["moveY"] = 2660; },
            "Door: RoomDoor.moveY: camera height 2660 lies in no camera band, so a game saved in that room "
            "loads nowhere"},
        SlipCase{"DoorInTheMainHallsBand", [](Json& s) { FirstComponent(s, "Door")["moveY"] = 0; },
                 "Door: RoomDoor.moveY: camera height 0 lies in the main hall's band, not a room's"},
        SlipCase{
            "DoorWithAnotherBandsMusic", [](Json& s) { FirstComponent(s, "Door")["bgmNumber"] = 2; },
            "Door: RoomDoor.bgmNumber: music 2 is not music 1 of the camera band of height 2160, which a "
            "load of a game saved in that room plays"},
        SlipCase{"LastRoomDoorMayPlayItsSecondMusic",
                 [](Json& s) {
                     // Height and music change together, because music 5 at the old height of 2160
                     // would not match that band's music 1.
                     FirstComponent(s, "Door")["moveY"] = 8640;
                     FirstComponent(s, "Door")["bgmNumber"] = 5;
                 },
                 ""}),
    [](const testing::TestParamInfo<SlipCase>& param) { return std::string(param.param.name); });

TEST(ContentCheck, RunnerCheckReportsFindingsAndRefusesTheScene) {
    Json scene = GoodScene();
    // The same slip as in the DoorHeightInNoBand case, this time followed through a file and the
    // runner's exit code and error text.
    FirstComponent(scene, "Door")["moveY"] = 3000;
    // Added only here, for the scene that is written to a file and read back by the runner; the
    // cases above load the same objects without it.
    scene["format"] = 1;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ossivane-check-door.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // CheckScene opens the file.
    std::ofstream(file) << scene.dump();
    std::ostringstream out, err;
    // These checks are non-fatal so that the test always goes on to remove its file.
    EXPECT_EQ(engine::sim::CheckScene(file.string(), out, err), engine::sim::kBadInput);
    EXPECT_NE(err.str().find("Door: RoomDoor.moveY: camera height 3000 lies in no camera band"),
              std::string::npos)
        << err.str();
    // The count in the summary line shows that the door's finding is the only one.
    EXPECT_NE(err.str().find(": 1 problem\n"), std::string::npos) << err.str();
    std::filesystem::remove(file);
}

// A content rule of a room's own, registered beside the game's, reports through the checker.
TEST(ContentCheck, RegisteredRuleReportsItsFindings) {
    // A registry of the test's own, handed over by pointer in the options, so it has to live until
    // CheckContent returns.
    host::CheckRegistry checks;
    checks.AddContentRule("no lamps", [](host::ContentScene& scene) {
        // Visits every object and component pair of the scene. Where supplies the leading path and
        // type, here "Saved/Lamp: OnClickSFX: ", and the rule adds only its own words.
        for (const auto& e : scene.Components())
            if (e.object->Name() == "Lamp") scene.Add(host::Where(*e.object, *e.component) + "a lamp");
    });
    engine::HeadlessHost host;
    host.world().echoLog = false;
    ASSERT_TRUE(host.LoadJson(GoodScene().dump()).ok);
    engine::ContentCheckOptions options;
    options.checks = &checks;
    // Compares the whole output, so the rule must report once, for the lamp's single component,
    // and nothing else may appear.
    EXPECT_EQ(Joined(engine::CheckContent(host.world(), options)), "Saved/Lamp: OnClickSFX: a lamp\n");
}

TEST(ContentCheck, ShippedSceneHasNoFindings) {
    std::ostringstream out, err;
    // Runs the scene the program uses by default through the same entry point as the runner. On
    // failure the error text is printed, so the findings can be read from the test log.
    EXPECT_EQ(engine::sim::CheckScene(engine::DefaultScenePath(), out, err), engine::sim::kPassed)
        << err.str();
}

}  // namespace
