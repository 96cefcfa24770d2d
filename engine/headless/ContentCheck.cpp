#include "engine/headless/ContentCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "engine/Art.h"
#include "engine/SceneLoader.h"
#include "host/Component.h"
#include "host/Fields.h"
#include "host/Registry.h"
#include "persistence/CameraBands.h"

namespace engine {

using host::FieldInfo;
using host::FieldMeaning;
using host::Json;

namespace {

// The singletons whose tables the checks compare against, and the fields they read.
constexpr std::string_view kAudioManager = "AudioManager";
constexpr std::string_view kGameManager = "GameManager";
constexpr std::string_view kDataManager = "DataManager";
constexpr std::string_view kRoomDoor = "RoomDoor";
constexpr std::string_view kSavedListPrefix = "onOffObjects";
// An item source is a component whose table has both of these: the item's names per language
// (entry 0 is the item name) and its image in the inventory bar.
constexpr std::string_view kItemNameField = "itemName";
constexpr std::string_view kItemImageField = "itemImage";

// The first-frame facts that make an object unfit for a saved list, and what they do.
const std::vector<std::pair<std::string_view, std::string_view>>& MovingTags() {
    static const std::vector<std::pair<std::string_view, std::string_view>> tags{
        {"moves-camera", "moves the camera"},
        {"sets-arrow-mode", "sets the arrow mode"},
    };
    return tags;
}

std::string TypeOf(const host::Component& c) {
    return c.Info() ? c.Info()->name : std::string(c.TypeName());
}

const FieldInfo* FieldOf(const host::Component& c, std::string_view field) {
    const host::ComponentInfo* info = c.Info();
    return info && info->record ? info->record->FindField(field) : nullptr;
}

// The field's value as JSON; null when the class has no such field.
Json Read(const host::Component& c, std::string_view field) {
    const FieldInfo* f = FieldOf(c, field);
    return f ? f->dump(&c) : Json();
}

std::string Where(host::Object& o, const host::Component& c, std::string_view field = {}) {
    std::string s = o.Path() + ": " + TypeOf(c);
    if (!field.empty()) s += "." + std::string(field);
    return s + ": ";
}

struct Found {
    host::Object* object = nullptr;
    host::Component* component = nullptr;
    explicit operator bool() const { return component != nullptr; }
};

class Checker {
public:
    explicit Checker(World& world) : world_(world) {
        world_.ForEachObject([&](host::Object& o) {
            for (auto& c : o.Components()) {
                if (c) components_.push_back({&o, c.get()});
            }
        });
        audio_ = First(kAudioManager);
        game_ = First(kGameManager);
        data_ = First(kDataManager);
    }

    std::vector<std::string> Run() {
        for (const Found& f : components_) {
            CheckArrayLengths(f);
            CheckNumbers(f);
        }
        CheckItems();
        CheckSavedLists();
        CheckDoors();
        for (std::string& finding : CheckImages(world_, ContentDir())) Add(std::move(finding));
        return std::move(findings_);
    }

private:
    Found First(std::string_view type) const {
        for (const Found& f : components_)
            if (TypeOf(*f.component) == type) return f;
        return {};
    }

    void Add(std::string finding) { findings_.push_back(std::move(finding)); }

    void CheckArrayLengths(const Found& f) {
        const host::ComponentInfo* info = f.component->Info();
        if (!info || !info->record) return;
        for (const FieldInfo& field : info->record->fields) {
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
                if (field && field->length) lengths.emplace_back(name, field->length(f.component));
            }
            bool equal = std::all_of(lengths.begin(), lengths.end(),
                                     [&](const auto& l) { return l.second == lengths.front().second; });
            if (equal) continue;
            std::string list;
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
            Json clips = Read(*audio_.component, table);
            std::size_t size = clips.is_array() ? clips.size() : 0;
            if (n < 0 || static_cast<std::size_t>(n) >= size)
                return what + std::to_string(n) + " has no entry (" + audio_.object->Path() + ": " +
                       std::string(kAudioManager) + "." + table + " has " + std::to_string(size) + ")";
            if (clips[static_cast<std::size_t>(n)].is_null())
                return what + std::to_string(n) + " has no clip (" + audio_.object->Path() + ": " +
                       std::string(kAudioManager) + "." + table + "[" + std::to_string(n) + "] is null)";
            return {};
        }
        if (!game_) return {};
        Json languages = Read(*game_.component, "textArr");
        if (!languages.is_array()) return {};
        std::string missing;
        for (std::size_t l = 0; l < languages.size(); ++l) {
            const Json& texts = languages[l].is_object() ? languages[l]["text"] : Json();
            std::size_t size = texts.is_array() ? texts.size() : 0;
            if (n >= 0 && static_cast<std::size_t>(n) < size) continue;
            missing += (missing.empty() ? "" : ", ") + std::string("textArr[") + std::to_string(l) +
                       "].text has " + std::to_string(size);
        }
        if (missing.empty()) return {};
        return "display text " + std::to_string(n) + " has no entry (" + game_.object->Path() + ": " +
               std::string(kGameManager) + "." + missing + ")";
    }

    void CheckItems() {
        std::set<std::string> images;
        std::string imageList;
        if (data_) {
            imageList =
                data_.object->Path() + ": " + std::string(kDataManager) + "." + std::string(kItemImageField);
            Json list = Read(*data_.component, kItemImageField);
            if (list.is_array())
                for (const Json& p : list)
                    if (p.is_string()) images.insert(p.get<std::string>());
        }
        std::map<std::string, std::string> sourceOf;  // item name -> path of its first source
        for (const Found& f : components_) {
            if (!FieldOf(*f.component, kItemNameField) || !FieldOf(*f.component, kItemImageField)) continue;
            Json names = Read(*f.component, kItemNameField);
            if (!names.is_array() || names.empty() || !names[0].is_string())
                continue;  // the length check says so
            const std::string item = names[0].get<std::string>();
            auto [it, first] = sourceOf.emplace(item, f.object->Path());
            if (!first)
                Add(Where(*f.object, *f.component, kItemNameField) + "item \"" + item +
                    "\" is also handed out by " + it->second);
            if (!data_) continue;
            Json image = Read(*f.component, kItemImageField);
            if (!image.is_string())
                Add(Where(*f.object, *f.component, kItemImageField) + "item \"" + item +
                    "\" has no bar image");
            else if (!images.count(image.get<std::string>())) {
                std::string what = Where(*f.object, *f.component, kItemImageField);
                what += "the bar image " + image.get<std::string>() + " of item \"" + item + "\" is not in ";
                what += imageList;
                Add(what);
            }
        }
    }

    void CheckSavedLists() {
        if (!data_) return;
        const host::ComponentInfo* info = data_.component->Info();
        if (!info || !info->record) return;
        std::set<std::pair<host::Component*, std::string>> reported;
        std::set<const host::Object*> saved;  // every object of every saved list
        for (const FieldInfo& field : info->record->fields) {
            if (field.name.rfind(kSavedListPrefix, 0) != 0) continue;
            Json list = field.dump(data_.component);
            if (!list.is_array()) continue;
            for (const Json& p : list)
                if (p.is_string())
                    if (host::Object* o = world_.FindPath(p.get<std::string>())) saved.insert(o);
        }
        for (const FieldInfo& field : info->record->fields) {
            if (field.name.rfind(kSavedListPrefix, 0) != 0) continue;
            Json list = field.dump(data_.component);
            if (!list.is_array()) continue;
            const std::string listName = std::string(kDataManager) + "." + field.name;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!list[i].is_string()) continue;
                host::Object* listed = world_.FindPath(list[i].get<std::string>());
                if (!listed) continue;
                const std::string entry = listName + "[" + std::to_string(i) + "]";
                // A load brings an object to life only by switching a saved flag from off to on:
                // a listed object authored active is on before any load, so a load never starts
                // its first frames or those below it. Under a listed object authored inactive, an
                // object comes to life with it unless its own flag is authored off and unsaved.
                if (listed->ActiveSelf()) continue;
                Walk(*listed, [&](host::Object& o) {
                    if (&o != listed && !o.ActiveSelf() && !saved.count(&o)) return;
                    for (auto& c : o.Components()) {
                        if (!c || !c->Info() || !c->Info()->record) continue;
                        for (auto& [tag, what] : MovingTags()) {
                            if (!c->Info()->record->HasTag(tag)) continue;
                            if (!reported.insert({c.get(), field.name}).second) continue;
                            std::string place = &o == listed ? "it is " + entry
                                                             : "it is under " + listed->Path() + ", " + entry;
                            Add(Where(o, *c) + std::string(what) + " on its first frame, and " + place +
                                " (" + data_.object->Path() + "), which a load restores");
                        }
                    }
                });
            }
        }
    }

    void CheckDoors() {
        for (const Found& f : components_) {
            if (TypeOf(*f.component) != kRoomDoor) continue;
            Json y = Read(*f.component, "moveY");
            Json music = Read(*f.component, "bgmNumber");
            if (!y.is_number()) continue;
            const float height = y.get<float>();
            const game::CameraBand* band = nullptr;
            for (const game::CameraBand& b : game::kCameraBands)
                if (b.low < height && height < b.high) band = &b;
            const std::string at = "camera height " + y.dump();
            if (!band) {
                Add(Where(*f.object, *f.component, "moveY") + at +
                    " lies in no camera band, so a game saved in that room loads nowhere");
                continue;
            }
            if (band->music < 0) {
                Add(Where(*f.object, *f.component, "moveY") + at +
                    " lies in the main hall's band, not a room's");
                continue;
            }
            if (!music.is_number_integer()) continue;
            const int n = music.get<int>();
            if (n != band->music && n != band->alternateMusic)
                Add(Where(*f.object, *f.component, "bgmNumber") + "music " + std::to_string(n) +
                    " is not music " + std::to_string(band->music) + " of the camera band of height " +
                    y.dump() + ", which a load of a game saved in that room plays");
        }
    }

    static void Walk(host::Object& o, const std::function<void(host::Object&)>& fn) {
        fn(o);
        for (host::Object* child : o.Children())
            if (child) Walk(*child, fn);
    }

    World& world_;
    std::vector<Found> components_;
    Found audio_, game_, data_;
    std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> CheckContent(World& world) {
    return Checker(world).Run();
}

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
