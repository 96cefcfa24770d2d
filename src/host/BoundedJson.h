// JSON from outside (a save file, a scene file) read with a bound on its nesting, and values shown
// in a message without walking them whole. Nothing here recurses deeper than the bound, so no
// input of any shape can exhaust the stack.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/Fields.h"

namespace host {

// The deepest nesting of arrays and objects in a JSON text (strings are skipped, so brackets
// inside them do not count). It reads the text as it stands: for a text that is not JSON the
// figure is still an upper bound of what a parser would build.
inline int JsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Parses text as JSON nested at most maxDepth deep; empty when it is not JSON or nests deeper.
inline std::optional<Json> ParseBounded(std::string_view text, int maxDepth) {
    if (JsonNesting(text) > maxDepth) return std::nullopt;
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A value for a message: scalars as JSON (at most `limit` characters, then "..."), arrays and
// objects by their type and size only.
inline std::string ShowValue(const Json& j, std::size_t limit = 40) {
    if (j.is_array()) return "an array of " + std::to_string(j.size());
    if (j.is_object()) return "an object of " + std::to_string(j.size()) + " keys";
    std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (s.size() > limit) s = s.substr(0, limit) + "...";
    return s;
}

}  // namespace host
