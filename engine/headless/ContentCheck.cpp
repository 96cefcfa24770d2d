/*
 * Gathers the components of a loaded world into one flat list and compares what they hold with
 * their field tables, collecting each mismatch as a line of text. CheckContent builds a Checker
 * for a single Run, which goes through array lengths and numbers component by component, then the
 * images, then the registered content rules. Those rules see the world through Scene, an adapter
 * that passes their findings into the checker's own list, so the result keeps that order. The
 * audio and game components picked out at construction supply the tables that numbers are looked
 * up in. UnusedClasses stands apart and compares the registry with the class names in use.
 */
#include "engine/headless/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/Art.h"
#include "engine/SceneLoader.h"
#include "engine/headless/Format.h"
#include "host/Checks.h"
#include "host/Component.h"
#include "host/Fields.h"
#include "host/Registry.h"

namespace engine {

using host::FieldInfo;
using host::FieldMeaning;
using host::FieldOf;
using host::Json;
using host::TypeOf;
using host::Where;

namespace {

// The singletons whose tables the checks compare against, and the fields they read.
constexpr std::string_view kAudioManager = "AudioManager";
constexpr std::string_view kGameManager = "GameManager";

// A component with the object it sits on, both borrowed from the world. A default Found is the "no
// such component" result, which the bool test detects.
struct Found {
    host::Object* object = nullptr;
    host::Component* component = nullptr;
    explicit operator bool() const { return component != nullptr; }
};

// Keeps references to the world and the options, so both must outlive it; CheckContent needs them
// only for the length of its call.
class Checker {
public:
    Checker(World& world, const ContentCheckOptions& options) : world_(world), options_(options) {
        world_.ForEachObject([&](host::Object& o) {
            for (auto& c : o.Components()) {
                if (c) components_.push_back({&o, c.get()});
            }
        });
        // First searches components_, so these two lookups must come after the list is filled.
        // Either may stay empty, and Missing then reports nothing for the numbers that need it.
        audio_ = First(kAudioManager);
        game_ = First(kGameManager);
    }

    std::vector<std::string> Run() {
        for (const Found& f : components_) {
            CheckArrayLengths(f);
            CheckNumbers(f);
        }
        for (std::string& finding : CheckImages(world_, ContentDir())) Add(std::move(finding));
        // The scene copies the component list when it is built, and its findings go through Add,
        // so they land behind those of the built-in checks.
        Scene scene(*this);
        const host::CheckRegistry& checks = options_.checks ? *options_.checks : host::Checks();
        for (auto& [name, rule] : checks.ContentRules()) rule(scene);
        // Moving the list out leaves the checker without its findings, so Run is meant to be
        // called once per Checker.
        return std::move(findings_);
    }

private:
    // With several components of the type, the first in the world's visiting order wins and the
    // others are not compared against.
    Found First(std::string_view type) const {
        for (const Found& f : components_)
            if (TypeOf(*f.component) == type) return f;
        return {};
    }

    void Add(std::string finding) { findings_.push_back(std::move(finding)); }

    // Compares lengths in two passes: each array against its own minimum, then each sameLength
    // group among its members. With minLength 3 and two entries the finding reads "has 2 entries,
    // but the code uses entries up to 2 (needs 3)".
    void CheckArrayLengths(const Found& f) {
        const host::ComponentInfo* info = f.component->Info();
        if (!info || !info->record) return;
        for (const FieldInfo& field : info->record->fields) {
            // A field without a length function is not an array to this check, and a minimum of 0
            // states no demand.
            if (!field.length || field.minLength == 0) continue;
            std::size_t n = field.length(f.component);
            if (n >= field.minLength) continue;
            Add(Where(*f.object, *f.component, field.name) + "has " + std::to_string(n) + " entr" +
                (n == 1 ? "y" : "ies") + ", but the code uses entries up to " +
                std::to_string(field.minLength - 1) + " (needs " + std::to_string(field.minLength) + ")");
        }
        for (const std::vector<std::string>& group : info->record->sameLength) {
            std::vector<std::pair<std::string, std::size_t>> lengths;
            for (const std::string& name : group) {
                const FieldInfo* field = info->record->FindField(name);
                // A name that has no field, or whose field has no length, is left out of the
                // comparison instead of being reported.
                if (field && field->length) lengths.emplace_back(name, field->length(f.component));
            }
            // For an empty list all_of is true without calling the lambda, so front() is never
            // reached when no name of the group gave a length.
            bool equal = std::all_of(lengths.begin(), lengths.end(),
                                     [&](const auto& l) { return l.second == lengths.front().second; });
            if (equal) continue;
            std::string list;
            // Only the first item carries the word "entry" or "entries". Lengths 1, 2 and 3 of
            // fields a, b and c give "a has 1 entry, b has 2 and c has 3".
            for (std::size_t i = 0; i < lengths.size(); ++i)
                list += (i == 0                    ? ""
                         : i + 1 == lengths.size() ? " and "
                                                   : ", ") +
                        lengths[i].first + " has " + std::to_string(lengths[i].second) +
                        (i > 0                    ? ""
                         : lengths[i].second == 1 ? " entry"
                                                  : " entries");
            Add(Where(*f.object, *f.component) + list +
                ", but they are read together (entry i of one goes with entry i of the others)");
        }
    }

    void CheckNumbers(const Found& f) {
        const host::ComponentInfo* info = f.component->Info();
        if (!info || !info->record) return;
        for (const FieldInfo& field : info->record->fields) {
            if (field.meaning == FieldMeaning::Plain || !field.numbers) continue;
            for (long long n : field.numbers(f.component)) {
                // Zero is skipped only where the field's type treats it as none; elsewhere it is
                // an ordinary index and needs its entry.
                if (n == 0 && field.zeroIsNone) continue;
                std::string problem = Missing(field.meaning, n);
                if (!problem.empty()) Add(Where(*f.object, *f.component, field.name) + problem);
            }
        }
    }

    // What is missing for number n of this meaning; empty when it has its entry (or when the scene
    // has no table to compare with).
    std::string Missing(FieldMeaning meaning, long long n) const {
        if (meaning == FieldMeaning::SoundEffect || meaning == FieldMeaning::Music) {
            if (!audio_) return {};
            const char* table = meaning == FieldMeaning::SoundEffect ? "sfxClip" : "bgmClip";
            const char* what = meaning == FieldMeaning::SoundEffect ? "sound effect " : "music ";
            Json clips = host::ReadField(*audio_.component, table);
            // A table that does not read as an array counts as having no entries, so each number
            // compared with it is reported.
            std::size_t size = clips.is_array() ? clips.size() : 0;
            // Once this range test has passed, n is a valid index for the null test below.
            // Swapping the two would index outside the array.
            if (n < 0 || static_cast<std::size_t>(n) >= size)
                return what + std::to_string(n) + " has no entry (" + audio_.object->Path() + ": " +
                       std::string(kAudioManager) + "." + table + " has " + std::to_string(size) + ")";
            if (clips[static_cast<std::size_t>(n)].is_null())
                return what + std::to_string(n) + " has no clip (" + audio_.object->Path() + ": " +
                       std::string(kAudioManager) + "." + table + "[" + std::to_string(n) + "] is null)";
            return {};
        }
        // Sound effects and music have returned by now and CheckNumbers drops plain fields, so the
        // number left is treated as a display text. It has to exist in each language, not just in
        // one.
        if (!game_) return {};
        Json languages = host::ReadField(*game_.component, "textArr");
        if (!languages.is_array()) return {};
        std::string missing;
        for (std::size_t l = 0; l < languages.size(); ++l) {
            // The conditional yields a temporary whose life the reference extends. Indexing an
            // object that lacks "text" adds a null to the local copy only, and the size then
            // counts as 0.
            const Json& texts = languages[l].is_object() ? languages[l]["text"] : Json();
            std::size_t size = texts.is_array() ? texts.size() : 0;
            if (n >= 0 && static_cast<std::size_t>(n) < size) continue;
            // Languages that are too short are joined into one finding. For text 5, when only
            // language 1 is short with 4 texts, this adds "textArr[1].text has 4".
            missing += (missing.empty() ? "" : ", ") + std::string("textArr[") + std::to_string(l) +
                       "].text has " + std::to_string(size);
        }
        if (missing.empty()) return {};
        return "display text " + std::to_string(n) + " has no entry (" + game_.object->Path() + ": " +
               std::string(kGameManager) + "." + missing + ")";
    }

    // The scene as the registered rules read it; their findings join the checker's.
    class Scene : public host::ContentScene {
    public:
        // Holds a reference to the checker and copies its list, so it must be built after the
        // components are gathered and must not outlive the checker.
        explicit Scene(Checker& c) : c_(c) {
            for (const Found& f : c.components_) entries_.push_back({f.object, f.component});
        }
        const std::vector<Entry>& Components() const override { return entries_; }
        host::Object* FindPath(std::string_view path) const override { return c_.world_.FindPath(path); }
        // An empty result has two meanings, told apart by `problem`: left empty, there is no
        // record or no scene path; filled, the file exists but did not parse. A file that exists
        // but cannot be opened reads as empty text, which also fails to parse.
        std::optional<Json> ReadRecord(const std::string& name, std::string& problem) const override {
            problem.clear();
            if (c_.options_.scenePath.empty()) return std::nullopt;
            std::error_code ec;
            const std::filesystem::path file = Folder() / name;
            if (!std::filesystem::exists(file, ec)) return std::nullopt;
            std::ifstream in(file, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            try {
                return Json::parse(ss.str());
            } catch (const Json::exception& e) {
                problem = std::string("not valid JSON: ") + e.what();
                return std::nullopt;
            }
        }
        std::string RecordPath(const std::string& name) const override { return (Folder() / name).string(); }
        bool UpdateRecords() const override { return c_.options_.updateRecords; }
        // Does nothing unless updating is on and a scene path is known, so a rule may call it
        // without testing either. A failed write becomes a finding, and a path is added to
        // `written` only after success.
        void WriteRecord(const std::string& name, const Json& value) override {
            if (!c_.options_.updateRecords || c_.options_.scenePath.empty()) return;
            std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
            out << FormatJson(value);
            // Buffered output may fail only when it reaches the file, so it is flushed before the
            // stream's state is tested.
            out.flush();
            if (!out)
                c_.Add(RecordPath(name) + ": cannot write the file");
            else if (c_.options_.written)
                c_.options_.written->push_back(RecordPath(name));
        }
        void Add(std::string finding) override { c_.Add(std::move(finding)); }

    private:
        // A scene path that is a bare file name has an empty parent, so its records are then
        // looked up in the working directory.
        std::filesystem::path Folder() const {
            return std::filesystem::path(c_.options_.scenePath).parent_path();
        }
        Checker& c_;
        std::vector<Entry> entries_;
    };

    World& world_;
    const ContentCheckOptions& options_;
    std::vector<Found> components_;
    Found audio_, game_;
    std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> CheckContent(World& world, const ContentCheckOptions& options) {
    return Checker(world, options).Run();
}

// Collects the names in use in a set, so a class on many objects counts once, then keeps the
// registry names not in it. Empty component slots and components without Info add no name.
std::vector<std::string> UnusedClasses(const World& world, const host::Registry& registry) {
    std::set<std::string> used;
    world.ForEachObject([&](host::Object& o) {
        for (auto& c : o.Components())
            if (c && c->Info()) used.insert(c->Info()->name);
    });
    std::vector<std::string> unused;
    for (const host::ComponentInfo& info : registry.All())
        if (!used.count(info.name)) unused.push_back(info.name);
    std::sort(unused.begin(), unused.end());
    return unused;
}

}  // namespace engine
