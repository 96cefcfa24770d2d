// The bands of saved camera heights: a room's overview lies a whole number of screen heights (2160)
// up, and a height within 500 of it (bounds excluded) lands there with that room's music. Loading
// reads them, and the content checker holds every door to them.
#pragma once

#include <array>

namespace game {

struct CameraBand {
    float low, high;
    int music;           // -1: the main hall, which keeps the music already playing
    int alternateMusic;  // a second music the band may play (-1: none)
};

inline constexpr std::array<CameraBand, 5> kCameraBands{{
    {-500, 500, -1, -1},
    {1660, 2660, 1, -1},
    {3820, 4820, 2, -1},
    {5980, 6980, 3, -1},
    {8140, 9140, 4, 5},  // music 5 instead once the Last Room's first listed object is active
}};

}  // namespace game
