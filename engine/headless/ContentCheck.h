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
//   - every content rule registered (host::CheckRegistry; the game's are in src/checks: items,
//     saved lists, doors and camera bands, the saved-list lock);
//   - an image look with no SVG source under the content folder, or whose drawing's size is not
//     the sprite's (engine/Art.h).
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace host {
class CheckRegistry;
}

namespace engine {

struct ContentCheckOptions {
    std::string scenePath;  // the rules' records are read (and written) beside it; empty: none
    bool updateRecords = false;
    const host::CheckRegistry* checks = nullptr;  // the content rules; null: the game's (host::Checks())
    std::vector<std::string>* written = nullptr;  // where a record was written
};

std::vector<std::string> CheckContent(World& world, const ContentCheckOptions& options = {});

// The names of the classes in `registry` that no component of the loaded scene has, sorted.
std::vector<std::string> UnusedClasses(const World& world, const host::Registry& registry);

}  // namespace engine
