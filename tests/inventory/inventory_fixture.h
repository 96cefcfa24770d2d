// A small inventory scene: camera, audio manager, game manager, the bar "Strip" with its ten
// normal and ten highlighted slot frames and eleven item images, the two page arrows, the three
// text labels, and whatever objects a test adds. Sound effect N is the clip "sfxN".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "inventory/Inventory.h"
#include "support/SceneBuilder.h"

namespace inventorytest {

using Json = nlohmann::ordered_json;

// The number in the path is the slot index from 0 to 9. SlotFrame builds the same child names
// under "Strip", so a change to the naming has to be made in both places or the lookups by path
// find nothing.
inline std::string Normal(int k) {
    return "Strip/Frame " + std::to_string(k);
}
inline std::string Chosen(int k) {
    return "Strip/Chosen " + std::to_string(k);
}
inline std::string Image(int j) {
    return "Strip/Image " + std::to_string(j);
}

using support::Rect;

// Builds one frame of slot k, normal or highlighted. Both kinds take their place from the same
// SlotPosition(k) and so lie on top of each other; the normal one starts active and the
// highlighted one inactive, which is the state of a bar with nothing selected. Each frame carries
// the paths of all twenty frames, with list index i standing for slot i.
inline Json SlotFrame(int k, bool choise) {
    const host::Vec2 p = game::Inventory::SlotPosition(k);
    Json normals = Json::array(), chosen = Json::array();
    for (int i = 0; i < 10; ++i) {
        normals.push_back(Normal(i));
        chosen.push_back(Chosen(i));
    }
    return Json{{"name", (choise ? "Chosen " : "Frame ") + std::to_string(k)},
                {"active", !choise},
                {"position", {p.x, p.y, 0}},
                {"collider", Rect(200, 200)},
                {"components",
                 {{{"type", "InventoryScript"},
                   {"choise", choise},
                   {"number", k},
                   {"inventorys", normals},
                   {"inventorys_choise", chosen}}}}};
}

inline Json BaseScene(const Json& extraObjects) {
    Json strip = {{"name", "Strip"}, {"position", {17, 0, 600}}, {"children", Json::array()}};
    for (int k = 0; k < 10; ++k) strip["children"].push_back(SlotFrame(k, false));
    for (int k = 0; k < 10; ++k) strip["children"].push_back(SlotFrame(k, true));
    // There is one image more than there are slots, so a test can fill all ten slots and still
    // offer an eleventh item with an image of its own. The images start inactive at slot 0's
    // place; an item put in another slot has its image moved, for example to (0, -200, -1) for
    // slot 2.
    for (int j = 0; j < 11; ++j)
        strip["children"].push_back(
            {{"name", "Image " + std::to_string(j)}, {"active", false}, {"position", {0, 1260, -1}}});

    Json normals = Json::array(), chosen = Json::array();
    for (int i = 0; i < 10; ++i) {
        normals.push_back(Normal(i));
        chosen.push_back(Chosen(i));
    }
    // The order inside textArr matters: entry 1 is the line expected when a full bar refuses an
    // item, and entry 2 is the one that tests choose with falseTextNumber 2. The second block
    // holds the same lines in Korean, at the same indexes.
    Json manager = {{"name", "Manager"},
                    {"components",
                     {{{"type", "GameManager"},
                       {"inventorys", normals},
                       {"inventorys_choise", chosen},
                       {"inventoryMove", "Strip"},
                       {"inventoryArrows", {"Arrow Next", "Arrow Back"}},
                       {"text", "Text"},
                       {"itemText", "Item Text"},
                       {"middleText", "Middle Text"},
                       {"textArr",
                        {{{"text", {"", "The inventory is full", "Not with that"}}},
                         {{"text", {"", "가방이 가득 찼다", "그것으로는 안 된다"}}}}},
                       {"screenArrow", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}}}}};

    // The two arrows name each other and carry opposite moveX values, so the offsets cancel: 17 -
    // 930 = -913, and -913 + 930 = 17. The distance equals the local x of slot 5, the first slot
    // of the second page.
    Json objects = Json::array({
        {{"name", "Camera"}, {"position", {0, 0, -1000}}, {"camera", {{"main", true}}}},
        {{"name", "Audio"}, {"components", {{{"type", "AudioManager"}}}}},
        manager,
        {{"name", "Text"}, {"text", {{"text", ""}}}},
        {{"name", "Item Text"}, {"text", {{"text", ""}}}},
        {{"name", "Middle Text"}, {"text", {{"text", ""}}}},
        strip,
        {{"name", "Arrow Next"},
         {"active", false},
         {"position", {1700, -900, 0}},
         {"collider", Rect(200, 200)},
         {"components",
          {{{"type", "InventoryMove"},
            {"arrow", "Arrow Back"},
            {"inventory", "Strip"},
            {"moveX", -930},
            {"moveTime", 0.3}}}}},
        {{"name", "Arrow Back"},
         {"active", false},
         {"position", {1700, -600, 0}},
         {"collider", Rect(200, 200)},
         {"components",
          {{{"type", "InventoryMove"},
            {"arrow", "Arrow Next"},
            {"inventory", "Strip"},
            {"moveX", 930},
            {"moveTime", 0.3}}}}},
    });
    // Extra objects come after the fixed ones as further roots. The argument has to be a JSON
    // array of objects, which is why tests wrap even a single Room in Json::array.
    for (const Json& o : extraObjects) objects.push_back(o);
    return Json{{"objects", objects}};
}

// An item lying in the scene: "Room/<name>" at (x, -300), image `image` in the bar.
inline Json ItemObject(const std::string& name, float x, int image, Json fields = Json::object(),
                       const std::string& type = "GetItem") {
    // The two names are indexed by language number, 0 for the plain one and 1 for the "(ko)" one.
    // Entries in `fields` are written last, so they add to the component or replace a default of
    // the same key.
    Json component = {{"type", type}, {"itemName", {name, name + " (ko)"}}, {"itemImage", Image(image)}};
    for (auto it = fields.begin(); it != fields.end(); ++it) component[it.key()] = it.value();
    return Json{{"name", name},
                {"position", {x, -300, 0}},
                {"collider", Rect(120, 120)},
                {"components", {component}}};
}

// Groups the children under one root, which gives them paths such as "Room/Key". Pushing them one
// at a time keeps the result an array, whatever their number.
inline Json Room(const std::vector<Json>& children) {
    Json list = Json::array();
    for (const Json& c : children) list.push_back(c);
    return Json{{"name", "Room"}, {"children", list}};
}

class InventoryTest : public ::testing::Test {
protected:
    // Builds a fresh host and scene; the other helpers need it to have run first. A failed ASSERT
    // in here leaves only this function, so the calling test goes on to its next line.
    void Load(const Json& extraObjects = Json::array()) {
        host_.reset();  // the singletons of an earlier scene go first
        host_ = std::make_unique<engine::HeadlessHost>();
        host_->world().echoLog = false;
        auto r = host_->LoadJson(BaseScene(extraObjects).dump());
        ASSERT_TRUE(r.ok) << (r.problems.empty() ? std::string("?") : r.problems.front());
        ASSERT_NE(game::AudioManager::instance, nullptr);
        auto& clips = game::AudioManager::instance->sfxClip;
        // The clip list is replaced before the first frame runs. Index n holds "sfxn", and Sounds
        // reads n back from that id, so the prefix must stay three characters long. Sound numbers
        // from 0 to 39 have a clip.
        clips.clear();
        for (int n = 0; n < 40; ++n) clips.push_back(host::AudioClip{"sfx" + std::to_string(n), 100});
        host_->Steps(1);  // the game manager's first frame makes the inventory
    }

    engine::HeadlessHost& H() { return *host_; }
    engine::World& W() { return host_->world(); }
    // Finds inactive objects as well, which the checks on hidden images and arrows rely on. An
    // unknown path records a failure and still returns null, so callers that dereference the
    // result need a path that exists.
    host::Object* O(const std::string& path) {
        host::Object* o = W().FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    game::GameManager& GM() { return *game::GameManager::instance; }
    game::Inventory& Inv() { return GM().inventory; }
    // Success here does not mean that a component reacted: a target that belongs to another view
    // is clicked through this helper and is then expected to do nothing.
    void Click(const std::string& path) { ASSERT_TRUE(H().Click(path)) << path; }
    float BarX() { return O("Strip")->LocalPosition().x; }
    host::Vec3 BarPosition() { return O("Strip")->LocalPosition(); }
    std::string MessageLine() { return O("Text")->GetText()->text; }
    std::string ItemLine() { return O("Item Text")->GetText()->text; }

    // Puts an item into `slot` as a pick-up would, with image `image`.
    void Give(int slot, const std::string& name, int image) {
        Inv().Put(slot, {name, name + " (ko)"}, O(Image(image)));
    }

    // Sound effects started since the last call, in the order they started.
    std::vector<int> Sounds() {
        // Reads the number from the clip id, so "sfx12" gives 12, and then destroys the sound
        // objects it counted. That is why a second call reports only newer sounds, and why a test
        // calls it after each action it wants to judge separately.
        std::vector<std::pair<double, int>> found;
        std::vector<host::Object*> played;
        W().ForEachObject([&](host::Object& o) {
            if (o.Name() != "SFXSound" || o.Destroyed() || !o.GetAudio()) return;
            found.push_back({o.GetAudio()->startTime, std::stoi(o.GetAudio()->clip.id.substr(3))});
            played.push_back(&o);
        });
        // Destruction waits until the walk over the world is finished, so the set of objects does
        // not change while it is being visited.
        for (host::Object* o : played) W().DestroyNow(o);
        // Sounds that started at the same time keep the order in which the world listed them.
        std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<int> numbers;
        for (auto& f : found) numbers.push_back(f.second);
        return numbers;
    }

    // Shows the second page with the arrow, as a player does.
    void ShowSecondPage() {
        // The arrow starts inactive and is switched on before the click. The wait of 0.5 s
        // outlasts the arrow's moveTime of 0.3 s, so the bar is at rest on return.
        O("Arrow Next")->SetActive(true);
        Click("Arrow Next");
        H().Wait(0.5f);
    }

    bool Active(const std::string& path) { return O(path)->ActiveSelf(); }
    bool LogHas(const std::string& line) {
        // Compares whole lines; a line that merely contains the text does not count.
        for (const std::string& l : W().LogLines())
            if (l == line) return true;
        return false;
    }

    std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace inventorytest
