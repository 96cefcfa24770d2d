/*
 * Keeps the sound recipes of a folder in memory, keyed by file name without its ending, so
 * door.json answers to "door". LoadFolder stores a recipe only if its duration is a positive
 * number, and Find relies on that when it reads the duration unchecked.
 */
#include "engine/Clips.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

void ClipLibrary::LoadFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string id = entry.path().stem().string();
        // One bad file is noted in problems and the loop goes on to the next.
        try {
            auto j = nlohmann::json::parse(ss.str());
            if (!j.is_object() || !j.contains("duration") || !j["duration"].is_number() ||
                j["duration"].get<double>() <= 0)
                throw std::runtime_error("needs a positive \"duration\"");
            // A later load with the same id replaces the earlier recipe.
            recipes_[id] = std::move(j);
        } catch (const std::exception& e) {
            problems.push_back(entry.path().filename().string() + ": " + e.what());
        }
    }
}

host::AudioClip ClipLibrary::Find(std::string_view id) const {
    auto it = recipes_.find(id);
    if (it == recipes_.end()) return {};
    return {it->first, it->second["duration"].get<float>()};
}

const nlohmann::json* ClipLibrary::Recipe(std::string_view id) const {
    auto it = recipes_.find(id);
    return it == recipes_.end() ? nullptr : &it->second;
}

}  // namespace engine
