// A small game scene for the navigation tests: a game manager with its six screen arrows and fade
// cover (children of the main camera, so they travel with it), the room backgrounds, an audio
// manager whose sounds can be read back, and the bottom arrow's five arrays of room objects.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "navigation/CameraComponents.h"
#include "navigation/ScreenArrowScroll.h"
#include "navigation/ScreenArrow_Bottom.h"
#include "navigation/ScreenArrow_Side.h"

namespace navtest {

// One row describes both sides of a reference: SceneJson uses it to write the bottom arrow's field
// and to create the objects that field points to, so the two can't drift apart.
struct RoomArray {
    const char* room;   // object folder under "Rooms/"
    const char* field;  // the bottom arrow's field
    int length;
};
inline const RoomArray kRoomArrays[] = {{"MainHall", "mainHallObjects", 16},
                                        {"Alchemist", "alchemistRoomObjects", 25},
                                        {"Astronomer", "astronomerRoomObjects", 23},
                                        {"Biologist", "biologistRoomObjects", 25},
                                        {"Last", "lastRoomObjects", 37}};
// The position in this list is the first number in a background's name: "BG/2-1" is the second
// entry of backGround_BiologistRoom. The main hall's background stands apart as "BG/MainHall".
inline const char* kBackgroundArrays[] = {"backGround_AlchemistRoom", "backGround_AstronomerRoom",
                                          "backGround_BiologistRoom", "backGround_LastRoom"};
// The index here is the arrow number used throughout the tests. It also sets the order of the
// manager's screenArrow list and picks the position and component in SceneJson, so reordering the
// names means changing those too.
inline const char* kArrowNames[] = {"Top", "Bottom", "Left", "Right", "ScrollLeft", "ScrollRight"};

// The string options are pasted into the scene text as they are, without escaping, so they must be
// valid JSON fragments.
struct SceneOptions {
    // Components of the two scroll arrows and their fields (JSON members, without braces).
    std::string scrollLeft = R"("type": "ScreenArrowScroll_Left", "moveObject": "Shadow",
                                "moveSpeed": -1200, "minX": 0, "maxX": 7680)";
    std::string scrollRight = R"("type": "ScreenArrowScroll_Right", "moveObject": "Shadow",
                                 "moveSpeed": 1200, "minX": 0, "maxX": 7680)";
    float smoothMove = 200;
    std::string longFadePlace =
        R"(["Alchemist Room Password", "Alchemist Room Password", "Listed Elsewhere"])";
    std::string extraObjects;  // more root objects, each followed by a comma
};

// Builds the scene by joining text. The extra objects go first, where their trailing commas are
// followed by the GM object, so an empty string also gives a valid list.
inline std::string SceneJson(const SceneOptions& opt) {
    std::string s = R"({"objects": [)";
    s += opt.extraObjects;
    s += R"({"name": "GM", "components": [{"type": "GameManager", "fade": "Camera/Fade",
        "textArr": [{"text": ["zero"]}], "backGround_MainHall": "BG/MainHall", "screenArrow": [)";
    for (int i = 0; i < 6; ++i) s += std::string(i ? ", " : "") + "\"Camera/" + kArrowNames[i] + "\"";
    s += "]";
    // Four rooms with five backgrounds each; the loops that create the "BG" children below must
    // use the same bounds, or these paths would name objects that don't exist.
    for (int r = 0; r < 4; ++r) {
        s += std::string(", \"") + kBackgroundArrays[r] + "\": [";
        for (int k = 0; k < 5; ++k)
            s += (k ? ", \"BG/" : "\"BG/") + std::to_string(r) + "-" + std::to_string(k) + "\"";
        s += "]";
    }
    s += R"(}]},
      {"name": "Audio", "components": [{"type": "AudioManager"}]},
      {"name": "Shadow"},
      {"name": "Camera", "position": [0, 0, -100], "camera": {"main": true}, "children": [
        {"name": "Fade", "active": false, "position": [0, 0, 10], "sprite": {"tint": [1, 1, 1, 0]},
         "collider": {"rect": [3840, 2160]}},)";
    // Arrows: hidden at start, 300 units square, spread over the screen.
    const int xs[] = {0, 0, -1600, 1600, -1600, 1600};
    const int ys[] = {900, -900, 0, 0, -600, -600};
    // Colliders reach 150 units from their centre. Left and ScrollLeft share x -1600 but lie 600
    // apart in y, so a press at one centre can't land on the other.
    for (int i = 0; i < 6; ++i) {
        s +=
            std::string(R"({"name": ")") + kArrowNames[i] + R"(", "position": [)" + std::to_string(xs[i]) +
            ", " + std::to_string(ys[i]) +
            R"(, 20], "sprite": {"tint": [1, 1, 1, 0]}, "collider": {"rect": [300, 300], "enabled": false}, "components": [{)";
        if (i == 0) s += R"("type": "ScreenArrow_Top", "longFadePlace": ["Top Long"])";
        if (i == 1) {
            s += R"("type": "ScreenArrow_Bottom", "longFadePlace": )" + opt.longFadePlace;
            for (const RoomArray& a : kRoomArrays) {
                s += std::string(", \"") + a.field + "\": [";
                for (int k = 0; k < a.length; ++k)
                    s += std::string(k ? ", " : "") + "\"Rooms/" + a.room + "/" + std::to_string(k) + "\"";
                s += "]";
            }
        }
        // The side arrows refer to each other, through "RightArrow" here and "leftArrow" below;
        // note the different capitals.
        if (i == 2)
            s += R"("type": "ScreenArrow_Left", "RightArrow": "Camera/Right", "smoothMove": )" +
                 std::to_string(opt.smoothMove);
        if (i == 3)
            s += R"("type": "ScreenArrow_Right", "leftArrow": "Camera/Left", "smoothMove": )" +
                 std::to_string(opt.smoothMove);
        if (i == 4) s += opt.scrollLeft;
        if (i == 5) s += opt.scrollRight;
        s += i < 5 ? "}]}," : "}]}";
    }
    s += R"(]}, {"name": "BG", "children": [{"name": "MainHall", "sprite": {}})";
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k)
            s += R"(, {"name": ")" + std::to_string(r) + "-" + std::to_string(k) + R"(", "sprite": {}})";
    // The 126 room objects have colliders too. At y -90000 they lie far from the walls the tests
    // visit, so they don't catch clicks meant for something else.
    s += R"(]}, {"name": "Rooms", "position": [0, -90000, 0], "children": [)";
    bool firstRoom = true;
    for (const RoomArray& a : kRoomArrays) {
        s += std::string(firstRoom ? "" : ", ") + R"({"name": ")" + a.room + R"(", "children": [)";
        firstRoom = false;
        for (int k = 0; k < a.length; ++k)
            s += std::string(k ? ", " : "") + R"({"name": ")" + std::to_string(k) +
                 R"(", "sprite": {}, "collider": {"rect": [10, 10]}})";
        s += "]}";
    }
    s += "]}]}";
    return s;
}

// The host is a member, so each test instance starts with a world of its own.
class NavigationTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves just this function. When it was called from SetUp, GoogleTest then
    // skips the test body.
    void Load(const SceneOptions& opt = {}) {
        auto r = host.LoadJson(SceneJson(opt));
        ASSERT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        host.world().echoLog = false;
        gm = game::GameManager::instance;
        am = game::AudioManager::instance;
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(am, nullptr);
        // Clip ids repeat the index, so a sound read back as "bgm3" shows that music number 3 was
        // asked for.
        for (int i = 0; i < 60; ++i) am->sfxClip.push_back(host::AudioClip{"sfx" + std::to_string(i), 30.0f});
        for (int i = 0; i < 10; ++i) am->bgmClip.push_back(host::AudioClip{"bgm" + std::to_string(i), 30.0f});
        host.Steps(1);  // first frames
    }
    // Derived fixtures that need another scene override this and call Load with their own options.
    void SetUp() override { Load(); }

    host::Object* O(const std::string& path) { return host.world().FindPath(path); }
    host::Object* Arrow(int i) { return O(std::string("Camera/") + kArrowNames[i]); }
    host::Object* Camera() { return O("Camera"); }
    // Keeps z at -100, the camera's authored depth, which the position checks compare against.
    void CameraAt(float x, float y = 0) { Camera()->SetLocalPosition({x, y, -100}); }
    float CameraX() { return Camera()->LocalPosition().x; }
    void Frames(int n) { host.Steps(n); }
    void Seconds(float s) { host.Wait(s); }
    // The match is exact: opaque white with the collider on. An arrow at alpha 0.99 is neither
    // shown nor hidden.
    bool Shown(int arrow) {
        return Arrow(arrow)->Tint() == host::Color{1, 1, 1, 1} && Arrow(arrow)->ColliderEnabled();
    }
    bool Hidden(int arrow) {
        return Arrow(arrow)->Tint() == host::Color{1, 1, 1, 0} && !Arrow(arrow)->ColliderEnabled();
    }
    // Which arrows are shown, as a set of indices; every arrow must be either shown or hidden.
    std::set<int> ShownArrows() {
        // A half-shown arrow records a failure and is left out of the set, and the loop goes on to
        // the remaining arrows.
        std::set<int> shown;
        for (int i = 0; i < 6; ++i) {
            if (Shown(i))
                shown.insert(i);
            else
                EXPECT_TRUE(Hidden(i)) << "arrow " << i << " is half shown";
        }
        return shown;
    }
    bool FadeActive() { return O("Camera/Fade")->ActiveSelf(); }
    // Sound effects and music started since the last call, by clip id, in order.
    std::vector<std::string> TakeSounds(const char* name = "SFXSound") {
        std::vector<std::string> ids;
        // Objects are gathered first and destroyed afterwards, so the world's list isn't changed
        // while it is being walked.
        std::vector<host::Object*> found;
        host.world().ForEachObject([&](host::Object& o) {
            if (o.Name() == name && !o.Destroyed()) found.push_back(&o);
        });
        for (host::Object* o : found) {
            if (o->GetAudio()) ids.push_back(o->GetAudio()->clip.id);
            // Destroying the sound object is what keeps it out of the next call's result.
            host.world().DestroyNow(o);
        }
        return ids;
    }
    // Presses without releasing, so the caller decides where and when to let go. The centre is
    // looked up at the moment of the press, because the arrows travel with the camera.
    void PressArrow(int arrow) { host.PressAt(host.world().ColliderCentre(*Arrow(arrow))); }
    void ClickArrow(int arrow) { ASSERT_TRUE(host.Click(std::string("Camera/") + kArrowNames[arrow])); }
    void Hold(host::Key key, bool held) { host.HoldKey(key, held); }

    engine::HeadlessHost host;
    // Both pointers are set by Load and refer to components of the loaded scene; the fixture
    // doesn't own them.
    game::GameManager* gm = nullptr;
    game::AudioManager* am = nullptr;
};

}  // namespace navtest
