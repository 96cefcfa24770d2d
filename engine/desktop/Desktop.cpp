/*
 * Runs the game on SDL2, in a window or on an offscreen surface. Start brings up SDL, fonts,
 * images, the World, the data folder, the log, drawing and sound in that order, then loads the
 * scene; a false return leaves a partly started host that the destructor can still take down.
 * After that Run repeats Frame, which polls input, moves a dragged slider, steps the World,
 * updates the cursor and the mixer, and draws if the picture changed. Positions pass through
 * width_ and height_, the output size in pixels, and are flipped because SDL counts rows from the
 * top while the World counts upward.
 */
#include "engine/desktop/Desktop.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "Registration.h"
#include "engine/Art.h"

namespace engine::desktop {

namespace {

// The data folder's name under the platform's per-user data directory.
constexpr const char* kDataFolderName = "ossivane";

// Scancodes name physical keys, so the mapping does not depend on the keyboard layout. The result
// indexes the pressed, released, held and keysHeld_ arrays; -1 means the key is not tracked, and
// callers must test for it before indexing.
int KeyIndex(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
            return static_cast<int>(host::Key::Left);
        case SDL_SCANCODE_RIGHT:
            return static_cast<int>(host::Key::Right);
        case SDL_SCANCODE_UP:
            return static_cast<int>(host::Key::Up);
        case SDL_SCANCODE_DOWN:
            return static_cast<int>(host::Key::Down);
        case SDL_SCANCODE_ESCAPE:
            return static_cast<int>(host::Key::Escape);
        case SDL_SCANCODE_TAB:
            return static_cast<int>(host::Key::Tab);
        default:
            return -1;
    }
}

bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// Builds a path for the failure message of OpenDataFolder only; nothing is opened through it. A
// variable that is set but empty counts as unset, and without HOME the text falls back to a
// literal "~".
std::string ExpectedDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + kDataFolderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + kDataFolderName;
    return std::string("~/.local/share/") + kDataFolderName;
}

// Runs on SDL's audio thread. A frame is two floats, 8 bytes, so a block of 8192 bytes asks Render
// for 1024 frames.
void AudioCallback(void* user, Uint8* stream, int bytes) {
    static_cast<Mixer*>(user)->Render(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(2 * sizeof(float)));
}

// Walks up the parents starting with the object itself, so an object is within itself. A null
// object gives false.
bool IsWithin(const host::Object* object, const host::Object* ancestor) {
    for (const host::Object* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// Both defaults are settled here once, because the scene path is used again by each reload and the
// art folder by each new SceneRenderer and each search for missing pictures.
DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {
    scenePath_ = options_.scenePath.empty() ? DefaultScenePath() : options_.scenePath;
    width_ = options_.width, height_ = options_.height;
    if (options_.artDir.empty()) options_.artDir = DefaultArtDir();
}

// The order matters. The audio device closes first, so its callback can no longer reach mixer_.
// The scene renderer goes before the SDL renderer it was built on, and that renderer before its
// surface or window. The libraries quit only if their flag says they started, and the log closes
// after the World whose logSink writes to it.
DesktopHost::~DesktopHost() {
    if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    world_.reset();
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (ttfStarted_) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
    if (logFile_) std::fclose(logFile_);
}

// Also called again by Draw to replace the surface after a resolution change, hence the teardown
// of the old scene renderer, renderer and surface, in that order of dependence.
bool DesktopHost::CreateOffscreen(int width, int height, std::string& error) {
    if (scene_) scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    // If the surface failed, renderer_ stays null, so the one test below covers both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("The offscreen picture could not be created: ") + SDL_GetError();
        return false;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, FindFontFile(), options_.artDir);
    // The size is read back from the surface because a width or height below 1 was raised to 1.
    width_ = surface_->w, height_ = surface_->h;
    return true;
}

bool DesktopHost::Start(std::string& error) {
    // Touch is read as touch, and never doubled by the mouse events SDL would synthesize from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keeps the X11 desktop compositor running; by default SDL asks for it to be bypassed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Offscreen runs leave out the video system, so they work on a machine without a display.
    const Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.offscreen ? 0u : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (!options_.offscreen) {
        // SDL falls back to drivers that show nothing when no window system answers; a game that
        // runs where nobody can see it is a failure to report, unless that driver was asked for.
        const char* driver = SDL_GetCurrentVideoDriver();
        // With SDL_VIDEODRIVER=dummy and the driver "dummy" the start goes on; with the variable
        // unset, the same driver ends it with the message below.
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool invisible =
            !driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy";
        if (invisible && !(asked && driver && std::string(asked) == driver)) {
            error =
                "No display was found: the game needs a graphical desktop to open its window "
                "(DISPLAY or WAYLAND_DISPLAY is not set, or the display cannot be reached).";
            return false;
        }
    }
    if (TTF_Init() != 0) {
        error = std::string("The font library could not start: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    // IMG_Init returns the set of formats that are ready rather than an error code, so the PNG bit
    // itself is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("The image library could not start: ") + IMG_GetError();
        return false;
    }
    imageStarted_ = true;

    game::RegisterAllComponents();
    clips_.LoadFolder(ContentDir() + "/sounds");
    mixer_.SynthesizeAll(clips_);
    world_ = std::make_unique<World>(*this);
    // Set before the data folder and log file are opened, so problems met while opening them are
    // still reported: WriteLog uses the terminal as long as there is no file. The callbacks
    // capture this, which stays valid because the host cannot be copied and destroys the World
    // itself.
    world_->logSink = [this](const std::string& line, bool problem) { WriteLog(line, problem); };
    world_->clipLoader = [this](std::string_view id) { return clips_.Find(id); };
    // A reload renews imageProblems_ but leaves load_ alone, so loadResult() goes on describing
    // the load made by Start.
    world_->reloader = [this](World& w) {
        LoadResult r = LoadScene(w, scenePath_);
        for (const auto& p : r.problems) w.Log(p, true);
        ReportMissingPictures();
    };
    OpenDataFolder();
    OpenLogFile();
    // The recipes were read before the log file existed; their problems are logged only now so
    // that they reach the file.
    for (const auto& problem : clips_.problems) world_->Log("sound recipe " + problem, true);

    if (options_.offscreen) {
        if (!CreateOffscreen(options_.width, options_.height, error)) return false;
    } else {
        // Created hidden and shown by Frame after the first Step, so a resolution chosen while
        // loading or in that step is applied before the window appears.
        window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_HIDDEN);
        if (!window_) {
            error = std::string("The window could not be opened: ") + SDL_GetError();
            return false;
        }
        const Uint32 vsync = options_.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        // The software fallback does not ask for vsync, and a driver may ignore the request, so
        // what is really active is read from the renderer below. Run relies on vsyncActive_ to
        // decide whether it must sleep.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("No renderer for the window: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0)
            vsyncActive_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        scene_ = std::make_unique<SceneRenderer>(renderer_, FindFontFile(), options_.artDir);
        RefreshOutputSize();
    }
    if (!scene_->FontLoaded())
        world_->Log(
            "No font with Hangul was found (install fonts-noto-cjk or set OSSIVANE_FONT); "
            "texts are not drawn.",
            true);
    OpenAudio();

    // Comes last because loading may call back into the host, for instance to set a resolution,
    // and by now the window, renderer and sound are in place.
    load_ = LoadScene(*world_, scenePath_);
    if (!load_.ok) {
        // Every problem of the load goes into the message on its own indented line, as the caller
        // gets nothing but this string.
        error = "The scene " + scenePath_ + " could not be loaded";
        for (const auto& p : load_.problems) error += "\n  " + p;
        return false;
    }
    ReportMissingPictures();
    return true;
}

void DesktopHost::ReportMissingPictures() {
    // The game runs without them; a missing picture is drawn as nothing, never as a stand-in.
    imageProblems_ = MissingPictures(*world_, options_.artDir);
    for (const std::string& p : imageProblems_) world_->Log(p, true);
}

// Must run before OpenLogFile, which places the log in world_->dataFolder. SDL_GetPrefPath creates
// the folder if needed and returns a string that has to be released with SDL_free, so it is copied
// first.
void DesktopHost::OpenDataFolder() {
    char* path = SDL_GetPrefPath("", kDataFolderName);
    if (path) {
        world_->dataFolder = path;
        SDL_free(path);
        return;
    }
    const std::string message = "The data folder " + ExpectedDataFolder() + " could not be created (" +
                                SDL_GetError() +
                                "). The game runs, but progress and options will not be saved.";
    world_->Log(message, true);
    if (!options_.offscreen)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kWindowTitle, message.c_str(), nullptr);
}

void DesktopHost::OpenLogFile() {
    // Without a data folder there is no log file, and WriteLog sends every line to the terminal.
    if (world_->dataFolder.empty()) return;
    std::string folder = world_->dataFolder;
    if (folder.back() != '/') folder += '/';
    const std::string base = folder + kLogFileName;
    auto numbered = [&](int n) { return n == 0 ? base : base + "." + std::to_string(n); };
    // Shifts the older logs up by one. With three runs kept, NAME.2 is deleted, NAME.1 becomes
    // NAME.2 and NAME becomes NAME.1. Counting down keeps each target name free; counting up would
    // overwrite a log before it had moved. On the first runs some files do not exist yet, and
    // those calls fail without effect.
    std::remove(numbered(kLogRunsKept - 1).c_str());
    for (int n = kLogRunsKept - 2; n >= 0; --n) std::rename(numbered(n).c_str(), numbered(n + 1).c_str());
    logFile_ = std::fopen(base.c_str(), "w");
    if (!logFile_) world_->Log("The log file " + base + " could not be written", true);
}

void DesktopHost::WriteLog(const std::string& line, bool problem) {
    if (logFile_) {
        std::fwrite(line.data(), 1, line.size(), logFile_);
        std::fputc('\n', logFile_);
        // Flushed after each line, so the log is complete up to the last message even if the
        // process then crashes.
        std::fflush(logFile_);
    }
    if (problem || options_.verbose || !logFile_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

// Sound is optional: each failure is logged and the game goes on without it.
void DesktopHost::OpenAudio() {
    if (!options_.audio) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        world_->Log(std::string("No sound: ") + SDL_GetError(), true);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // The 0 for allowed changes makes SDL convert to the device's own format where needed. The
    // callback therefore gets stereo floats at kSampleRate whatever the hardware uses, and `have`
    // needs no check.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audioDevice_) {
        world_->Log(std::string("No sound device: ") + SDL_GetError(), true);
        return;
    }
    // SDL opens devices paused; the callback starts running with this call.
    SDL_PauseAudioDevice(audioDevice_, 0);
}

// Offscreen there is no window, and the size set by CreateOffscreen or SetResolution stands. A
// failed or zero reading keeps the last good size, so width_ and height_ do not drop to zero here.
void DesktopHost::RefreshOutputSize() {
    if (!window_ || !renderer_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) width_ = w, height_ = h;
}

// Sizes of zero or less are ignored altogether, including the full-screen flag. Width and height
// change at once, so ScreenWidth and ScreenHeight already answer with the new size within the same
// step; Frame later corrects them to what the window really got.
void DesktopHost::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    fullScreen_ = fullScreen;
    if (!window_) {
        // Offscreen, the new surface waits for the next Draw, so the renderer is not replaced in
        // the middle of a step.
        pendingWidth_ = width, pendingHeight_ = height;
        width_ = width, height_ = height;
        return;
    }
    if (fullScreen) {
        // The desktop's own mode: no mode switch; the camera's viewport letterboxes the picture.
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_DisplayMode mode;
        // SDL_GetWindowDisplayIndex is negative on failure; the first display is used then.
        if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
            width_ = mode.w, height_ = mode.h;
        else
            width_ = width, height_ = height;
    } else {
        // Full screen is left first so that the size and position apply to the ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        width_ = width, height_ = height;
    }
}

void DesktopHost::OpenURL(const std::string& url) {
    // SDL hands the address to the desktop's opener as one argument, never through a shell.
    if (!IsWebAddress(url)) {
        world_->Log("refused to open " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) world_->Log("could not open " + url + ": " + SDL_GetError());
}

// Empties SDL's queue into pending_, then consumes events from its front until it is empty or one
// has to wait. What remains is handled first on the next frame, in the original order. The held
// state and the pointer live in members, as they last across frames.
InputState DesktopHost::PollInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pending_.push_back(e);
    InputState in;
    float sx = 1, sy = 1;  // window coordinates to output pixels
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0)
            sx = static_cast<float>(width_) / static_cast<float>(ww),
            sy = static_cast<float>(height_) / static_cast<float>(wh);
    }
    auto fromWindow = [&](float x, float y) {
        // Takes the centre of the pixel and flips the vertical axis. With window and output both
        // 1280 x 720, the top left pixel (0, 0) becomes (0.5, 719.5).
        return host::Vec2{(x + 0.5f) * sx, static_cast<float>(height_) - (y + 0.5f) * sy};
    };
    auto fromTouch = [&](float x, float y) {
        // Finger positions are fractions of the window from 0 to 1, so they need no window scale:
        // y = 0.25 on a height of 720 gives 540.
        return host::Vec2{x * static_cast<float>(width_), static_cast<float>(height_) * (1 - y)};
    };
    // A press and a release of the same button or key never share a frame: the second waits for
    // the next frame, as a player's click spans at least two.
    bool stop = false;
    while (!pending_.empty() && !stop) {
        const SDL_Event& ev = pending_.front();
        switch (ev.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshOutputSize();
                redraw_ = true;
                break;
            case SDL_MOUSEMOTION:
                pointer_ = fromWindow(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                break;
            case SDL_FINGERMOTION:
                pointer_ = fromTouch(ev.tfinger.x, ev.tfinger.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_FINGERDOWN:
                if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button != SDL_BUTTON_LEFT) break;
                // The `continue` skips the pop at the end of the loop, so this event stays at the
                // front for the next frame. A queued press, release and press are spread over
                // three frames.
                if (in.pointerPressed || in.pointerReleased) {
                    stop = true;
                    continue;
                }
                // The position comes from the press itself, since a finger may land without any
                // motion event before it.
                pointer_ = ev.type == SDL_FINGERDOWN
                               ? fromTouch(ev.tfinger.x, ev.tfinger.y)
                               : fromWindow(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                pointerHeld_ = true;
                in.pointerPressed = true;
                break;
            case SDL_MOUSEBUTTONUP:
            case SDL_FINGERUP:
                if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button != SDL_BUTTON_LEFT) break;
                if (in.pointerPressed || in.pointerReleased) {
                    stop = true;
                    continue;
                }
                pointer_ = ev.type == SDL_FINGERUP
                               ? fromTouch(ev.tfinger.x, ev.tfinger.y)
                               : fromWindow(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                pointerHeld_ = false;
                in.pointerReleased = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int k = KeyIndex(ev.key.keysym.scancode);
                if (k < 0 || ev.key.repeat) break;
                // Tested per key, unlike the single pointer, so different keys can change in the
                // same frame. Stopping also holds back whatever is queued behind this event, which
                // keeps the order of input.
                if (in.pressed[k] || in.released[k]) {
                    stop = true;
                    continue;
                }
                const bool down = ev.type == SDL_KEYDOWN;
                // A press of a key already held, or a release of one not held, is dropped, so
                // `pressed` and `released` mark real changes only.
                if (down == keysHeld_[k]) break;
                keysHeld_[k] = down;
                (down ? in.pressed : in.released)[k] = true;
                break;
            }
            default:
                break;
        }
        pending_.pop_front();
    }
    // Copied after the loop: a key pressed this frame is both pressed and held, and one released
    // this frame is no longer held.
    for (int k = 0; k < InputState::kKeys; ++k) in.held[k] = keysHeld_[k];
    in.pointer = pointer_;
    in.pointerHeld = pointerHeld_;
    return in;
}

// A press picks the slider under the pointer, and later frames move that slider even when the
// pointer leaves its track. Runs before Step, so the step already sees the new value.
void DesktopHost::HandleSlider(const InputState& input) {
    World& w = *world_;
    const host::Vec3 wp = w.ScreenToWorld(input.pointer, 0);
    if (input.pointerPressed) {
        draggedSlider_ = {};
        host::Object* best = nullptr;
        int bestOrder = 0;
        float bestZ = 0;
        w.ForEachObject([&](host::Object& o) {
            const host::Slider* s = o.GetSlider();
            if (!s || !o.ActiveInHierarchy() || o.Destroyed()) return;
            // The pointer is placed at the object's own depth before it is brought into local
            // space, so a rotated or scaled slider is tested along its own axes. A track of 200 x
            // 20 takes presses up to 110 from its centre sideways and 10 up or down.
            const host::Vec3 local = o.InverseTransformPoint({wp.x, wp.y, o.Position().z});
            // The knob overhangs each end of the track by half its height.
            if (std::fabs(local.x) > (s->size.x + s->size.y) / 2 || std::fabs(local.y) > s->size.y / 2)
                return;
            const int order = o.GetSprite() ? o.GetSprite()->sortingOrder : 0;
            const float z = o.Position().z;
            // The higher sorting order wins, then the smaller z, which is nearer. On a full tie
            // the first slider visited stays.
            if (!best || order > bestOrder || (order == bestOrder && z < bestZ))
                best = &o, bestOrder = order, bestZ = z;
        });
        if (best) {
            // A nearer collider that is not the slider's own takes the press instead.
            host::Object* hit = w.HitTest({wp.x, wp.y});
            // Colliders of the slider or its children do not count as covering it.
            const bool covered = hit && !IsWithin(hit, best) && hit->Position().z < bestZ;
            if (!covered) draggedSlider_ = best->Ref();
        }
    }
    // The release frame counts too: the pointer's last position before the button went up.
    if (host::Object* o = draggedSlider_.get();
        o && o->ActiveInHierarchy() && (input.pointerHeld || input.pointerReleased)) {
        const host::Slider& s = *o->GetSlider();
        const host::Vec3 local = o->InverseTransformPoint({wp.x, wp.y, o->Position().z});
        // The centre of the track is 0.5. On a track 200 wide, local x = 50 gives 0.75, which is
        // 7.5 for a range of 0 to 10; x = 105, on the overhang of the knob, is clamped to 1. A
        // track without width gives the minimum.
        const float f = s.size.x > 0 ? std::clamp(local.x / s.size.x + 0.5f, 0.0f, 1.0f) : 0.0f;
        o->SetSliderValue(s.min + f * (s.max - s.min));
    }
    // Cleared after the value was set, so the release frame still moves the slider.
    if (!input.pointerHeld) draggedSlider_ = {};
}

bool DesktopHost::Frame(float dt) {
    // The real drawable size, every frame: a refused full screen or a window manager's resize
    // may leave it other than what was asked for, and the game's letterbox follows it.
    RefreshOutputSize();
    const InputState input = PollInput();
    HandleSlider(input);
    // The clamp also serves callers that run Frame with a time of their own: 0.3 s becomes 0.05 s,
    // and a negative time becomes 0.
    world_->Step(std::clamp(dt, 0.0f, kMaxFrameSeconds), input);
    // After Step, so the hit test sees objects where this step left them.
    UpdatePointerLook();
    mixer_.Update(*world_);
    if (window_ && !shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
    }
    // An idle room costs no drawing: the picture is drawn when what it shows changed, when the
    // window system asks, and at least twice a second.
    const std::uint64_t digest = PictureDigest();
    const std::uint64_t ticks = SDL_GetTicks64();
    if (redraw_ || digest != lastDigest_ || ticks - lastDrawTicks_ >= 500) {
        Draw();
        SDL_RenderPresent(renderer_);
        lastDigest_ = digest;
        lastDrawTicks_ = ticks;
        // Cleared only once a picture was presented; PollInput sets it again on a window event.
        redraw_ = false;
    }
    return !quit_;
}

void DesktopHost::UpdatePointerLook() {
    // Mouse and touch alike: the pointer's last position is where a click would land.
    const host::Vec3 at = world_->ScreenToWorld(pointer_, 0);
    const bool hand = world_->hoverPointer && world_->HitTest({at.x, at.y}) != nullptr;
    if (hand == handShown_) return;
    // Recorded even without a window, so HandPointerShown also answers in offscreen runs.
    handShown_ = hand;
    if (!window_) return;
    // Each cursor is made on first use and kept until the destructor; the early return above
    // limits SDL calls to the frames where the look changes.
    if (!handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!arrowCursor_) arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (SDL_Cursor* c = hand ? handCursor_ : arrowCursor_) SDL_SetCursor(c);
}

// Folds the bytes of the visible state into one number that Frame compares with that of the last
// picture. Whatever drawing newly reads must be mixed in here too; otherwise a change to it shows
// only with the next periodic redraw, up to half a second late.
std::uint64_t DesktopHost::PictureDigest() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    // Hashes raw bytes, so pass single values and not structs with padding, whose unset bytes
    // could differ while the picture is the same.
    auto mixValue = [&](const auto& v) { mix(&v, sizeof v); };
    auto mixColor = [&](const host::Color& c) { mixValue(c.r), mixValue(c.g), mixValue(c.b), mixValue(c.a); };
    mixValue(width_), mixValue(height_);
    // Draw passes the Tab key on to the scene renderer, so pressing it must change the digest.
    mixValue(keysHeld_[static_cast<int>(host::Key::Tab)]);
    world_->ForEachObject([&](host::Object& o) {
        if (!o.ActiveInHierarchy() || o.Destroyed()) return;
        const host::Sprite* sprite = o.GetSprite();
        const host::TextLabel* text = o.GetText();
        const host::Slider* slider = o.GetSlider();
        const host::Camera* camera = o.GetCamera();
        const bool aid = !o.Colliders().empty();
        // Objects with nothing to show are left out, so their movement causes no redraw. Colliders
        // keep an object in because the Tab outline depends on them.
        if (!sprite && !text && !slider && !camera && !aid) return;
        const float* m = o.WorldMatrix();
        mixValue(o.SceneOrder());
        mix(m, 12 * sizeof(float));
        if (sprite) {
            mixColor(sprite->tint), mixValue(sprite->sortingOrder), mixValue(sprite->look.shape);
            mixColor(sprite->look.fill), mixColor(sprite->look.outline), mixValue(sprite->look.outlineWidth);
            mixValue(sprite->look.size.x), mixValue(sprite->look.size.y), mixValue(sprite->look.labelSize);
            mixColor(sprite->look.labelColor);
            mix(sprite->look.label.data(), sprite->look.label.size());
            mix(sprite->look.image.data(), sprite->look.image.size());
            mix(sprite->look.points.data(), sprite->look.points.size() * sizeof(host::Vec2));
        }
        if (text) {
            mix(text->text.data(), text->text.size());
            mixColor(text->color), mixValue(text->fontSize), mixValue(text->box.x), mixValue(text->box.y);
            mixValue(text->align), mixValue(text->sortingOrder);
        }
        if (slider) mixValue(slider->value), mixValue(slider->min), mixValue(slider->max);
        if (camera)
            mixValue(camera->main), mixValue(camera->viewport.x), mixValue(camera->viewport.y),
                mixValue(camera->viewport.w), mixValue(camera->viewport.h), mixValue(camera->viewHeight);
        for (const auto& c : o.Colliders()) mixValue(c.enabled);
    });
    return h;
}

void DesktopHost::Draw() {
    // Carries out an offscreen SetResolution. The request is cleared before the attempt, so a
    // failure is not tried again; it ends the run through quit_.
    if (!window_ && pendingWidth_ > 0) {
        std::string error;
        const int w = pendingWidth_, h = pendingHeight_;
        pendingWidth_ = pendingHeight_ = 0;
        if (!CreateOffscreen(w, h, error)) {
            world_->Log(error, true);
            quit_ = true;
            return;
        }
    }
    // Needed again although Frame did it, because the step may have resized the window, and
    // ReadPixels comes here without going through Frame.
    RefreshOutputSize();
    scene_->Draw(*world_, width_, height_, keysHeld_[static_cast<int>(host::Key::Tab)]);
}

int DesktopHost::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = kFirstFrameSeconds;
    while (Frame(dt)) {
        // An unchanged picture is not presented, so even with vsync nothing blocks and the frame
        // ends early; the 4 ms test catches this and sleeps instead. A frame that took 5 ms
        // without vsync leaves 11.67 ms and sleeps 11, as the delay is cut to whole milliseconds.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        // Without vsync (or when it does not block, e.g. a minimised window) sleep to 60 Hz.
        if (!vsyncActive_ || spent < 0.004) {
            const double rest = 1.0 / 60.0 - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
        // Read after the sleep, so dt covers the whole frame including the wait.
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = std::min(static_cast<float>(static_cast<double>(now - last) / frequency), kMaxFrameSeconds);
        last = now;
    }
    return 0;
}

std::vector<std::uint32_t> DesktopHost::ReadPixels(int& width, int& height) {
    // Drawn again (no game state changes) so the picture does not depend on a presented buffer.
    Draw();
    // Taken after Draw, which may have replaced the surface with one of another size.
    width = width_, height = height_;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        std::fprintf(stderr, "reading the picture failed: %s\n", SDL_GetError());
        // An empty vector with a size of 0 x 0 marks the failure; SavePicture tests for it.
        pixels.clear();
        width = height = 0;
    }
    return pixels;
}

bool DesktopHost::SavePicture(const std::string& path) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = ReadPixels(w, h);
    if (pixels.empty()) return false;
    // The surface borrows the memory of `pixels` and does not copy it, so the vector must live
    // until SDL_FreeSurface.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Reverses the conversion of mouse positions in PollInput, from output pixels back to window
// units. With an output of 2560 x 1440 on a window of 1280 x 720, the screen point (1280, 360)
// becomes (640, 540).
SDL_FPoint DesktopHost::WindowPointOf(host::Vec2 world) const {
    const host::Vec2 screen = world_->WorldToScreen({world.x, world.y, 0});
    float sx = 1, sy = 1;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0)
            sx = static_cast<float>(width_) / static_cast<float>(ww),
            sy = static_cast<float>(height_) / static_cast<float>(wh);
    }
    return {screen.x / sx, (static_cast<float>(height_) - screen.y) / sy};
}

}  // namespace engine::desktop
