// Field lines and registration: the table a class's one line builds (keys, order, bases, numbers
// into the game's tables, refinements), the name a class is registered under, and what a second
// class under a taken name does.
#include "host/Fields.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless/ContentCheck.h"
#include "engine_fixture.h"
#include "host/Registry.h"

namespace {

using host::Json;

// Builds field tables from small component classes and checks them at three points: the table
// itself, scenes loaded through it, and the registry that files classes by name. This class and
// the one derived from it share the inherited xs, which shows that a rule set by the derived class
// leaves the base's table alone. The scene tests reach the table through the fixture's registry,
// where a class has to be added before the scene naming it is loaded. Later classes provoke the
// two refusals: a refined field that is not in the line, and a name already taken.
struct Base : host::Component {
    int first = 0;
    std::vector<float> xs;
    OSSIVANE_FIELDS(Base, first, xs);
};

// The OrNone types and the Number types differ in one point the tests check: whether zero means
// "none". Naming Base in the field line puts its fields ahead of these.
struct Derived : Base {
    host::SoundOrNone wrongSound;
    host::SoundNumber everySound;
    host::MusicNumber music;
    host::TextOrNone hint;
    std::vector<host::TextNumber> lines;
    std::vector<float> ys;
    std::string label;
    OSSIVANE_FIELDS_FROM(Derived, Base, wrongSound, everySound, music, hint, lines, ys, label);
    OSSIVANE_OPERATIONS(Say);
    // Holds what the field line cannot express. MinLength applies to the inherited xs but is
    // stored in this class's own table. Twice is overloaded, so each cast picks one version; both
    // are entered under one name and told apart by their number of arguments.
    static void Describe(host::Schema<Derived>& s) {
        s.Refine(&Derived::xs).MinLength(2);
        s.SameLength(&Derived::xs, &Derived::ys);
        s.Op("Twice", static_cast<void (Derived::*)(int)>(&Derived::Twice));
        s.Op("Twice", static_cast<void (Derived::*)(int, int)>(&Derived::Twice));
    }
    void Say(std::string line) { label = std::move(line); }
    void Twice(int a) { first = 2 * a; }
    void Twice(int a, int b) { first = a + b; }
};

std::vector<std::string> Keys(const host::RecordInfo& info) {
    std::vector<std::string> keys;
    for (auto& f : info.fields) keys.push_back(f.name);
    return keys;
}

TEST(FieldLine, KeysAreTheMemberNamesInOrderWithTheBaseFirst) {
    const host::RecordInfo& info = host::InfoOf<Derived>();
    EXPECT_EQ(Keys(info), (std::vector<std::string>{"first", "xs", "wrongSound", "everySound", "music",
                                                    "hint", "lines", "ys", "label"}));
    EXPECT_EQ(Keys(host::InfoOf<Base>()), (std::vector<std::string>{"first", "xs"}));
    EXPECT_EQ(info.FindField("xs")->minLength, 2u);
    EXPECT_EQ(host::InfoOf<Base>().FindField("xs")->minLength, 0u);  // the refinement is the derived class's
    ASSERT_EQ(info.sameLength.size(), 1u);
    EXPECT_EQ(info.sameLength[0], (std::vector<std::string>{"xs", "ys"}));
    EXPECT_NE(info.FindOperation("Say"), nullptr);
    // The second argument is the argument count wanted, and it selects between the two entries
    // named Twice.
    EXPECT_EQ(info.FindOperation("Twice", 2)->arity, 2u);
    EXPECT_EQ(info.FindOperation("Twice", 1)->arity, 1u);
}

TEST(FieldLine, TableNumbersCarryTheirMeaningAndTheirRuleForZero) {
    struct Expected {
        const char* field;
        host::FieldMeaning meaning;
        bool zeroIsNone;
    };
    const host::RecordInfo& info = host::InfoOf<Derived>();
    // The entry for lines shows that a vector takes its meaning from its element type. The two
    // sound fields share a meaning and differ only in the rule for zero.
    for (const Expected& e : {Expected{"first", host::FieldMeaning::Plain, false},
                              Expected{"wrongSound", host::FieldMeaning::SoundEffect, true},
                              Expected{"everySound", host::FieldMeaning::SoundEffect, false},
                              Expected{"music", host::FieldMeaning::Music, false},
                              Expected{"hint", host::FieldMeaning::DisplayText, true},
                              Expected{"lines", host::FieldMeaning::DisplayText, false}}) {
        const host::FieldInfo* f = info.FindField(e.field);
        ASSERT_NE(f, nullptr) << e.field;
        EXPECT_EQ(f->meaning, e.meaning) << e.field;
        EXPECT_EQ(f->zeroIsNone, e.zeroIsNone) << e.field;
    }
}

class FieldLineScene : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The host already holds a pointer to this registry, so a class added after the host was
        // built is still known when a test calls Load.
        registry_.Add<Derived>();
    }
};

TEST_F(FieldLineScene, TableNumbersAreReadAndDumpedAsPlainIntegers) {
    // everySound is 0 and the load still succeeds: a field whose zero is not "none" takes 0 as an
    // ordinary number.
    Load(R"({"objects": [{"name": "D", "components": [{"type": "Derived", "wrongSound": 3, "everySound": 0,
              "music": 2, "lines": [4, 5], "xs": [1, 2], "ys": [3, 4]}]}]})");
    Derived* d = O("D")->Get<Derived>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->wrongSound, 3);
    EXPECT_EQ(d->music + 1, 3);
    ASSERT_EQ(d->lines.size(), 2u);
    EXPECT_EQ(d->lines[1], 5);
    const host::FieldInfo* f = host::InfoOf<Derived>().FindField("lines");
    EXPECT_EQ(f->dump(d), Json::array({4, 5}));
    EXPECT_EQ(f->numbers(d), (std::vector<long long>{4, 5}));
    EXPECT_EQ(host::InfoOf<Derived>().FindField("music")->dump(d), Json(2));

    // A number written as a string is refused, not converted, and the problem names the class and
    // the field.
    auto bad =
        H().LoadJson(R"({"objects": [{"name": "E", "components": [{"type": "Derived", "music": "2"}]}]})");
    ASSERT_FALSE(bad.ok);
    EXPECT_NE(bad.problems[0].find("Derived.music"), std::string::npos) << bad.problems[0];
}

TEST_F(FieldLineScene, TheCheckerReportsArraysReadTogetherWithUnequalLengths) {
    Load(R"({"objects": [{"name": "Even", "components": [{"type": "Derived", "xs": [1, 2], "ys": [3, 4]}]},
                         {"name": "Odd", "components": [{"type": "Derived", "xs": [1, 2, 3], "ys": [4]}]}]})");
    // Even has two entries in each array and adds nothing. Both xs arrays also meet the minimum
    // length of 2, so the unequal lengths 3 and 1 are the only finding.
    EXPECT_EQ(
        engine::CheckContent(W()),
        (std::vector<std::string>{"Odd: Derived: xs has 3 entries and ys has 1, but they are read together "
                                  "(entry i of one goes with entry i of the others)"}));
}

TEST_F(FieldLineScene, UnusedClassesAreTheRegisteredOnesNoComponentHas) {
    Load(R"({"objects": [{"name": "D", "components": [{"type": "Derived"}]},
                         {"name": "R", "active": false, "components": [{"type": "Recorder"}]}]})");
    // Of the three registered classes, Derived and Recorder are used, the latter on an inactive
    // object, which still counts. That leaves Probe.
    EXPECT_EQ(engine::UnusedClasses(W(), registry_), (std::vector<std::string>{"Probe"}));
}

// Here other is a real member that the field line leaves out, so Describe refines a field the
// table does not have.
struct Misnamed : host::Component {
    int kept = 0;
    int other = 0;
    OSSIVANE_FIELDS(Misnamed, kept);
    static void Describe(host::Schema<Misnamed>& s) { s.Refine(&Misnamed::other).MinLength(1); }
};

TEST(FieldLine, RefiningAFieldOutsideTheLineIsRefused) {
    // The table is filled by hand, in two steps and without a registry, so the exception is tied
    // to Describe and not to the field line before it.
    host::RecordInfo info;
    host::Schema<Misnamed> s(info);
    Misnamed::OssivaneFields(s);
    EXPECT_THROW(Misnamed::Describe(s), std::logic_error);
}

}  // namespace

namespace first {
// This class and the next share their short name and differ only in namespace. The registry uses
// the short name, so they collide, while the message tells them apart by the full names.
struct Door : host::Component {
    OSSIVANE_FIELDS(Door);
};
}  // namespace first
namespace second {
struct Door : host::Component {
    OSSIVANE_FIELDS(Door);
};
}  // namespace second

namespace {

TEST(Registration, TheNameComesFromTheClass) {
    host::Registry r;
    r.Add<first::Door>();
    r.Add<Derived>();
    const host::ComponentInfo* door = r.Find("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->type, std::type_index(typeid(first::Door)));
    EXPECT_EQ(r.Find(typeid(Derived))->name, "Derived");
    EXPECT_EQ(host::Components().Find("Derived"), nullptr);  // a test's registry is its own
    r.Add<first::Door>();                                    // the same class again changes nothing
    // Three calls to Add leave two entries, Door and Derived.
    EXPECT_EQ(r.All().size(), 2u);
}

TEST(RegistrationDeathTest, ASecondClassUnderATakenNameStopsTheProgramNamingBoth) {
    // With this style the child process starts the test program afresh and runs up to the death
    // statement, instead of carrying on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    host::Registry r;
    r.Add<first::Door>();
    // The second Add runs in the child process, which must end with code 2 and print both class
    // names to standard error.
    EXPECT_EXIT(r.Add<second::Door>(), testing::ExitedWithCode(2),
                "two component classes are registered as \"Door\": first::Door and second::Door");
}

}  // namespace
