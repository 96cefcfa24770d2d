// Reading and writing the files of the data folder without ever losing a good file.
//
// A file that cannot be used is moved aside to NAME.bad (NAME.bad.1, NAME.bad.2, ... if taken)
// and never deleted or overwritten. Reading a record is lenient field by field: a field with the
// wrong type or a value out of its range takes its default and the others are kept.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/Fields.h"
#include "persistence/SaveRecords.h"

namespace game::savefile {

inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kBadSuffix = ".bad";
// A real game file is about 1.3 KB and nests two deep; anything much larger or deeper was not
// written by the game, and is refused before it is parsed.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;
inline constexpr int kMaxNesting = 8;

// Parses text as one JSON object; empty when it is not JSON, not an object, or too large or deep.
std::optional<host::Json> ParseObject(std::string_view text);

// A file of the data folder, read and parsed once. (clang-tidy reports the implicit members of a
// struct holding a json value as throwing; they are the library's own.)
struct FileRead {  // NOLINT(bugprone-exception-escape)
    enum class State {
        Missing,   // nothing stands at the name
        Unusable,  // something does, but it is no readable JSON object (a folder, a pipe, too
                   // large, too deep, not JSON, not an object)
        Readable,  // a JSON object: `text` and `json` hold it
    };
    State state = State::Missing;
    std::string text;
    host::Json json;
    bool readable() const { return state == State::Readable; }
};
FileRead Read(std::string_view name);

// Reads NAME from the data folder and parses it as one JSON object; empty when the file is
// missing or unusable.
std::optional<host::Json> ReadObject(std::string_view name);

// Moves NAME aside to the first free NAME.bad, NAME.bad.1, ...; false (and a log line) when that
// failed. Returns the name it was moved to, empty on failure.
std::string MoveAside(std::string_view name);
// Gives the regular file NAME the first free name NAME.bad, NAME.bad.1, ... as a second name and
// leaves it in place, so that it can be replaced at once and no moment lacks a file at NAME.
// Falls back to moving it aside. Returns the name it was kept under, empty on failure.
std::string KeepAside(std::string_view name);

// The game record held in a parsed game file. Arrays with an entry of the wrong type are left
// empty (nothing of them is restored); a missing or unusable camera height, or one in no band of
// saved heights, reads as 0, the main hall, so a load always lands in a place the player can leave.
// `whole` tells whether every field was there and usable (arrays of other lengths than the scene's
// lists count as usable: a file written with other authored lists). Problems are logged with
// `name`.
GameData ReadGameData(const host::Json& file, std::string_view name, bool* whole = nullptr);

// The option record held in a parsed option file, each field checked against its range:
// a language number inside [0, languageCount), a resolution check mark x from the resolution
// table, volumes in -20 ... 0. A bad field takes its default (language 0, full screen 1920 x 1080,
// volume 0). Problems are logged with `name`.
OptionData ReadOptionData(const host::Json& file, int languageCount, std::string_view name);

// The option record with every field at its default.
OptionData DefaultOptionData();

}  // namespace game::savefile
