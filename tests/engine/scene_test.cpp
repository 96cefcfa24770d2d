// Transforms, the scene loader's errors, copies, reloads and the host's contracts.
#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "support/Cases.h"

using enginetest::EngineTest;

namespace {

// Compares component by component with an absolute tolerance, which absorbs the rounding that
// sines and cosines leave. A failure is reported at a line in here, not at the caller's.
void ExpectNear(host::Vec3 a, host::Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(EngineTest, EulerAnglesReadBackExactlyInZeroTo360) {
    Load(R"({"objects": [{"name": "A"}]})");
    struct Case {
        host::Vec3 written, read;
    };
    // Each angle is wrapped by whole turns: 370 - 360 = 10, -0.25 + 360 = 359.75, and 360 itself
    // becomes 0. These inputs and results are exact in binary, which is why the checks below can
    // use EXPECT_EQ without a tolerance.
    for (Case c : {Case{{0, 0, 370}, {0, 0, 10}}, Case{{0, 0, -90}, {0, 0, 270}},
                   Case{{-0.0f, 720, 0.5f}, {0, 0, 0.5f}}, Case{{0, 0, -0.25f}, {0, 0, 359.75f}},
                   Case{{0, 0, 360}, {0, 0, 0}}}) {
        O("A")->SetLocalEulerAngles(c.written);
        host::Vec3 r = O("A")->LocalEulerAngles();
        EXPECT_EQ(r.x, c.read.x);
        EXPECT_EQ(r.y, c.read.y);
        EXPECT_EQ(r.z, c.read.z);
        // -0.0f == 0 holds, so the comparison above cannot tell a negative zero from a plain one;
        // only the sign bit can.
        EXPECT_FALSE(std::signbit(r.x));
    }
}

TEST_F(EngineTest, WorldTransformOfNestedRotatedScaledObjects) {
    Load(R"({"objects": [{"name": "P", "position": [100, 0, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1],
                          "children": [{"name": "C", "position": [10, 0, 0], "rotation": [0, 0, 45]}]}]})");
    // The parent's scale applies first, then its rotation, then its position: (10, 0, 0) doubles
    // to (20, 0, 0), turns by 90 degrees about z into (0, 20, 0), and moves by 100 to (100, 20,
    // 0). The angles about z add up: 90 + 45 = 135.
    ExpectNear(O("P/C")->Position(), {100, 20, 0});
    EXPECT_NEAR(O("P/C")->EulerAngles().z, 135, 1e-3);
    ExpectNear(O("P/C")->LossyScale(), {2, 2, 1});
    // Turning about y narrows the object's x extent.
    O("P")->SetLocalEulerAngles({0, 60, 0});
    // With the scale back at 1, the child's offset of 10 turns by 60 degrees about y: x is 10 *
    // cos 60 = 5 and z is -10 * sin 60 = -8.660. The negative z fixes the direction of a positive
    // turn.
    O("P")->SetLocalScale({1, 1, 1});
    ExpectNear(O("P/C")->Position(), {105, 0, -8.660f});
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPlacement) {
    Load(R"({"objects": [{"name": "A", "position": [50, 50, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1]},
                          {"name": "B", "position": [10, -20, 3], "rotation": [0, 0, 10]}]})");
    host::Vec3 before = O("B")->Position();
    // To stay where it is in the world, B needs new local values: under a parent turned by 30 and
    // scaled by 2, a world angle of 10 means a local angle of -20, and a world scale of 1 a local
    // scale of 0.5.
    O("B")->SetParent(O("A"));
    ASSERT_EQ(O("A/B"), O("A")->Child("B"));
    ExpectNear(O("A/B")->Position(), before);
    EXPECT_NEAR(O("A/B")->EulerAngles().z, 10, 1e-3);
    ExpectNear(O("A/B")->LossyScale(), {1, 1, 1});
    // A null parent makes B a root object again, so from here on it is found as "B" and no longer
    // as "A/B".
    O("A/B")->SetParent(nullptr);
    ExpectNear(O("B")->Position(), before);
}

// In each table entry the first string initialises the support::Case base, the next two json and
// mentions.
struct LoaderCase : support::Case {
    const char* json;
    const char* mentions;  // the problem names where it stood
};

// Joins the engine fixture to the parameter. GoogleTest builds a new fixture for each case, so
// objects left by one case cannot upset the object count of the next.
class LoaderErrors : public EngineTest, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderErrors, StopTheLoadAndNameTheFileObjectAndField) {
    auto r = H().LoadJson(GetParam().json);
    EXPECT_FALSE(r.ok);
    // Must be an ASSERT: the lines below read problems[0], which does not exist in an empty list.
    ASSERT_FALSE(r.problems.empty());
    EXPECT_NE(r.problems[0].find(GetParam().mentions), std::string::npos) << r.problems[0];
    // The message has to carry a .json file name even though this scene came from a string.
    EXPECT_NE(r.problems[0].find(".json"), std::string::npos) << r.problems[0];
    EXPECT_EQ(W().ObjectCount(), 0u);  // nothing half-built stays
}

// The expected texts name an object by its path from the root, so the nested B is reported as
// "A/B". They are matched as substrings of the first problem, so text around them may change, but
// their own wording and punctuation may not.
INSTANTIATE_TEST_SUITE_P(
    Engine, LoaderErrors,
    ::testing::Values(
        LoaderCase{"UnknownComponent",
                   R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
                   "A: unknown component \"NoSuchThing\""},
        LoaderCase{"UnknownField",
                   R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "tga": "x"}]}]})",
                   "A: Recorder.tga: unknown field"},
        LoaderCase{"FieldOfTheWrongType",
                   R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "tag": 3}]}]})",
                   "A: Recorder.tag: expected string"},
        LoaderCase{"PositionOfTwoNumbers",
                   R"({"objects": [{"name": "A", "children": [{"name": "B", "position": [1, 2]}]}]})",
                   "A/B: position: expected [x, y, z]"},
        LoaderCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": [1, 1, 1]}]})",
                   "A: object: unknown key \"colour\""},
        LoaderCase{"SliderTargetThatNamesNothing",
                   R"({"objects": [{"name": "A", "slider": {"operation": "Ping", "component": "Probe",
                   "target": "Nowhere"}}]})",
                   "no object at path \"Nowhere\""},
        LoaderCase{"MissingTemplate", R"({"objects": [{"name": "A", "from": "Missing"}]})",
                   "A: no template \"Missing\""},
        LoaderCase{"FormatOtherThanOne", R"({"format": 7, "objects": []})", "\"format\" must be 1"}),
    support::CaseName());

TEST_F(EngineTest, MalformedJsonIsAProblemNotACrash) {
    auto path = std::filesystem::temp_directory_path() / "ossivane-bad-scene.json";
    // The array and the outer object are left open, so parsing fails at the end of the text. The
    // temporary stream closes at the end of this statement, so the file is complete before Load
    // reads it.
    std::ofstream(path) << "{\"format\": 1, \"objects\": [";
    auto r = H().Load(path.string());
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("not valid JSON"), std::string::npos);
    std::filesystem::remove(path);
}

TEST_F(EngineTest, TemplatesWithOverridesAndRelativePaths) {
    // An entry with "from" starts as the template's tree, and its own name and position take the
    // place of the template's. "fields" goes deeper: it is keyed by component type, then by field,
    // and here changes the tag of Slot1 alone.
    Load(R"({"templates": {"Slot": {"name": "Slot", "collider": {"rect": [10, 10]},
               "components": [{"type": "Recorder", "tag": "plain"}],
               "children": [{"name": "Frame"}]}},
             "objects": [{"name": "Bar", "children": [
               {"from": "Slot", "name": "Slot0", "position": [5, 0, 0]},
               {"from": "Slot", "name": "Slot1", "fields": {"Recorder": {"tag": "second"}}},
               {"from": "Slot", "position": [9, 0, 0]}]}]})");
    ASSERT_NE(O("Bar/Slot0/Frame"), nullptr);
    EXPECT_EQ(O("Bar/Slot0")->LocalPosition().x, 5);
    EXPECT_EQ(O("Bar/Slot0")->Get<enginetest::Recorder>()->tag, "plain");
    EXPECT_EQ(O("Bar/Slot1")->Get<enginetest::Recorder>()->tag, "second");
    // Children keep the order of the JSON, so the last one is the entry that gave no name.
    EXPECT_EQ(O("Bar")->Children().back()->Name(), "Slot");  // the template's own name
}

// Holds a single reference and a list of them, so that the copy test covers both forms.
struct Linker : host::Component {
    host::ObjectRef target;
    std::vector<host::ObjectRef> many;
    OSSIVANE_FIELDS(Linker, target, many);
};

TEST_F(EngineTest, CopiesRepointReferencesIntoTheCopy) {
    // Has to come before Load, since a component type the registry does not know stops the load.
    registry_.Add<Linker>();
    // "./Ring" is looked up from the object that holds the component, the other two paths from the
    // scene's root.
    Load(R"({"objects": [{"name": "Outside"},
             {"name": "Ripple", "active": false, "components": [{"type": "Linker", "target": "./Ring",
               "many": ["Outside", "Ripple/Ring"]}], "children": [{"name": "Ring"}]}]})");
    host::Object* copy = host::Copy(*O("Ripple"), {7, 8, 0}, {});
    auto* l = copy->Get<Linker>();
    ASSERT_NE(l, nullptr);
    // What decides is whether the target lies inside the copied tree, not how its path was
    // written. Both "./Ring" and "Ripple/Ring" move to the copy's own Ring, while Outside lies
    // beyond the tree and stays the shared original.
    EXPECT_EQ(l->target.get(), copy->Child("Ring"));
    EXPECT_EQ(l->many[0].get(), O("Outside"));
    EXPECT_EQ(l->many[1].get(), copy->Child("Ring"));
    EXPECT_EQ(copy->Position().x, 7);
}

TEST_F(EngineTest, DelayedCallsByNameAndTheirCancellation) {
    Load(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})");
    H().Steps(1);
    auto* p = O("P")->Get<enginetest::Probe>();
    p->Invoke("Ping", 0.5f);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    // Half a second is 30 frames of 1/60 s, so the call is still due after 29 steps and comes on
    // the 30th.
    H().Steps(29);
    EXPECT_EQ(p->calls, 0);
    H().Steps(1);
    EXPECT_EQ(p->calls, 1);
    p->Invoke("Ping", 0.5f);
    p->CancelInvoke("Ping");
    // Twice the delay, so a call that was only put off by the cancellation would show up as well.
    H().Steps(60);
    EXPECT_EQ(p->calls, 1);
}

TEST_F(EngineTest, MissingPartsAreLoggedNoOps) {
    Load(R"({"objects": [{"name": "Bare"}]})");
    host::Object* bare = O("Bare");
    bare->SetColliderEnabled(false);
    bare->SetTint({1, 0, 0, 1});
    bare->SetText("hello");
    bare->SetSliderValue(3);
    // The whole log is compared: loading must have logged nothing, and each setter adds exactly
    // one line, in the order of the calls.
    EXPECT_EQ(W().LogLines(), (std::vector<std::string>{"no collider on Bare", "no sprite on Bare",
                                                        "no text label on Bare", "no slider on Bare"}));
    EXPECT_EQ(bare->GetSprite(), nullptr);
    EXPECT_EQ(bare->GetText(), nullptr);
}

TEST_F(EngineTest, TwoCollidersOnOneObjectSwitchTogether) {
    Load(
        R"({"objects": [{"name": "Two", "colliders": [{"rect": [10, 10]}, {"circle": 5, "enabled": false}]}]})");
    host::Object* two = O("Two");
    ASSERT_EQ(two->Colliders().size(), 2u);
    // The second collider was loaded disabled, so one enabled collider is enough here for the
    // object to read as enabled.
    EXPECT_TRUE(two->ColliderEnabled());
    two->SetColliderEnabled(false);
    EXPECT_FALSE(two->Colliders()[0].enabled || two->Colliders()[1].enabled);
    // Switching on does not restore the loaded states: the collider that started out disabled is
    // enabled too.
    two->SetColliderEnabled(true);
    EXPECT_TRUE(two->Colliders()[0].enabled && two->Colliders()[1].enabled);
}

TEST_F(EngineTest, ASeededRunReplaysItsRandomDraws) {
    W().Seed(42);
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(host::RandomValue());
    int r1 = host::RandomRange(3, 9);
    // The same seed repeats the numbers only if the draws are the same and in the same order, so
    // the second round also takes five values and then one range.
    W().Seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(host::RandomValue(), a[static_cast<std::size_t>(i)]);
    EXPECT_EQ(host::RandomRange(3, 9), r1);
    for (int i = 0; i < 1000; ++i) {
        float v = host::RandomValue();
        // RandomValue may return both ends, 0 and 1. RandomRange on integers leaves out its upper
        // end, so (3, 9) gives 3 to 8.
        ASSERT_TRUE(v >= 0 && v <= 1);
        int n = host::RandomRange(3, 9);
        ASSERT_TRUE(n >= 3 && n < 9);
    }
}

TEST(NumberFormat, ShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The text is as short as reading back allows: a third needs eight digits, because 0.3333333
    // would read back as a neighbouring float. Negative zero loses its sign, and 0.001 is written
    // without an exponent.
    for (Case c :
         {Case{90, "90"}, Case{12.5f, "12.5"}, Case{0, "0"}, Case{-0.0f, "0"}, Case{0.1f, "0.1"},
          Case{-2743, "-2743"}, Case{1.0f / 3.0f, "0.33333334"}, Case{3840, "3840"}, Case{1e-3f, "0.001"}})
        EXPECT_EQ(host::Num(c.value), c.text) << c.value;
}

TEST_F(EngineTest, MixerGroupsAndDecibelGain) {
    EXPECT_EQ(host::FindMixerGroup("SFX"), 1);
    EXPECT_EQ(host::FindMixerGroup("Master/BGM"), 2);
    EXPECT_EQ(host::FindMixerGroup("Voice"), -1);
    host::SetMixerFloat("BGMVolume", -20);
    host::SetMixerFloat("MasterVolume", -6);
    // A group's gain is its own times the master's, each being 10^(dB / 20): -20 dB gives 0.1 and
    // -6 dB gives 0.50119, together about 0.0501.
    EXPECT_NEAR(W().GroupGain(2), 0.1f * 0.50119f, 1e-4);
    host::SetMixerFloat("SFXVolume", -80);
    // By the formula -80 dB would still leave 0.0001 before the master's share; it counts as
    // silence instead, so the gain is exactly zero.
    EXPECT_EQ(W().GroupGain(1), 0.0f);
    EXPECT_EQ(host::GetMixerFloat("BGMVolume").value(), -20);
    EXPECT_FALSE(host::SetMixerFloat("Nope", 1));
}

TEST_F(EngineTest, ReloadKeepsMarkedObjectsAndLoadsTheRestAgain) {
    Load(R"({"objects": [{"name": "Keeper", "keep": true}, {"name": "Room"}]})");
    // Marks the old Room: if it were kept by the reload, it would still be inactive below.
    O("Room")->SetActive(false);
    host::ObjectRef keeper = O("Keeper")->Ref();
    host::ReloadScene();
    H().Steps(1);
    EXPECT_EQ(keeper.get(), O("Keeper"));  // the kept one survives
    EXPECT_TRUE(O("Room")->ActiveSelf());  // the rest is loaded fresh
    int keepers = 0;
    W().ForEachObject([&](host::Object& o) { keepers += o.Name() == "Keeper"; });
    // Keeping an object does not take its entry out of the scene, so loading the scene again adds
    // a second Keeper beside the first. A path lookup still finds the kept one.
    EXPECT_EQ(keepers, 2);  // the reloaded scene brings its own
}

TEST_F(EngineTest, DataFolderWritesAtomicallyAndRefusesNamesOutsideIt) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("ossivane-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    W().dataFolder = dir.string();
    EXPECT_TRUE(host::WriteFileAtomic("save1", "{\"a\":1}"));
    EXPECT_EQ(host::ReadFile("save1").value(), "{\"a\":1}");
    // Makes the write of this one name fail, to show that a failed write returns false, leaves the
    // old content readable and leaves no .tmp file behind.
    W().writeFault = [](const std::string& n) { return n == "save1"; };
    EXPECT_FALSE(host::WriteFileAtomic("save1", "broken"));
    EXPECT_EQ(host::ReadFile("save1").value(), "{\"a\":1}");  // the old file is intact
    EXPECT_FALSE(std::filesystem::exists(dir / "save1.tmp"));
    // A name has to be a plain file name: separators, ".." and the empty name are refused for
    // writing and reading alike.
    for (const char* bad : {"../escape", "a/b", "", ".."}) {
        EXPECT_FALSE(host::WriteFileAtomic(bad, "x")) << bad;
        EXPECT_FALSE(host::ReadFile(bad).has_value()) << bad;
    }
    EXPECT_TRUE(host::DeleteFile("save1"));
    EXPECT_FALSE(host::FileExists("save1"));
    std::filesystem::remove_all(dir);
}

TEST_F(EngineTest, OnlyWebAddressesAreOpened) {
    // The scheme is matched without regard to case, so "HTTP:" passes. The last address has a good
    // scheme but holds a line break, which is enough to refuse it. Each of the three refused ones
    // adds a log line.
    for (const char* url : {"https://example.org/a", "HTTP://example.org", "file:///etc/passwd",
                            "javascript:x", "https://ok.org/\nrm"})
        host::OpenURL(url);
    EXPECT_EQ(H().platform().urls, (std::vector<std::string>{"https://example.org/a", "HTTP://example.org"}));
    EXPECT_EQ(W().LogLines().size(), 3u);
}

}  // namespace

namespace {
struct Texts : host::Component {
    std::vector<std::string> lines;
    OSSIVANE_FIELDS(Texts, lines);
};

TEST_F(EngineTest, FieldValuesCanComeFromAnIncludedFile) {
    registry_.Add<Texts>();
    auto dir = std::filesystem::temp_directory_path() / ("ossivane-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "texts");
    // Each of these temporary streams closes at the end of its statement, so the files are
    // complete before Load opens them. The include path is taken from the folder of scene.json.
    std::ofstream(dir / "texts" / "en.json") << R"(["Hello", "World"])";
    std::ofstream(dir / "scene.json") << R"({"format": 1, "objects": [{"name": "T", "components": [
        {"type": "Texts", "lines": {"$include": "texts/en.json"}}]}]})";
    // "../" leads out of the folder that holds the scene, so the load fails on the path.
    std::ofstream(dir / "escape.json") << R"({"format": 1, "objects": [{"name": "T", "components": [
        {"type": "Texts", "lines": {"$include": "../secret.json"}}]}]})";
    auto r = H().Load((dir / "scene.json").string());
    ASSERT_TRUE(r.ok) << r.problems[0];
    EXPECT_EQ(O("T")->Get<Texts>()->lines, (std::vector<std::string>{"Hello", "World"}));
    auto bad = H().Load((dir / "escape.json").string());
    ASSERT_FALSE(bad.ok);
    EXPECT_NE(bad.problems[0].find("inside the content folder"), std::string::npos);
    std::filesystem::remove_all(dir);
}
}  // namespace

namespace {
struct Numbers : host::Component {
    int count = 0;
    float size = 0;
    OSSIVANE_FIELDS(Numbers, count, size);
};

TEST_F(EngineTest, NumbersOutsideTheirTypeAreProblems) {
    registry_.Add<Numbers>();
    // 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, -3000000000 lies below the
    // smallest int, and 1e300 is beyond the largest float, about 3.4e38. The 3e38 further down is
    // just inside and must load.
    for (const char* bad : {R"("count": 4294967296)", R"("count": -3000000000)", R"("size": 1e300)"}) {
        auto r = H().LoadJson(
            std::string(R"({"objects": [{"name": "N", "components": [{"type": "Numbers", )") + bad + "}]}]}");
        ASSERT_FALSE(r.ok) << bad;
        EXPECT_NE(r.problems[0].find("out of range"), std::string::npos) << r.problems[0];
    }
    EXPECT_TRUE(H().LoadJson(R"({"objects": [{"name": "N", "components": [{"type": "Numbers", "count": -7,
                               "size": 3e38}]}]})")
                    .ok);
}
}  // namespace
