// Sound clips are synthesized from small JSON recipes under content/sounds/, one file per clip:
//   {"format": 1, "duration": 0.4, "gain": 0.6,
//    "voices": [{"wave": "sine" | "square" | "triangle" | "saw" | "noise",
//                "attack": 0.01, "release": 0.08,
//                "notes": [[start s, length s, frequency Hz, gain 0..1], ...]}]}
// A clip's length is its recipe's duration; the headless host needs no samples at all.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "host/Object.h"

namespace engine {

class ClipLibrary {
public:
    // Reads every recipe in `folder` (missing folder: no clips). Bad recipes are reported in `problems`.
    void LoadFolder(const std::string& folder);
    host::AudioClip Find(std::string_view id) const;  // empty clip if unknown
    const nlohmann::json* Recipe(std::string_view id) const;
    const std::map<std::string, nlohmann::json, std::less<>>& All() const { return recipes_; }
    std::vector<std::string> problems;

private:
    std::map<std::string, nlohmann::json, std::less<>> recipes_;
};

}  // namespace engine
