// The JSON scene format.
//
// A scene file: {"format": 1, "templates": {NAME: OBJECT, ...}, "objects": [OBJECT, ...]}.
// A manifest names the files of one scene: {"format": 1, "scene": "Game", "files": ["title.json", ...]}.
// OBJECT keys: "name", "active", "position", "rotation" (Euler degrees), "scale", "keep",
// "sprite" {"tint", "order", "shape": rect|ellipse|polygon|image, "size", "points", "fill",
//           "outline", "outlineWidth", "label", "labelColor", "labelSize", "image"},
// "text" {"text", "color", "size", "box", "align": left|center|right, "order"},
// "slider" {"value", "min", "max", "target", "component", "operation", "size"},
// "collider" / "colliders" ({"rect": [w, h]} | {"polygon": [[x, y], ...]} | {"circle": r, "offset"},
//            each with "enabled"), "camera" {"main", "viewport", "viewHeight"},
// "components" [{"type": NAME, FIELD: VALUE, ...}], "children" [OBJECT, ...],
// "from": TEMPLATE (the template's keys, then this object's keys over them) and
// "fields" {TYPE: {FIELD: VALUE}} (field overrides for the template's components).
// A component field's value may be {"$include": "FILE"}: the JSON of that file, relative to the
// folder of the scene's manifest (the per-language texts are kept that way).
// Object references are paths of names from a root ("Main Hall/Sofa"), or relative to the object
// that carries the component ("./Lid", "../Frame").
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace engine {

struct LoadResult {
    bool ok = false;
    std::vector<std::string> problems;  // "file: object path: field: what is wrong"
    std::vector<Object*> roots;
};

// Loads a manifest or a single scene file into the world. With `build` false nothing is
// created beyond what the checks need, and every problem found is reported.
LoadResult LoadScene(World& world, const std::string& path);

// The content directory: OSSIVANE_CONTENT (if set) or the one the build knows.
std::string ContentDir();
std::string DefaultScenePath();  // the shipped scene "Game"

}  // namespace engine
