// RoomDoor: the fast and the full style's timetable, what a door leaves behind (camera, view name,
// main hall background, arrows, music, the saved game) and that a second click reaches the cover.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "persistence/DataManager.h"

namespace {

namespace fs = std::filesystem;

std::string Scene(bool fast) {
    auto arrow = [](const char* name, int x) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
               R"(, -900, 10], "sprite": {"shape": "rect", "tint": [1, 1, 1, 0]}, "collider": {"rect": [100, 100], "enabled": false}})";
    };
    std::string s = R"({"format": 1, "objects": [
      {"name": "Main Camera", "position": [2040, 0, -1000], "camera": {"main": true}, "children": [
        {"name": "Fade", "active": false, "position": [0, 0, 10], "sprite": {"shape": "rect", "size": [3840, 2160]},
         "collider": {"rect": [3840, 2160]}},
        {"name": "Middle Text", "text": {"text": "", "color": [1, 1, 1, 0]}},
        {"name": "Name Frame", "active": false, "sprite": {"shape": "rect", "size": [1900, 360]}}]},
      {"name": "Audio", "components": [{"type": "AudioManager", "bgmClip": ["bgm0", "bgm1"]}]},
      {"name": "Managers", "components": [
        {"type": "GameManager", "fade": "Main Camera/Fade", "middleText": "Main Camera/Middle Text",
         "textArr": [{"text": ["", "The Alchemist Room"]}], "backGround_MainHall": "Main Hall/Background",
         "screenArrow": ["Arrows/Top", "Arrows/Bottom", "Arrows/Left", "Arrows/Right", "Arrows/Scroll Left",
                         "Arrows/Scroll Right"]},
        {"type": "DataManager"}]},
      {"name": "Arrows", "children": [)" +
                    arrow("Top", -1000) + "," + arrow("Bottom", -600) + "," + arrow("Left", -200) + "," +
                    arrow("Right", 200) + "," + arrow("Scroll Left", 600) + "," +
                    arrow("Scroll Right", 1000) + R"(]},
      {"name": "Main Hall", "children": [
        {"name": "Background", "position": [-8460, 1950, 0], "scale": [3, 3, 1], "children": [
          {"name": "Door", "position": [3500, -400, -20], "sprite": {"shape": "rect", "size": [600, 1200]},
           "collider": {"rect": [600, 1200]},
           "components": [{"type": "RoomDoor", "fast": )" +
                    std::string(fast ? "true" : "false") + R"(, "moveX": 0, "moveY": 2160,
             "roomNameTextNumber": 1, "bgmNumber": 1, "middleTextBorder": "Main Camera/Name Frame"}]}]}]}
    ]})";
    return s;
}

class RoomDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ossivane-room-door-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        host_.reset();
        fs::remove_all(folder_);
    }
    void Load(bool fast) {
        host_ = std::make_unique<engine::HeadlessHost>(folder_.string());
        host_->world().echoLog = false;
        auto r = host_->LoadJson(Scene(fast));
        ASSERT_TRUE(r.ok) << (r.problems.empty() ? std::string("?") : r.problems.front());
        host_->Steps(1);
        // A zoom view of the main hall is open when the door is clicked.
        game::GameManager::instance->nowPosition = "Main Hall Window";
    }
    host::Object* O(const std::string& path) {
        host::Object* o = host_->world().FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    host::Vec3 Camera() { return O("Main Camera")->LocalPosition(); }
    std::string Music() {
        host::Object* o = host_->world().Find("BGMSound");
        return o && o->GetAudio() && o->GetAudio()->playing ? o->GetAudio()->clip.id : std::string("none");
    }
    bool Shown(const std::string& arrow) {
        host::Object* o = O("Arrows/" + arrow);
        return o->Tint().a == 1.0f && o->ColliderEnabled();
    }
    bool Saved() { return fs::exists(folder_ / "save1"); }
    // Click the door; the click lands in the second of its two frames, so time runs from there.
    void ClickDoor() { ASSERT_TRUE(host_->Click("Main Hall/Background/Door")); }

    fs::path folder_;
    std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(RoomDoorTest, FastDoorMovesAtSixTenthsAndIsClearAtOnePointTwo) {
    Load(true);
    ClickDoor();
    EXPECT_TRUE(O("Main Camera/Fade")->ActiveSelf());
    host_->Wait(0.5f);
    EXPECT_EQ(Camera().x, 2040.0f);
    EXPECT_EQ(Camera().y, 0.0f);
    host_->Wait(0.15f);
    EXPECT_EQ(Camera().x, 0.0f);
    EXPECT_EQ(Camera().y, 2160.0f);
    EXPECT_EQ(Camera().z, -1000.0f);
    EXPECT_FALSE(game::GameManager::instance->nowPosition.has_value());
    EXPECT_EQ(O("Main Hall/Background")->LocalPosition().x, 0.0f);
    EXPECT_EQ(O("Main Hall/Background")->LocalScale().x, 1.0f);
    EXPECT_TRUE(Shown("Left"));
    EXPECT_TRUE(Shown("Right"));
    EXPECT_FALSE(Shown("Scroll Left"));
    EXPECT_EQ(Music(), "bgm1");
    host_->Wait(0.6f);
    EXPECT_FALSE(O("Main Camera/Fade")->ActiveSelf());
    EXPECT_FALSE(Saved());  // the fast style does not save
    EXPECT_FALSE(O("Main Camera/Name Frame")->ActiveSelf());
}

TEST_F(RoomDoorTest, FullDoorKeepsTheScreenCoveredForTheNameAndSavesOnlyAtItsLastStep) {
    Load(false);
    game::AudioManager::instance->BGMPlay(0);
    ClickDoor();
    host_->Wait(1.25f);
    EXPECT_GE(O("Main Camera/Fade")->Tint().a, 1.0f);
    host_->Wait(1.7f);  // 2.95 s: still in the main hall
    EXPECT_EQ(Camera().x, 2040.0f);
    EXPECT_EQ(game::GameManager::instance->nowPosition, std::optional<std::string>("Main Hall Window"));
    host_->Wait(0.1f);  // 3.05 s: in the room, the main hall at rest, the side arrows
    EXPECT_EQ(Camera().x, 0.0f);
    EXPECT_EQ(Camera().y, 2160.0f);
    EXPECT_FALSE(game::GameManager::instance->nowPosition.has_value());
    EXPECT_EQ(O("Main Hall/Background")->LocalPosition().y, 0.0f);
    EXPECT_TRUE(Shown("Left"));
    EXPECT_EQ(Music(), "bgm0");
    host_->Wait(0.5f);  // 3.55 s: the music stops, the name and its frame come in
    EXPECT_EQ(Music(), "none");
    EXPECT_EQ(O("Main Camera/Middle Text")->GetText()->text, "The Alchemist Room");
    EXPECT_TRUE(O("Main Camera/Name Frame")->ActiveSelf());
    host_->Wait(4.9f);  // 8.45 s: the frame is still fading out
    EXPECT_TRUE(O("Main Camera/Name Frame")->ActiveSelf());
    host_->Wait(0.1f);  // 8.55 s
    EXPECT_FALSE(O("Main Camera/Name Frame")->ActiveSelf());
    EXPECT_TRUE(O("Main Camera/Fade")->ActiveSelf());
    host_->Wait(0.9f);  // 9.45 s: not yet saved, no music
    EXPECT_FALSE(Saved());
    EXPECT_EQ(Music(), "none");
    host_->Wait(0.1f);  // 9.55 s: music of the room, the game saved with the camera in the room
    EXPECT_EQ(Music(), "bgm1");
    ASSERT_TRUE(Saved());
    auto text = host::ReadFile("save1");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"cameraPositionY\":2160"), std::string::npos) << *text;
    EXPECT_TRUE(O("Main Camera/Fade")->ActiveSelf());
    host_->Wait(2.1f);
    EXPECT_FALSE(O("Main Camera/Fade")->ActiveSelf());
}

TEST_F(RoomDoorTest, ASecondClickDuringTheCeremonyReachesTheCover) {
    Load(false);
    ClickDoor();
    host_->Wait(0.5f);
    ASSERT_TRUE(host_->Click("Main Hall/Background/Door"));  // lands on the fade cover
    EXPECT_EQ(host_->world().HitTest(host_->world().ColliderCentre(*O("Main Hall/Background/Door"))),
              O("Main Camera/Fade"));
    host_->Wait(12);
    EXPECT_EQ(Camera().x, 0.0f);
    EXPECT_EQ(Camera().y, 2160.0f);
    EXPECT_FALSE(O("Main Camera/Fade")->ActiveSelf());
    // one ceremony only: a second one would still be covering the screen now
    EXPECT_FALSE(O("Main Camera/Name Frame")->ActiveSelf());
    EXPECT_EQ(Music(), "bgm1");
}

}  // namespace
