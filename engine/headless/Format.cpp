/*
 * Lays out JSON text by trying the one-line form of a value first and breaking it over lines only
 * when it is too deep or too wide. FormatJson runs a Writer that appends to one string and
 * recurses into entries, passing down how much of the current line is taken. FormatFiles applies
 * it to whole files and compares the result with the bytes read, so an already formatted file is
 * not touched.
 */
#include "engine/headless/Format.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

namespace engine {

using host::Json;

namespace {

// The strict handler throws on invalid UTF-8 instead of replacing bytes, so formatting cannot
// silently alter a string.
std::string Scalar(const Json& v) {
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// Containers nested in `v`: 0 for a scalar, 1 for [1, 2], 2 for [[1, 2]].
int Depth(const Json& v) {
    if (!v.is_structured()) return 0;
    int d = 0;
    for (const Json& e : v) d = std::max(d, Depth(e));
    return d + 1;
}

// Builds the line by hand because dump without indentation puts no space after commas and colons.
// Keys go through Scalar too, so they get the same quoting and escapes as values.
std::string Compact(const Json& v) {
    if (!v.is_structured()) return Scalar(v);
    std::string s(1, v.is_array() ? '[' : '{');
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) s += ", ";
        first = false;
        if (v.is_object()) s += Scalar(Json(it.key())) + ": ";
        s += Compact(it.value());
    }
    return s + (v.is_array() ? ']' : '}');
}

// Strings are left out on purpose of the test: one string in the array gives each entry its own
// line.
bool PackedArray(const Json& v) {
    if (!v.is_array()) return false;
    return std::all_of(v.begin(), v.end(),
                       [](const Json& e) { return e.is_number() || e.is_boolean() || e.is_null(); });
}

class Writer {
public:
    std::string text;

    // Writes `v` where `column` characters of its line are already taken; `tail` is what follows
    // it on its line (a comma or nothing).
    void Value(const Json& v, std::size_t indent, std::size_t column, std::size_t tail) {
        if (!v.is_structured() || v.empty()) {
            text += v.is_structured() ? (v.is_array() ? "[]" : "{}") : Scalar(v);
            return;
        }
        if (Depth(v) <= 2) {
            std::string line = Compact(v);
            // The comma that may follow counts as well: at column 4 with a tail of 1, a line of 95
            // fits the width of 100 and one of 96 does not. Sizes are in bytes, so a character
            // outside ASCII counts more than once.
            if (column + line.size() + tail <= kFormatWidth) {
                text += line;
                return;
            }
        }
        const std::string inner(indent + 2, ' ');
        const bool array = v.is_array();
        text += array ? '[' : '{';
        if (PackedArray(v)) {
            std::size_t at = kFormatWidth;  // forces a new line for the first entry
            for (std::size_t i = 0; i < v.size(); ++i) {
                std::string e = Scalar(v[i]) + (i + 1 < v.size() ? "," : "");
                // The 1 is the space before the entry, and e already includes its comma. At column
                // 97 the entry "12," would end at 101, so it starts a new line.
                if (at + 1 + e.size() > kFormatWidth) {
                    text += "\n" + inner;
                    at = inner.size();
                } else {
                    text += ' ';
                    ++at;
                }
                text += e;
                at += e.size();
            }
        } else {
            std::size_t i = 0;
            for (auto it = v.begin(); it != v.end(); ++it, ++i) {
                text += "\n" + inner;
                std::size_t col = inner.size();
                if (!array) {
                    std::string key = Scalar(Json(it.key())) + ": ";
                    text += key;
                    col += key.size();
                }
                const bool last = i + 1 == v.size();
                // The nested value starts after its key and must leave room for the comma written
                // below; the last entry has none.
                Value(it.value(), indent + 2, col, last ? 0 : 1);
                if (!last) text += ',';
            }
        }
        text += "\n" + std::string(indent, ' ') + (array ? ']' : '}');
    }
};

}  // namespace

std::string FormatJson(const Json& value) {
    Writer w;
    w.Value(value, 0, 0, 0);
    return w.text + "\n";
}

// Goes on after a bad file, so one run reports them all. The status keeps the worst result: errors
// set 2, and the max below stops a later unformatted file from lowering it to 1.
int FormatFiles(const std::vector<std::string>& files, bool check, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        if (in) ss << in.rdbuf();
        if (!in) {
            err << file << ": cannot read the file\n";
            status = 2;
            continue;
        }
        const std::string before = ss.str();
        std::string after;
        try {
            // Parsing and formatting finish before the file is opened for writing, since opening
            // truncates it. Text that fails here leaves its file as it was.
            after = FormatJson(Json::parse(before));
        } catch (const Json::exception& e) {
            err << file << ": not formatted, it is not valid JSON: " << e.what() << "\n";
            status = 2;
            continue;
        }
        if (after == before) continue;
        if (check) {
            out << file << ": not formatted (ossivane-sim --format " << file << ")\n";
            status = std::max(status, 1);
            continue;
        }
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o << after;
        o.flush();
        if (!o) {
            err << file << ": cannot write the file\n";
            status = 2;
            continue;
        }
        out << file << ": formatted\n";
    }
    return status;
}

}  // namespace engine
