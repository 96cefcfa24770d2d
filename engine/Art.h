// Where an image look's pictures come from. An image look names an SVG drawing by its path under
// the content folder, "art/<area>/<name>.svg", whose viewBox is in world units and equals the
// sprite's size. The build (tools/render-art.cmake) renders every drawing into two picture sets
// under the art folder: "1080p" at 0.5 px per world unit and "2160p" at 1 px per unit, as
// SET/art/<area>/<name>.png, or, for a drawing larger than 4096 units either way, as one tile per
// screen (3840 x 2160 units) SET/art/<area>/<name>.tile-C-R.png, column C from the left and row R
// from the top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"

namespace engine {

inline constexpr std::string_view kPictureSetLow = "1080p";   // 0.5 px per world unit
inline constexpr std::string_view kPictureSetHigh = "2160p";  // 1 px per world unit
// One tile of a cut drawing, in world units.
inline constexpr int kTileUnitsX = 3840, kTileUnitsY = 2160;

// The area of "art/<area>/...", or "" for a path outside the art folder.
std::string ImageArea(std::string_view image);
// The picture file of `image` in `set` without its ending: ART/SET/art/<area>/<name>.
std::string PictureBase(std::string_view artDir, std::string_view set, std::string_view image);
// The art folder the build renders into (OSSIVANE_ART if set).
std::string DefaultArtDir();

// An SVG file's world size from its viewBox (else its width and height). False when the file
// cannot be read or states no size.
bool ReadSvgSize(const std::string& file, float& width, float& height);

// Findings about image looks, one line "OBJECT PATH: sprite.image: what is wrong": an empty path,
// a path that is not an SVG under the art folder, a drawing with no source file under
// `sourceRoot`, or a drawing whose viewBox differs from the sprite's size.
std::vector<std::string> CheckImages(World& world, const std::string& sourceRoot);

}  // namespace engine
