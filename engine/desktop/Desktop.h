// The SDL2 host: a window (or an offscreen surface) showing the World, pointer, touch and key
// input, sound output, the per-user data folder, opening web pages, quitting and reloading.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clips.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/desktop/Audio.h"
#include "engine/desktop/Render.h"

namespace engine::desktop {

inline constexpr const char* kWindowTitle = "The Ossivane Laboratory";
// A stall (a dragged window, a slow disk) advances the game by at most this much in one frame.
inline constexpr float kMaxFrameSeconds = 1.0f / 20.0f;
inline constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

struct DesktopOptions {
    std::string scenePath;           // empty: the shipped scene "Game"
    bool offscreen = false;          // SDL's software renderer into a surface: no window, no display
    bool audio = true;               // open a sound device (SDL_AUDIODRIVER=dummy for silent runs)
    int width = 1280, height = 720;  // until the game sets a resolution
    bool vsync = true;
    std::string artDir;  // the rendered picture sets; empty: the build's (engine/Art.h)
    // Every log line also goes to the terminal; without it the terminal shows only problems (the
    // whole log is in kLogFileName in the data folder either way).
    bool verbose = false;
};

// The log of a run in the data folder; the logs of the kLogRunsKept - 1 runs before it are kept as
// NAME.1 (the last run), NAME.2, ...
inline constexpr const char* kLogFileName = "ossivane.log";
inline constexpr int kLogRunsKept = 3;

class DesktopHost : public Platform {
public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Creates the window or surface, the sound device and the data folder, then loads the scene.
    // False with a message in `error` when the host cannot run at all.
    bool Start(std::string& error);
    // One frame: input from SDL's queue, Step(dt), the mixer, drawing and presenting.
    // False once the game or the player asked to quit.
    bool Frame(float dt);
    // Frames paced by vsync (or a 60 Hz sleep without it), the frame time measured and clamped,
    // until quit. Returns the process exit code.
    int Run();

    // The picture last drawn, as 0xAARRGGBB pixels, row 0 at the top.
    std::vector<std::uint32_t> ReadPixels(int& width, int& height);
    // The picture last drawn as a PNG file.
    bool SavePicture(const std::string& path);
    // Pixel coordinates of a world point in SDL's window space (origin top left).
    SDL_FPoint WindowPointOf(host::Vec2 world) const;

    World& world() { return *world_; }
    Mixer& mixer() { return mixer_; }
    SDL_Window* window() { return window_; }
    const LoadResult& loadResult() const { return load_; }
    // Image looks of the loaded scene whose pictures are missing from the art folder.
    const std::vector<std::string>& imageProblems() const { return imageProblems_; }
    const SceneRenderer& sceneRenderer() const { return *scene_; }
    bool QuitRequested() const { return quit_; }
    // Whether the pointer shows that what is under it takes a click (the hand) this frame.
    bool HandPointerShown() const { return handShown_; }

    // Platform
    void SetResolution(int width, int height, bool fullScreen) override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    bool FullScreen() const override { return fullScreen_; }
    void OpenURL(const std::string& url) override;
    void Quit() override { quit_ = true; }

private:
    InputState PollInput();
    void HandleSlider(const InputState& input);
    // The hand over what would take a click now (the Tab outline's test: the object the hit test
    // gives the pointer), the arrow elsewhere or with the hints switched off.
    void UpdatePointerLook();
    void Draw();
    // A digest of everything drawing reads; an unchanged picture is not drawn again.
    std::uint64_t PictureDigest();
    void RefreshOutputSize();
    void OpenDataFolder();
    void OpenLogFile();
    void WriteLog(const std::string& line, bool problem);
    void OpenAudio();
    bool CreateOffscreen(int width, int height, std::string& error);
    void ReportMissingPictures();

    DesktopOptions options_;
    ClipLibrary clips_;
    Mixer mixer_;
    std::unique_ptr<World> world_;
    std::FILE* logFile_ = nullptr;
    LoadResult load_;
    std::vector<std::string> imageProblems_;
    std::string scenePath_;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    std::unique_ptr<SceneRenderer> scene_;
    SDL_AudioDeviceID audioDevice_ = 0;
    bool sdlStarted_ = false, ttfStarted_ = false, imageStarted_ = false;
    bool vsyncActive_ = false;

    int width_ = 0, height_ = 0;
    bool fullScreen_ = false;
    int pendingWidth_ = 0, pendingHeight_ = 0;  // offscreen: new surface size before the next draw
    bool quit_ = false;
    bool shown_ = false;
    bool redraw_ = true;  // the window system asked for a picture (exposed, resized)
    std::uint64_t lastDigest_ = 0;
    std::uint64_t lastDrawTicks_ = 0;

    std::deque<SDL_Event> pending_;
    bool keysHeld_[InputState::kKeys] = {};
    bool pointerHeld_ = false;
    host::Vec2 pointer_;
    host::ObjectRef draggedSlider_;
    SDL_Cursor* handCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
    bool handShown_ = false;
};

}  // namespace engine::desktop
