// What the desktop host's tests share: a display for a real window (Xvfb when it is installed,
// else SDL's dummy video driver), silent audio, a private data folder, and picture helpers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/desktop/Desktop.h"

namespace desktoptest {

// Sets SDL_AUDIODRIVER=dummy, XDG_DATA_HOME to a fresh folder and a display for windows.
// Returns a description of the display used ("Xvfb :N" or "dummy").
std::string PrepareEnvironment();
std::string DataHome();  // the XDG_DATA_HOME the tests use

std::string TestScene();  // tests/desktop/scene.json

struct Picture {
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row 0 at the top
    int width = 0, height = 0;
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFFu;
    }
    // At a point given in SDL window coordinates (origin top left).
    std::uint32_t At(SDL_FPoint p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
};
Picture Read(engine::desktop::DesktopHost& host);
// Colours within `tolerance` per channel (blending and rounding differ between renderers).
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 6);

// Events into SDL's own queue, as the window system would deliver them.
void PushMotion(SDL_Window* window, SDL_FPoint p);
void PushButton(SDL_Window* window, SDL_FPoint p, bool down);
void PushKey(SDL_Scancode code, bool down);

}  // namespace desktoptest
