// The content formatter: one layout for every authored JSON file, so files read and diff well.
//
// Objects keep their keys in the order written (the loader reads some keys before others and the
// game file's order is its format). A value goes on one line when it is small (no deeper than an
// array of arrays or an object of arrays) and its line fits in kFormatWidth columns; otherwise each
// entry gets a line of its own, except arrays of numbers, flags and nulls, which fill their lines.
// Indentation is two spaces; the file ends with one newline. Formatting never changes a value.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/Fields.h"

namespace engine {

constexpr std::size_t kFormatWidth = 100;

// The formatted text of a JSON value. Strings must be valid UTF-8 (host::Json's type_error if not).
std::string FormatJson(const host::Json& value);

// Formats each file in place (`check` false) or only reports the files whose text would change
// (`check` true). Returns 0 when every file is formatted (or was rewritten), 1 when `check` found
// a file to format, 2 when a file cannot be read, parsed or written. Names go to `out`, problems
// to `err`.
int FormatFiles(const std::vector<std::string>& files, bool check, std::ostream& out, std::ostream& err);

}  // namespace engine
