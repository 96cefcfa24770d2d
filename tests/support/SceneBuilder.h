// Building test scenes as JSON: objects, colliders and buttons, in the scene format of
// engine/SceneLoader.h.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace support {

using Json = nlohmann::ordered_json;

// A rectangle collider's shape, `w` by `h` units.
inline Json Rect(float w, float h) {
    return Json{{"rect", {w, h}}};
}

// An object named `name` with the keys of `extra` ("position", "components", "children", ...).
inline Json Obj(std::string name, Json extra = Json::object()) {
    Json o{{"name", std::move(name)}};
    for (auto it = extra.begin(); it != extra.end(); ++it) o[it.key()] = it.value();
    return o;
}

// A clickable 120 x 80 rectangle at (x, y) carrying `components`.
inline Json Button(std::string name, float x, float y, Json components, bool active = true) {
    return Obj(std::move(name), {{"position", {x, y, 0}},
                                 {"active", active},
                                 {"sprite", {{"shape", "rect"}, {"size", {120, 80}}}},
                                 {"collider", Rect(120, 80)},
                                 {"components", std::move(components)}});
}

}  // namespace support
