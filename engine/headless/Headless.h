// The fixed-step host: no window, no sound device. Used by tests, the scenario runner and the
// benchmarks. It runs the same World, hit test and frame order as the desktop host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clips.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    void SetResolution(int width, int height, bool fullScreen) override {
        width_ = width, height_ = height, full_ = fullScreen;
    }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    bool FullScreen() const override { return full_; }
    void OpenURL(const std::string& url) override { urls.push_back(url); }
    void Quit() override { quitRequested = true; }

    std::vector<std::string> urls;
    bool quitRequested = false;

private:
    int width_ = 1920, height_ = 1080;
    bool full_ = false;
};

// A World on a headless platform with the content's clips known. Its scenes name the classes of
// `registry` (the process's, with the game's classes, unless a test gives its own).
class HeadlessHost {
public:
    explicit HeadlessHost(std::string dataFolder = {}, const host::Registry* registry = nullptr);
    ~HeadlessHost();

    // Loads a scene (manifest or file); a reload loads the same one again.
    LoadResult Load(const std::string& scenePath);
    void Step(const InputState& input);
    void Steps(int frames);  // frames with the pointer and keys as they are

    // Loads a scene given as JSON text (one scene file; "format" may be left out).
    LoadResult LoadJson(const std::string& sceneJson);

    // Player input, through the same hit test a pointer goes through. Each runs the frames it says.
    void PointerTo(host::Vec2 world);     // sets where the pointer is for later frames
    void ClickAt(host::Vec2 world);       // frame 1: move there, button down; frame 2: up
    bool Click(const std::string& path);  // the centre of the object's collider; false if no such object
    void PressAt(host::Vec2 world);       // one frame: move there, button down
    void Release();                       // one frame: button up where the pointer is
    void DragFrom(host::Vec2 world, host::Vec2 delta, float seconds);  // press, move, release
    void Key(host::Key key);                                           // frame 1: pressed; frame 2: released
    void HoldKey(host::Key key, bool held);                            // one frame
    void Wait(float seconds);                                          // whole frames, rounded up
    host::Vec2 PointerWorld() const { return pointerWorld_; }

    World& world() { return *world_; }
    HeadlessPlatform& platform() { return platform_; }
    float dt = 1.0f / 60.0f;
    // Called after every frame this host steps (the scenario runner watches sounds with it).
    std::function<void()> afterStep;

private:
    HeadlessPlatform platform_;
    ClipLibrary clips_;
    std::unique_ptr<World> world_;
    std::string scenePath_;
    std::string tempScene_;
    host::Vec2 pointerWorld_;
    bool pointerHeld_ = false;
    bool keysHeld_[InputState::kKeys] = {};
    InputState Base() const;
};

}  // namespace engine
