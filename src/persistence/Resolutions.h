// The desktop edition's screen resolutions. The options menu's resolution buttons sit at these
// local x values, and the option file stores the check mark's x, so the x names the resolution.
#pragma once

#include <array>
#include <optional>

namespace game {

struct ResolutionEntry {
    float checkX;  // local x of the button and of the check mark over it
    int width, height;
    bool fullScreen;
    const char* logLine;  // logged when the option file restores it
};

inline constexpr std::array<ResolutionEntry, 4> kResolutions{{
    {-450.5f, 1920, 1080, true, "전체화면"},
    {-153.5f, 1920, 1080, false, "1920"},
    {76.5f, 1600, 900, false, "이거 두번 출력되냐?"},
    {306.5f, 1280, 720, false, "1280"},
}};

// The first run's resolution, and the one an option file whose value is not a number falls back to.
inline constexpr float kDefaultResolutionCheckX = -450.5f;

// The entry whose check mark x equals x exactly, if any.
inline std::optional<ResolutionEntry> FindResolution(float x) {
    for (const auto& r : kResolutions)
        if (r.checkX == x) return r;
    return std::nullopt;
}

}  // namespace game
