// Reading and writing the files of the data folder without ever losing a good file.
//
// A file that cannot be used is moved aside to NAME.bad (NAME.bad.1, NAME.bad.2, ... if taken)
// and never deleted or overwritten. Reading a record is lenient field by field: a field with the
// wrong type or a value out of its range takes its default and the others are kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/Fields.h"
#include "persistence/SaveRecords.h"

namespace game::savefile {

inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kBadSuffix = ".bad";

// Parses text as one JSON object; empty when it is not JSON or not an object.
std::optional<host::Json> ParseObject(std::string_view text);

// Reads NAME from the data folder and parses it as one JSON object; empty when the file is
// missing, unreadable, not JSON or not an object.
std::optional<host::Json> ReadObject(std::string_view name);

// Moves NAME aside to the first free NAME.bad, NAME.bad.1, ...; false (and a log line) when that
// failed. Returns the name it was moved to, empty on failure.
std::string MoveAside(std::string_view name);

// The game record held in a parsed game file. Arrays with an entry of the wrong type are left
// empty (nothing of them is restored); a missing or unusable camera height reads as 0, the main
// hall, so a load always lands in a place the player can leave. Problems are logged with `name`.
GameData ReadGameData(const host::Json& file, std::string_view name);

// The option record held in a parsed option file, each field checked against its range:
// a language number inside [0, languageCount), a resolution check mark x from the resolution
// table, volumes in -20 ... 0. A bad field takes its default (language 0, full screen 1920 x 1080,
// volume 0). Problems are logged with `name`.
OptionData ReadOptionData(const host::Json& file, int languageCount, std::string_view name);

// The option record with every field at its default.
OptionData DefaultOptionData();

}  // namespace game::savefile
