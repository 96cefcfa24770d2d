// libFuzzer target for the scene loader. Each input is a scene file (or a manifest) of a folder
// that also holds "texts.json", a small file a field may include, and "other.json", a scene file a
// manifest may name. The game's component classes are registered, so inputs reach real field
// tables. Loading must never crash or hang, whatever the input's size or shape: it either loads or
// reports problems, and a scene that loaded steps a few frames.
//
// Build (clang): see tools/fuzz.sh and tools/test.sh.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Registration.h"
#include "engine/SceneLoader.h"
#include "engine/headless/Headless.h"

namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
    static const std::string folder = [] {
        std::string f =
            (fs::temp_directory_path() / ("ossivane-scene-fuzz-" + std::to_string(::getpid()))).string();
        fs::create_directories(f);
        std::ofstream(f + "/texts.json") << R"({"text": ["", "one", "two"]})";
        std::ofstream(f + "/other.json") << R"({"format": 1, "objects": [{"name": "Other"}]})";
        game::RegisterAllComponents();
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = Folder();
    const std::string path = folder + "/scene.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::HeadlessHost host(folder + "/data");
    host.world().echoLog = false;
    engine::LoadResult r = host.Load(path);
    if (r.ok) {
        host.Steps(3);
    } else if (r.problems.empty()) {
        std::abort();  // a failed load always says why
    }
    return 0;
}
