// The game's content rules: items, saved lists, doors and their camera bands.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/Checks.h"
#include "checks/SavedListLock.h"
#include "persistence/CameraBands.h"

namespace game {

namespace {

using host::ContentScene;
using host::Json;
using host::ReadField;
using host::TypeOf;
using host::Where;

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

ContentScene::Entry First(const ContentScene& scene, std::string_view type) {
    for (const auto& e : scene.Components())
        if (TypeOf(*e.component) == type) return e;
    return {};
}

void Walk(host::Object& o, const std::function<void(host::Object&)>& fn) {
    fn(o);
    for (host::Object* child : o.Children())
        if (child) Walk(*child, fn);
}

// An item name handed out by two item sources; an item whose bar image is not in the data
// manager's image list.
void CheckItems(ContentScene& scene) {
    const ContentScene::Entry data = First(scene, kDataManager);
    std::set<std::string> images;
    std::string imageList;
    if (data.component) {
        imageList =
            data.object->Path() + ": " + std::string(kDataManager) + "." + std::string(kItemImageField);
        Json list = ReadField(*data.component, kItemImageField);
        if (list.is_array())
            for (const Json& p : list)
                if (p.is_string()) images.insert(p.get<std::string>());
    }
    std::map<std::string, std::string> sourceOf;  // item name -> path of its first source
    for (const auto& f : scene.Components()) {
        if (!host::FieldOf(*f.component, kItemNameField) || !host::FieldOf(*f.component, kItemImageField))
            continue;
        Json names = ReadField(*f.component, kItemNameField);
        if (!names.is_array() || names.empty() || !names[0].is_string())
            continue;  // the length check says so
        const std::string item = names[0].get<std::string>();
        auto [it, first] = sourceOf.emplace(item, f.object->Path());
        if (!first)
            scene.Add(Where(*f.object, *f.component, kItemNameField) + "item \"" + item +
                      "\" is also handed out by " + it->second);
        if (!data.component) continue;
        Json image = ReadField(*f.component, kItemImageField);
        if (!image.is_string())
            scene.Add(Where(*f.object, *f.component, kItemImageField) + "item \"" + item +
                      "\" has no bar image");
        else if (!images.count(image.get<std::string>())) {
            std::string message = Where(*f.object, *f.component, kItemImageField);
            message += "the bar image ";
            message += image.get<std::string>();
            message += " of item \"";
            message += item;
            message += "\" is not in ";
            message += imageList;
            scene.Add(message);
        }
    }
}

// An object in one of the data manager's saved lists, or under one, carrying a component that
// moves the camera or sets the arrow mode on its first frame: a load that restores it would move
// the player.
void CheckSavedLists(ContentScene& scene) {
    const ContentScene::Entry data = First(scene, kDataManager);
    if (!data.component) return;
    const host::ComponentInfo* info = data.component->Info();
    if (!info || !info->record) return;
    std::set<std::pair<host::Component*, std::string>> reported;
    std::set<const host::Object*> saved;  // every object of every saved list
    for (const host::FieldInfo& field : info->record->fields) {
        if (field.name.rfind(kSavedListPrefix, 0) != 0) continue;
        Json list = field.dump(data.component);
        if (!list.is_array()) continue;
        for (const Json& p : list)
            if (p.is_string())
                if (host::Object* o = scene.FindPath(p.get<std::string>())) saved.insert(o);
    }
    for (const host::FieldInfo& field : info->record->fields) {
        if (field.name.rfind(kSavedListPrefix, 0) != 0) continue;
        Json list = field.dump(data.component);
        if (!list.is_array()) continue;
        const std::string listName = std::string(kDataManager) + "." + field.name;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) continue;
            host::Object* listed = scene.FindPath(list[i].get<std::string>());
            if (!listed) continue;
            const std::string entry = listName + "[" + std::to_string(i) + "]";
            // A load brings an object to life only by switching a saved flag from off to on: a
            // listed object authored active is on before any load, so a load never starts its
            // first frames or those below it. Under a listed object authored inactive, an object
            // comes to life with it unless its own flag is authored off and unsaved.
            if (listed->ActiveSelf()) continue;
            Walk(*listed, [&](host::Object& o) {
                if (&o != listed && !o.ActiveSelf() && !saved.count(&o)) return;
                for (auto& c : o.Components()) {
                    if (!c || !c->Info() || !c->Info()->record) continue;
                    for (auto& [tag, what] : MovingTags()) {
                        if (!c->Info()->record->HasTag(tag)) continue;
                        if (!reported.insert({c.get(), field.name}).second) continue;
                        std::string place =
                            &o == listed ? "it is " + entry : "it is under " + listed->Path() + ", " + entry;
                        scene.Add(Where(o, *c) + std::string(what) + " on its first frame, and " + place +
                                  " (" + data.object->Path() + "), which a load restores");
                    }
                }
            });
        }
    }
}

// A room door whose camera height lies in no room's camera band, or whose music is not the band's.
void CheckDoors(ContentScene& scene) {
    for (const auto& f : scene.Components()) {
        if (TypeOf(*f.component) != kRoomDoor) continue;
        Json y = ReadField(*f.component, "moveY");
        Json music = ReadField(*f.component, "bgmNumber");
        if (!y.is_number()) continue;
        const float height = y.get<float>();
        const CameraBand* band = nullptr;
        for (const CameraBand& b : kCameraBands)
            if (b.low < height && height < b.high) band = &b;
        const std::string at = "camera height " + y.dump();
        if (!band) {
            scene.Add(Where(*f.object, *f.component, "moveY") + at +
                      " lies in no camera band, so a game saved in that room loads nowhere");
            continue;
        }
        if (band->music < 0) {
            scene.Add(Where(*f.object, *f.component, "moveY") + at +
                      " lies in the main hall's band, not a room's");
            continue;
        }
        if (!music.is_number_integer()) continue;
        const int n = music.get<int>();
        if (n != band->music && n != band->alternateMusic)
            scene.Add(Where(*f.object, *f.component, "bgmNumber") + "music " + std::to_string(n) +
                      " is not music " + std::to_string(band->music) + " of the camera band of height " +
                      y.dump() + ", which a load of a game saved in that room plays");
    }
}

}  // namespace

void RegisterContentRules(host::CheckRegistry& checks) {
    checks.AddContentRule("items", CheckItems);
    checks.AddContentRule("saved lists", CheckSavedLists);
    checks.AddContentRule("doors", CheckDoors);
    checks.AddContentRule("saved-list lock", CheckSavedListLock);
}

}  // namespace game
