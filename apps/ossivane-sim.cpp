// ossivane-sim [--scene FILE] [--data-dir DIR] [--dt SECONDS] [--seed N] [--screen W H] [--dump] SCRIPT
// ossivane-sim --check [--update-lock] FILE   (loads the scene without running it; reports the loader's
//                               problems and the content checker's findings, exit 2 if there are any;
//                               --update-lock records the saved lists' entries appended since the lock)
// ossivane-sim --schema   (prints a JSON Schema of scene files, from the registered classes' field tables)
// ossivane-sim --format [--check] FILE...   (rewrites JSON files in the content layout; with --check
//                               only names the files that would change, exit 1 if there are any)
// ossivane-sim --check --unused [FILE]   (the game's component classes that no component of the scene,
//                               by default the shipped scene "Game", has: one name a line)
// Plays a scenario script on the headless host (exit 0 passed, 1 failed expectation, 2 bad input).
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Registration.h"
#include "engine/headless/ContentCheck.h"
#include "engine/headless/Format.h"
#include "engine/headless/Headless.h"
#include "engine/headless/Probes.h"
#include "engine/headless/Schema.h"
#include "engine/headless/Script.h"

namespace {

int Usage(const std::string& problem) {
    std::cerr
        << "ossivane-sim: " << problem << "\n"
        << "usage: ossivane-sim [--scene FILE] [--data-dir DIR] [--dt SECONDS] [--seed N] [--screen W H] "
           "[--dump] SCRIPT\n"
        << "       ossivane-sim --check [--update-lock] FILE\n"
        << "       ossivane-sim --format [--check] FILE...\n"
        << "       ossivane-sim --check --unused [FILE]\n"
        << "       ossivane-sim --schema\n";
    return engine::sim::kBadInput;
}

// The game's classes that the scene does not use, one a line; 2 when the scene does not load.
int ListUnused(const std::string& scene) {
    host::Registry game;
    game::RegisterGame(game);
    engine::HeadlessHost host(std::string(), &game);
    host.world().echoLog = false;
    engine::LoadResult r = host.Load(scene);
    for (auto& p : r.problems) std::cerr << p << "\n";
    if (!r.ok) return engine::sim::kBadInput;
    for (const std::string& name : engine::UnusedClasses(host.world(), game)) std::cout << name << "\n";
    return engine::sim::kPassed;
}

bool Number(const char* text, double min, double max, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= min && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--format") {
        const bool check = argc >= 3 && std::string_view(argv[2]) == "--check";
        std::vector<std::string> files(argv + (check ? 3 : 2), argv + argc);
        if (files.empty()) return Usage("--format takes one or more JSON files");
        return engine::FormatFiles(files, check, std::cout, std::cerr);
    }
    // The game's classes first, so a probe can never take a game class's name.
    game::RegisterAllComponents();
    engine::RegisterScenarioProbes(host::Components());
    if (argc == 2 && std::string_view(argv[1]) == "--schema") {
        std::cout << engine::FormatJson(engine::SceneSchema(host::Components()));
        return 0;
    }
    engine::sim::Options options;
    options.echoLog = true;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        double n = 0;
        if (a == "--check" && i + 1 < argc && std::string_view(argv[i + 1]) == "--unused") {
            ++i;
            if (i + 2 < argc) return Usage("--check --unused takes at most one scene file");
            return ListUnused(i + 1 < argc ? argv[i + 1] : engine::DefaultScenePath());
        } else if (a == "--check") {
            const bool update = i + 1 < argc && std::string_view(argv[i + 1]) == "--update-lock";
            if (update) ++i;
            const char* file = value("FILE");
            if (!file || i + 1 != argc)
                return Usage("--check takes [--update-lock] and one scene file and nothing else");
            return engine::sim::CheckScene(file, std::cout, std::cerr, nullptr, update);
        } else if (a == "--scene") {
            const char* v = value("FILE");
            if (!v) return Usage("--scene takes a file");
            options.scene = v;
        } else if (a == "--data-dir") {
            const char* v = value("DIR");
            if (!v) return Usage("--data-dir takes a folder");
            options.dataDir = v;
        } else if (a == "--dt") {
            const char* v = value("SECONDS");
            if (!v || !Number(v, 1e-6, 10, n)) return Usage("--dt takes a frame time in seconds, above 0");
            options.dt = static_cast<float>(n);
        } else if (a == "--seed") {
            const char* v = value("N");
            if (!v || !Number(v, 0, 4294967295.0, n) || n != static_cast<double>(static_cast<long long>(n)))
                return Usage("--seed takes a whole number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--screen") {
            double h = 0;
            const char* w = value("W");
            const char* hv = w ? value("H") : nullptr;
            if (!hv || !Number(w, 1, 100000, n) || !Number(hv, 1, 100000, h))
                return Usage("--screen takes a width and a height in pixels");
            options.screen = std::make_pair(static_cast<int>(n), static_cast<int>(h));
        } else if (a == "--dump") {
            options.dump = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return Usage("unknown option " + std::string(a));
        } else {
            if (!script.empty()) return Usage("give one script");
            script = a;
        }
    }
    if (script.empty()) return Usage("give a script");
    return engine::sim::RunScriptFile(script, options, std::cout, std::cerr);
}
