// The layout's dependency rules, read from the #include lines of src/ and engine/:
//   - engine/ includes only engine/ and the interface src/host/ (a host may also include the
//     game's one registration entry point, src/Registration.h);
//   - src/ never includes engine/ or SDL; src/host/ includes only src/host/;
//   - a room includes no other room's code, and code outside the rooms includes no room's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string target;  // the resolved path from the repository root, or the name in <...>
    bool angled = false;
};

bool Under(const std::string& path, const std::string& folder) {
    return path.rfind(folder, 0) == 0;
}

// The room folder a path lies in ("main_hall" for src/rooms/main_hall/X.cpp), or empty.
std::string RoomOf(const std::string& path) {
    const std::string rooms = "src/rooms/";
    if (!Under(path, rooms)) return {};
    const std::size_t end = path.find('/', rooms.size());
    return end == std::string::npos ? std::string() : path.substr(rooms.size(), end - rooms.size());
}

// Includes that break a rule only for now, each with the work that removes it. The test also
// fails when one of them is no longer there, so the list only shrinks.
struct Allowance {
    const char* file;
    const char* target;
    const char* reason;
};
constexpr std::array<Allowance, 0> kAllowances{};

// Why `file` (from the repository root) may not include `inc`, or nothing when it may.
std::optional<std::string> Problem(const std::string& file, const Include& inc) {
    const std::string& t = inc.target;
    if (Under(file, "src/") && Under(t, "SDL")) return "game code includes SDL";
    if (inc.angled) return std::nullopt;
    for (const Allowance& a : kAllowances)
        if (file == a.file && t == a.target) return std::nullopt;
    if (Under(file, "engine/")) {
        const bool host = Under(file, "engine/headless/") || Under(file, "engine/desktop/");
        if (Under(t, "engine/") || Under(t, "src/host/")) return std::nullopt;
        if (host && t == "src/Registration.h") return std::nullopt;
        if (Under(t, "src/")) return "the engine includes game code beyond src/host";
        return std::nullopt;
    }
    if (Under(file, "src/")) {
        if (Under(t, "engine/")) return "game code includes engine internals";
        if (Under(file, "src/host/") && !Under(t, "src/host/")) return "src/host includes beyond itself";
        const std::string from = RoomOf(file), to = RoomOf(t);
        if (!to.empty() && to != from)
            return from.empty() ? "shared game code includes a room's code"
                                : "a room includes another room's code";
    }
    return std::nullopt;
}

// Resolves a quoted include the way the build does: beside the file, then under src/, then from
// the repository root. An include that names no file of the tree is left as written.
std::string Resolve(const fs::path& root, const std::string& file, const std::string& name) {
    for (const fs::path& base : {fs::path(file).parent_path(), fs::path("src"), fs::path()}) {
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::exists(root / candidate)) return candidate.generic_string();
    }
    return name;
}

// The name in an `#include <name>` or `#include "name"` line, and whether it is angled.
std::optional<std::pair<std::string, bool>> IncludedName(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return std::nullopt;
    const bool angled = line[i] == '<';
    const std::size_t end = line.find(angled ? '>' : '"', i + 1);
    if (end == std::string::npos) return std::nullopt;
    return std::pair{line.substr(i + 1, end - i - 1), angled};
}

std::vector<Include> IncludesOf(const fs::path& root, const std::string& file) {
    std::vector<Include> out;
    std::ifstream in(root / file);
    std::string text;
    while (std::getline(in, text))
        if (auto name = IncludedName(text))
            out.push_back({name->second ? name->first : Resolve(root, file, name->first), name->second});
    return out;
}

TEST(IncludeRules, EachRuleHoldsAndBreaks) {
    struct Case {
        const char* file;
        Include inc;
        bool allowed;
    } cases[] = {
        {"engine/World.cpp", {"engine/World.h"}, true},
        {"engine/World.cpp", {"src/host/Host.h"}, true},
        {"engine/World.cpp", {"src/core/GameManager.h"}, false},
        {"engine/World.cpp", {"src/Registration.h"}, false},
        {"engine/headless/Headless.cpp", {"src/Registration.h"}, true},
        {"engine/desktop/Desktop.cpp", {"src/navigation/Views.h"}, false},
        {"engine/desktop/Desktop.cpp", {"SDL.h", true}, true},
        {"src/core/GameManager.cpp", {"SDL.h", true}, false},
        {"src/core/GameManager.cpp", {"SDL2/SDL_image.h", true}, false},
        {"src/core/GameManager.cpp", {"SDL.h"}, false},  // quoted, and so not found in the tree
        {"src/core/GameManager.cpp", {"nlohmann/json.hpp", true}, true},
        {"src/core/GameManager.cpp", {"engine/World.h"}, false},
        {"src/core/GameManager.cpp", {"src/rooms/main_hall/RoomDoor.h"}, false},
        {"src/host/Host.h", {"src/host/Object.h"}, true},
        {"src/host/Host.h", {"src/core/Curves.h"}, false},
        {"src/rooms/main_hall/RoomDoor.cpp", {"src/rooms/main_hall/RoomDoor.h"}, true},
        {"src/rooms/main_hall/RoomDoor.cpp", {"src/core/GameManager.h"}, true},
        {"src/rooms/main_hall/RoomDoor.cpp", {"src/rooms/last_room/Doors.h"}, false},
        {"src/rooms/last_room/Puzzle.cpp", {"src/rooms/main_hall/RoomDoor.h"}, false},
        {"engine/headless/ContentCheck.cpp", {"src/persistence/CameraBands.h"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.inc.target);
        EXPECT_EQ(!Problem(c.file, c.inc).has_value(), c.allowed);
    }
}

TEST(IncludeRules, ReadsIncludeLines) {
    EXPECT_EQ(IncludedName("#include \"host/Host.h\""), (std::pair<std::string, bool>{"host/Host.h", false}));
    EXPECT_EQ(IncludedName("  #  include <SDL.h>  // why"), (std::pair<std::string, bool>{"SDL.h", true}));
    EXPECT_FALSE(IncludedName("// #include \"engine/World.h\""));
    EXPECT_FALSE(IncludedName("#pragma once"));
}

TEST(IncludeRules, ResolvesBesideTheFileThenUnderSrc) {
    const fs::path root = OSSIVANE_SOURCE_DIR;
    EXPECT_EQ(Resolve(root, "src/rooms/main_hall/RoomDoor.cpp", "RoomDoor.h"),
              "src/rooms/main_hall/RoomDoor.h");
    EXPECT_EQ(Resolve(root, "src/rooms/main_hall/RoomDoor.cpp", "../../host/Host.h"), "src/host/Host.h");
    EXPECT_EQ(Resolve(root, "engine/World.cpp", "host/Host.h"), "src/host/Host.h");
    EXPECT_EQ(Resolve(root, "engine/World.cpp", "engine/World.h"), "engine/World.h");
}

TEST(IncludeRules, TheTreeKeepsThem) {
    const fs::path root = OSSIVANE_SOURCE_DIR;
    std::vector<std::string> problems;
    std::vector<const Allowance*> used;
    for (const char* folder : {"src", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (const Include& inc : IncludesOf(root, file)) {
                if (auto why = Problem(file, inc))
                    problems.push_back(file + " includes " + inc.target + ": " + *why);
                for (const Allowance& a : kAllowances)
                    if (file == a.file && inc.target == a.target) used.push_back(&a);
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << [&] {
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        return all;
    }();
    for (const Allowance& a : kAllowances)
        EXPECT_NE(std::find(used.begin(), used.end(), &a), used.end())
            << a.file << " no longer includes " << a.target << ": remove its allowance (" << a.reason << ")";
}

}  // namespace
