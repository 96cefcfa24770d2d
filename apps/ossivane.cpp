// The game. Started without arguments it opens the window and plays the shipped scene "Game".
// Tool options (for tests and authors, never needed to play):
//   --scene FILE         play this scene file or manifest instead
//   --screenshot OUT.png draw offscreen (no display needed), save the picture after --frames
//   --frames N           frames to run before the picture (default 1)
//   --size W H           the offscreen picture's size (default 1920 1080)
//   --tab                hold Tab for the picture (the clickable-area aid)
//   --stats              print the first frame's time and the frame rate every 5 s to stderr
//   --verbose            print every log line to the terminal, not only problems (the whole log
//                        is in ossivane.log in the data folder)
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/desktop/Desktop.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: ossivane [--scene FILE] [--screenshot OUT.png [--frames N] [--size W H] [--tab]] "
                 "[--stats] [--verbose]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    engine::desktop::DesktopOptions options;
    std::string screenshot;
    int frames = 1;
    bool tab = false, stats = false, sized = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--scene") {
            const char* v = next();
            if (!v) return Usage();
            options.scenePath = v;
        } else if (a == "--screenshot") {
            const char* v = next();
            if (!v) return Usage();
            screenshot = v;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v) return Usage();
            frames = std::max(1, std::atoi(v));
        } else if (a == "--size") {
            const char* w = next();
            const char* h = next();
            if (!w || !h) return Usage();
            options.width = std::atoi(w), options.height = std::atoi(h);
            sized = true;
        } else if (a == "--tab") {
            tab = true;
        } else if (a == "--stats") {
            stats = true;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else {
            return Usage();
        }
    }
    if (!screenshot.empty()) {
        options.offscreen = true;
        options.audio = false;
        if (!sized) options.width = 1920, options.height = 1080;
    }

    engine::desktop::DesktopHost host(options);
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        if (screenshot.empty())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, engine::desktop::kWindowTitle, error.c_str(),
                                     nullptr);
        return 1;
    }
    if (!screenshot.empty()) {
        if (tab) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.scancode = SDL_SCANCODE_TAB;
            SDL_PushEvent(&e);
        }
        for (int i = 0; i < frames && host.Frame(engine::desktop::kFirstFrameSeconds); ++i) {
        }
        if (!host.SavePicture(screenshot)) {
            std::fprintf(stderr, "the picture could not be saved to %s: %s\n", screenshot.c_str(),
                         SDL_GetError());
            return 1;
        }
        return 0;
    }
    if (!stats) return host.Run();

    // The same loop as Run, with figures.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter(), reportStart = last;
    float dt = engine::desktop::kFirstFrameSeconds;
    int counted = 0;
    bool first = true;
    while (host.Frame(dt)) {
        if (first) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched)
                    .count();
            std::fprintf(stderr, "first frame on screen after %.0f ms\n", ms);
            first = false;
        }
        ++counted;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (static_cast<double>(now - reportStart) / frequency >= 5.0) {
            std::fprintf(stderr, "%.1f frames a second\n",
                         counted / (static_cast<double>(now - reportStart) / frequency));
            counted = 0;
            reportStart = now;
        }
        const double spent = static_cast<double>(now - last) / frequency;
        if (spent < 1.0 / 60.0 - 0.001 && spent < 0.004)
            SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        const Uint64 after = SDL_GetPerformanceCounter();
        dt = std::min(static_cast<float>(static_cast<double>(after - last) / frequency),
                      engine::desktop::kMaxFrameSeconds);
        last = after;
    }
    return 0;
}
