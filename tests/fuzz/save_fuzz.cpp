// libFuzzer target for the game-file and option-file loaders. Each input becomes a file of the data
// folder of a small game scene: the first byte picks what it is (0: the game file, 1: the option file,
// 2: a game file and its backup, split at the first NUL byte, 3: a backup beside a game file that is
// a folder or a pipe, 4: an option file that is a folder or a pipe; the second byte picks which).
// The scene then loads it, restores it, steps a few frames, saves and loads again. It must never
// crash or hang, and a file it cannot use must be kept byte for byte under a ".bad" name.
//
// Build (clang): the game and engine libraries plus this file, with -fsanitize=fuzzer,address,undefined
// and the include directories of the tests (tests/, the repository root, src/).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persistence/DataManager.h"
#include "persistence/SaveFiles.h"
#include "persistence/game_scene.h"

namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
    static const std::string folder = [] {
        std::string f =
            (fs::temp_directory_path() / ("ossivane-save-fuzz-" + std::to_string(::getpid()))).string();
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

const std::string& SceneText() {
    static const std::string text = testscene::SceneJson().dump();
    return text;
}

void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(Folder() + "/" + name, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& name) {
    std::ifstream in(Folder() + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Usable(const std::string& bytes) {
    return game::savefile::ParseObject(bytes).has_value();
}

// Something that is no regular file at NAME: a folder (with a file in it) or a pipe.
void WriteOther(const std::string& name, bool pipe) {
    const std::string path = Folder() + "/" + name;
    if (pipe) {
        ::mkfifo(path.c_str(), 0644);
    } else {
        fs::create_directories(path);
        std::ofstream(path + "/inside", std::ios::binary) << "x";
    }
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int mode = data[0] % 5;
    const bool pipe = size > 1 && (data[1] & 1);
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());

    std::string game, backup;
    if (mode == 0) {
        game = bytes;
        WriteBytes("save1", game);
    } else if (mode == 1) {
        WriteBytes("save0", bytes);
    } else if (mode == 3) {
        WriteOther("save1", pipe);
        backup = bytes;
        WriteBytes("save1.bak", backup);
    } else if (mode == 4) {
        WriteOther("save0", pipe);
    } else {
        // The game file, a NUL byte, then its backup.
        std::size_t cut = bytes.find('\0');
        game = bytes.substr(0, cut);
        backup = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
        WriteBytes("save1", game);
        WriteBytes("save1.bak", backup);
    }

    engine::HeadlessHost host(Folder());
    host.world().echoLog = false;
    if (!host.LoadJson(SceneText()).ok) std::abort();
    host.Steps(2);
    game::DataManager* dm = game::DataManager::instance;
    Check(dm != nullptr);

    if (mode == 1 || mode == 4) {
        // A bad option file is kept aside; the options go on from their defaults.
        if (mode == 4) Check(fs::symlink_status(Folder() + "/save0.bad").type() != fs::file_type::regular);
        if (mode == 1 && !Usable(bytes)) Check(ReadBytes("save0.bad") == bytes);
        host.Steps(3);
        dm->SaveOptionData();
        Check(Usable(ReadBytes("save0")));
        dm->LoadOptionData();
        host.Steps(2);
        return 0;
    }

    const bool continued = dm->PrepareGameFile();
    Check(continued == (Usable(game) || Usable(backup)));
    if (mode == 3)
        Check(fs::symlink_status(Folder() + "/save1.bad").type() != fs::file_type::regular);
    else if (!Usable(game))
        Check(ReadBytes("save1.bad") == game);
    if (continued) dm->LoadData(1);
    host.Steps(3);
    dm->SaveData(1);
    Check(Usable(ReadBytes("save1")));
    dm->LoadData(1);
    host.Steps(2);
    dm->SaveData(1);
    Check(Usable(ReadBytes("save1.bak")));
    return 0;
}
