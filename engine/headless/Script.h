// The scenario runner: plays a script of player input, expectations and test set-up against a
// scene on the headless host (the script language is in docs/engineering.md, "The headless host
// and the scenario runner").
//
// Exit status: 0 when every expectation held, 1 at the first failed expectation (the script line,
// the expected and the actual value), 2 for a bad script (unknown command or bad argument, with
// its line number), a bad scene (the loader's problems) or a bad command line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

namespace host {
class CheckRegistry;
class Registry;
}  // namespace host

namespace engine::sim {

enum Status : int { kPassed = 0, kFailed = 1, kBadInput = 2 };

struct Options {
    std::string scene;    // --scene FILE; wins over the script's `scene PATH` line
    std::string dataDir;  // --data-dir DIR: copied into a fresh folder first; empty: a fresh empty folder
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> seed;
    std::optional<std::pair<int, int>> screen;
    bool dump = false;     // print the state as JSON after the script
    bool echoLog = false;  // copy the game's log lines to the error stream as they happen
    // Base of a script's `scene PATH`; empty: the repository root (the parent of the content folder).
    std::string repoRoot;
    // The classes the scene and `call` lines may name; null: the process's, with the game's classes.
    const host::Registry* registry = nullptr;
    // The expectations scripts may name beyond the runner's own; null: the game's (host::Checks()).
    const host::CheckRegistry* checks = nullptr;
};

// Plays `script` (its text; `scriptName` prefixes messages). Messages go to `err`, dumps to `out`.
int RunScript(const std::string& script, const std::string& scriptName, const Options& options,
              std::ostream& out, std::ostream& err);
int RunScriptFile(const std::string& path, const Options& options, std::ostream& out, std::ostream& err);

// Loads a scene without running it and reports every problem; 0 when there is none, else 2.
// `registry`: the classes it may name (null: the process's, with the game's classes). With
// `updateRecords` the content rules also record what they compare with (the saved-list lock).
int CheckScene(const std::string& path, std::ostream& out, std::ostream& err,
               const host::Registry* registry = nullptr, bool updateRecords = false);

}  // namespace engine::sim
