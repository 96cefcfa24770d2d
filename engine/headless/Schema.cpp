/*
 * Builds a JSON Schema for scene files out of the component registry, so the schema follows the
 * registered field tables. SceneSchema walks the registry once and gives each component two
 * descriptions: a definition used in an object's component list, and an entry under "fields" for
 * overrides. Field values pass through FieldSchema, which asks ValueSchema to translate the
 * codec's name and then also admits an include object. The built-in pieces of an object, such as
 * sprite and collider, come from the fixed tables in Parts. Objects refer to one shared
 * definition, which is how they nest to any depth.
 */
#include "engine/headless/Schema.h"

#include <string>
#include <string_view>

namespace engine {

using host::Json;

namespace {

// Equal minItems and maxItems fix the length: Numbers(3) accepts [1, 2, 3] and refuses [1, 2].
Json Numbers(std::size_t n) {
    return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", n}, {"maxItems", n}};
}

// A colour is four numbers or "#" with six or eight hex digits: "#ff8800" and "#ff880080" match,
// "#f80" does not.
Json ColourSchema() {
    return {
        {"anyOf",
         Json::array({Numbers(4), {{"type", "string"}, {"pattern", "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"}}})}};
}

// The schema of a field's value from its codec's name (host::Codec<T>::Name()).
Json ValueSchema(std::string_view type) {
    constexpr std::string_view kArray = "array of ";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The rest of the name is translated by recursion: "array of vec2" gives an array whose items
    // are Numbers(2).
    if (type.rfind(kArray, 0) == 0)
        return {{"type", "array"}, {"items", ValueSchema(type.substr(kArray.size()))}};
    if (type == "bool") return {{"type", "boolean"}};
    if (type == "int") return {{"type", "integer"}};
    if (type == "float") return {{"type", "number"}};
    if (type == "string") return {{"type", "string"}};
    if (type == "string?") return {{"type", Json::array({"string", "null"})}};
    if (type == "vec2") return Numbers(2);
    if (type == "vec3") return Numbers(3);
    if (type == "color") return ColourSchema();
    if (type == "object")
        return {{"type", Json::array({"string", "null"})},
                {"description", "an object path, or ./ ../ from this object"}};
    if (type == "clip") return {{"type", Json::array({"string", "null"})}, {"description", "a sound name"}};
    if (type == "record") return {{"type", "object"}};
    // A codec name without a case above gets a schema with a description alone, which accepts any
    // value, so an editor does not reject a field it has no rule for.
    return {{"description", std::string(type)}};
}

// A field's value, or {"$include": FILE} standing for it.
Json FieldSchema(const host::FieldInfo& f) {
    // Requiring the key and forbidding others keeps this alternative apart from ordinary record
    // values: {"$include": "a"} fits, the same object with a second key does not.
    Json include = {{"type", "object"},
                    {"properties", {{"$include", {{"type", "string"}}}}},
                    {"required", {"$include"}},
                    {"additionalProperties", false}};
    Json value = ValueSchema(f.typeName);
    value["description"] = f.typeName;
    return {{"anyOf", Json::array({value, include})}};
}

// Returns the schemas keyed by part name; SceneSchema copies each one into the object's properties
// under that key.
Json Parts() {
    Json vec2 = Numbers(2), vec3 = Numbers(3), colour = ColourSchema();
    // Forbidding additional properties lets an editor mark a misspelt key instead of passing over
    // it.
    auto closed = [](Json properties) {
        return Json{
            {"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
    };
    // Kept in a variable because the same shape serves twice, as the single "collider" and as the
    // item of "colliders".
    Json collider = closed({{"rect", vec2},
                            {"polygon", {{"type", "array"}, {"items", vec2}}},
                            {"circle", {{"type", "number"}}},
                            {"offset", vec2},
                            {"enabled", {{"type", "boolean"}}}});
    Json parts = Json::object();
    parts["sprite"] = closed({{"tint", colour},
                              {"order", {{"type", "integer"}}},
                              {"shape", {{"enum", {"rect", "ellipse", "polygon", "image", "none"}}}},
                              {"size", vec2},
                              {"points", {{"type", "array"}, {"items", vec2}}},
                              {"fill", colour},
                              {"outline", colour},
                              {"outlineWidth", {{"type", "number"}}},
                              {"label", {{"type", "string"}}},
                              {"labelColor", colour},
                              {"labelSize", {{"type", "number"}}},
                              {"image", {{"type", "string"}}}});
    parts["text"] = closed({{"text", {{"type", "string"}}},
                            {"color", colour},
                            {"size", {{"type", "number"}}},
                            {"box", vec2},
                            {"align", {{"enum", {"left", "center", "right"}}}},
                            {"order", {{"type", "integer"}}}});
    parts["slider"] = closed({{"value", {{"type", "number"}}},
                              {"min", {{"type", "number"}}},
                              {"max", {{"type", "number"}}},
                              {"target", {{"type", "string"}}},
                              {"component", {{"type", "string"}}},
                              {"operation", {{"type", "string"}}},
                              {"size", vec2}});
    parts["collider"] = collider;
    parts["colliders"] = {{"type", "array"}, {"items", collider}};
    parts["camera"] = closed(
        {{"main", {{"type", "boolean"}}}, {"viewport", Numbers(4)}, {"viewHeight", {{"type", "number"}}}});
    return parts;
}

}  // namespace

Json SceneSchema(const host::Registry& registry) {
    Json defs = Json::object();
    Json components = Json::array();
    Json overrides = Json::object();  // "fields": {TYPE: {FIELD: VALUE}}
    for (const host::ComponentInfo& info : registry.All()) {
        // The constant type name makes a component entry match the definition of its own class
        // only, which decides between the alternatives in "components".
        Json properties = {{"type", {{"const", info.name}}}};
        Json fields = Json::object();
        // A class registered without a field table still gets a definition, one that admits
        // nothing but "type".
        if (info.record)
            for (const host::FieldInfo& f : info.record->fields) fields[f.name] = FieldSchema(f);
        // The fields are gathered apart from "type" because the overrides below need them without
        // it; there the type is already the key.
        for (auto it = fields.begin(); it != fields.end(); ++it) properties[it.key()] = it.value();
        // The key under $defs and the reference pushed below must be spelled alike, or the
        // reference leads nowhere.
        defs["component " + info.name] = {{"type", "object"},
                                          {"properties", properties},
                                          {"required", {"type"}},
                                          {"additionalProperties", false}};
        components.push_back({{"$ref", "#/$defs/component " + info.name}});
        // Nothing is required here, so an override may name just the one field it changes.
        overrides[info.name] = {{"type", "object"}, {"properties", fields}, {"additionalProperties", false}};
    }
    Json object = {{"type", "object"}, {"additionalProperties", false}};
    // A name needs at least one character and may hold no slash, since object paths are written
    // with slashes.
    Json props = {{"name", {{"type", "string"}, {"pattern", "^[^/]+$"}}},
                  {"from", {{"type", "string"}, {"description", "a template's name"}}},
                  {"active", {{"type", "boolean"}}},
                  {"position", Numbers(3)},
                  {"rotation", Numbers(3)},
                  {"scale", Numbers(3)},
                  {"keep", {{"type", "boolean"}}}};
    Json parts = Parts();
    for (auto it = parts.begin(); it != parts.end(); ++it) props[it.key()] = it.value();
    props["components"] = {{"type", "array"}, {"items", {{"anyOf", components}}}};
    // Children refer back to the object definition instead of holding a copy, as a copy would have
    // to contain itself.
    props["children"] = {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}};
    props["fields"] = {{"type", "object"}, {"properties", overrides}, {"additionalProperties", false}};
    object["properties"] = props;
    defs["object"] = object;
    // Only "format" has a fixed value, and no key is required at this level. Templates may have
    // any name, but each value must be an object as defined under $defs.
    return {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
            {"title", "A scene file or manifest of The Ossivane Laboratory"},
            {"type", "object"},
            {"properties",
             {{"format", {{"const", 1}}},
              {"scene", {{"type", "string"}}},
              {"files", {{"type", "array"}, {"items", {{"type", "string"}}}}},
              {"templates", {{"type", "object"}, {"additionalProperties", {{"$ref", "#/$defs/object"}}}}},
              {"objects", {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}}}}},
            {"additionalProperties", false},
            {"$defs", defs}};
}

}  // namespace engine
