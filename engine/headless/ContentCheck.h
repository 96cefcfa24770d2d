// The content checker: what the game needs of a loaded scene's authored data, beyond what the
// loader tests. It reads components only through their field tables (host::RecordInfo), so a class
// that gains or loses a field keeps being checked by what its table states.
//
// Each finding is one line "OBJECT PATH: Component.field: what is wrong". Checks:
//   - an array shorter than the length its code indexes up to (FieldInfo::minLength), and arrays
//     read in pairs (RecordInfo::sameLength) whose lengths differ;
//   - a sound-effect, music or display-text number with no entry in the audio manager's clips or
//     in some language's texts (0 means none where the field's type says so: host::SoundOrNone,
//     host::TextOrNone);
//   - an item name handed out by two item sources, and an item whose bar image is not in the data
//     manager's image list;
//   - an object in one of the data manager's saved lists, or under one, carrying a component that
//     moves the camera or sets the arrow mode on its first frame (tags "moves-camera",
//     "sets-arrow-mode"): a load that restores it would move the player;
//   - a room door whose camera height lies in no room's camera band, or whose music is not the
//     band's;
//   - an image look with no SVG source under the content folder, or whose drawing's size is not
//     the sprite's (engine/Art.h).
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace engine {

std::vector<std::string> CheckContent(World& world);

// The names of the classes in `registry` that no component of the loaded scene has, sorted.
std::vector<std::string> UnusedClasses(const World& world, const host::Registry& registry);

}  // namespace engine
