// The standard game frame of the tests: what behaviours, puzzles and rooms call. A main camera, the
// game manager (six screen arrows, the fade cover, the message line, the item line, the two
// flashes, the player's own bubble), the audio manager with a table of long sound clips, and the
// test's own objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "host/Registry.h"

namespace support {

// Sound clips "sfx0" ... "sfx39": each lasts `kClipLength` seconds, so a played sound's object
// stays in the scene long enough to be counted.
constexpr float kClipLength = 100.0f;

// The frame's scene with `objects` (a comma-separated list of scene objects, JSON) after it.
// `managerFields` (JSON members, without braces) are added to the game manager's last, so they
// win over the frame's own.
inline std::string Frame(const std::string& objects, const std::string& managerFields = {}) {
    auto arrow = [](const char* name, int x) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
               R"(, -20000, 0], "sprite": {"shape": "rect"}, "collider": {"rect": [100, 100]}})";
    };
    std::string s = R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -1000], "camera": {"main": true}},
      {"name": "Managers", "components": [
        {"type": "GameManager", "fade": "Fade", "text": "Message", "itemText": "ItemName",
         "gameClearFade": "ClearFlash", "gameClearFade_Dark": "DarkFlash",
         "selfBubble": "SelfBubble",
         "textArr": [{"text": ["zero", "one", "two\\nlines"]}],
         "screenArrow": ["Arrows/Top", "Arrows/Bottom", "Arrows/Left", "Arrows/Right",
                         "Arrows/ScrollLeft", "Arrows/ScrollRight"])" +
                    (managerFields.empty() ? std::string() : ", " + managerFields) + R"(},
        {"type": "AudioManager"}]},
      {"name": "Fade", "active": false, "position": [0, 0, -900], "sprite": {"shape": "rect", "size": [3840, 2160]},
       "collider": {"rect": [3840, 2160]}},
      {"name": "ClearFlash", "active": false, "position": [0, 0, -900], "sprite": {"shape": "rect"}},
      {"name": "DarkFlash", "active": false, "position": [0, 0, -900], "sprite": {"shape": "rect"}},
      {"name": "SelfBubble", "active": false, "position": [30000, 0, 0], "sprite": {"shape": "rect"}},
      {"name": "Message", "position": [30000, 0, 0], "text": {"text": ""}},
      {"name": "ItemName", "position": [30000, 0, 0], "text": {"text": ""}},
      {"name": "Arrows", "children": [)" +
                    arrow("Top", -20000) + "," + arrow("Bottom", -19000) + "," + arrow("Left", -18000) + "," +
                    arrow("Right", -17000) + "," + arrow("ScrollLeft", -16000) + "," +
                    arrow("ScrollRight", -15000) + "]}";
    if (!objects.empty()) s += ",\n" + objects;
    s += "]}";
    return s;
}

class GameScene {
public:
    // `registry`: the classes the scene may name (null: the process's, with the game's classes).
    explicit GameScene(const host::Registry* registry = nullptr) : host(std::string(), registry) {}

    engine::HeadlessHost host;

    // Loads the frame with `objects` (see Frame) and gives the audio manager its clips. No frame
    // has run yet.
    bool Load(const std::string& objects, const std::string& managerFields = {}) {
        host.world().echoLog = false;
        auto r = host.LoadJson(Frame(objects, managerFields));
        if (!r.ok) {
            for (auto& p : r.problems) ADD_FAILURE() << p;
            return false;
        }
        if (auto* audio = game::AudioManager::instance) {
            audio->sfxClip.clear();
            for (int i = 0; i < 40; ++i) audio->sfxClip.push_back({"sfx" + std::to_string(i), kClipLength});
            audio->bgmClip = {{"bgm0", kClipLength}, {"bgm1", kClipLength}, {"bgm2", kClipLength}};
        }
        return true;
    }

    host::Object* At(const std::string& path) {
        host::Object* o = host.world().FindPath(path);
        EXPECT_NE(o, nullptr) << "no object " << path;
        return o;
    }
    game::GameManager& Manager() { return *game::GameManager::instance; }

    // How many times sound effect `number` has started (its clip objects still in the scene).
    int SoundCount(int number) {
        const std::string id = "sfx" + std::to_string(number);
        int n = 0;
        host.world().ForEachObject([&](host::Object& o) {
            if (o.Name() == "SFXSound" && o.GetAudio() && o.GetAudio()->clip.id == id) ++n;
        });
        return n;
    }
    bool MusicPlaying(int number) {
        const std::string id = "bgm" + std::to_string(number);
        bool found = false;
        host.world().ForEachObject([&](host::Object& o) {
            if (o.Name() == "BGMSound" && o.GetAudio() && o.GetAudio()->clip.id == id) found = true;
        });
        return found;
    }

    // Log lines written since `from` (an index into the whole log).
    std::vector<std::string> LogSince(std::size_t from) {
        const auto& all = host.world().LogLines();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    std::size_t LogSize() { return host.world().LogLines().size(); }

    // Whether the arrow at index `i` of the game manager's screenArrow list is shown.
    bool ArrowShown(int i) {
        host::Object* a = Manager().screenArrow[static_cast<std::size_t>(i)].get();
        return a && a->Tint().a == 1.0f && a->ColliderEnabled();
    }

    // Selects `item` as if its slot `slot` had been clicked in the bar.
    void Select(const std::string& item, int slot = 0) {
        auto& inv = Manager().inventory;
        inv.haveItem[static_cast<std::size_t>(slot)] = item;
        inv.inventorySelectInt = slot;
        inv.inventorySelectString = item;
    }
};

}  // namespace support
