/*
 * Turns scene state into JSON trees and lists the running sequences as plain text. DumpState
 * writes the world-level values and hands each chosen root to DumpObject, which writes one object
 * and calls itself for the children. DumpComponent adds the fields of each component through the
 * field table registered for its class. Sprites, colliders, children and the other optional parts
 * get a key only when the object has them, so a missing key means the part is absent, not zero.
 */
#include "engine/headless/StateDump.h"

#include "host/Registry.h"

namespace engine {

using host::Json;

namespace {
Json Vec(host::Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}
Json Vec(host::Vec2 v) {
    return Json::array({v.x, v.y});
}
Json Colour(host::Color c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// A class without registered info or without a field table yields an object holding only "type".
Json DumpComponent(const Component& c) {
    Json j = Json::object();
    j["type"] = std::string(c.TypeName());
    const host::ComponentInfo* info = c.Info();
    if (!info || !info->record) return j;
    // Field tables take the component's address as the class's own (as the loader does).
    for (auto& f : info->record->fields) j[f.name] = f.dump(&c);
    return j;
}
}  // namespace

Json DumpObject(Object& o) {
    Json j = Json::object();
    j["name"] = o.Name();
    j["path"] = o.Path();
    j["active"] = o.ActiveSelf();
    j["activeInHierarchy"] = o.ActiveInHierarchy();
    if (o.Destroyed()) j["destroyed"] = true;
    // Position, rotation and scale are the local values; of these only the position is also given
    // in world terms, under "world".
    j["position"] = Vec(o.LocalPosition());
    j["rotation"] = Vec(o.LocalEulerAngles());
    j["scale"] = Vec(o.LocalScale());
    j["world"] = Vec(o.Position());
    if (host::Sprite* s = o.GetSprite())
        j["sprite"] = {{"tint", Colour(s->tint)}, {"order", s->sortingOrder}};
    if (host::TextLabel* t = o.GetText())
        j["text"] = {{"text", t->text},
                     {"color", Colour(t->color)},
                     {"size", t->fontSize},
                     {"order", t->sortingOrder}};
    if (host::Slider* s = o.GetSlider())
        j["slider"] = {{"value", s->value}, {"min", s->min}, {"max", s->max}};
    if (!o.Colliders().empty()) {
        Json cs = Json::array();
        for (auto& c : o.Colliders()) {
            Json cj = Json::object();
            // A kind other than Circle is written as a polygon from its points, and no offset is
            // written for it.
            if (c.kind == host::Collider::Kind::Circle) {
                cj["circle"] = c.radius;
                cj["offset"] = Vec(c.offset);
            } else {
                Json pts = Json::array();
                for (auto p : c.points) pts.push_back(Vec(p));
                cj["polygon"] = pts;
            }
            cj["enabled"] = c.enabled;
            cs.push_back(cj);
        }
        j["colliders"] = cs;
    }
    // The "clip" key stays present without a clip and holds null, so a silent source differs from
    // an object with no source.
    if (host::AudioSource* a = o.GetAudio())
        j["audio"] = {{"clip", a->clip ? Json(a->clip.id) : Json(nullptr)},
                      {"group", a->group},
                      {"loop", a->loop},
                      {"playing", a->playing}};
    if (host::Camera* c = o.GetCamera())
        j["camera"] = {
            {"main", c->main},
            {"viewport", Json::array({c->viewport.x, c->viewport.y, c->viewport.w, c->viewport.h})},
            {"viewHeight", c->viewHeight}};
    if (!o.Components().empty()) {
        Json cs = Json::array();
        for (auto& c : o.Components()) cs.push_back(DumpComponent(*c));
        j["components"] = cs;
    }
    if (!o.Children().empty()) {
        Json cs = Json::array();
        for (Object* c : o.Children()) cs.push_back(DumpObject(*c));
        j["children"] = cs;
    }
    return j;
}

Json DumpState(World& world, Object* root) {
    Json j = Json::object();
    j["frame"] = world.Frame();
    j["time"] = world.Now();
    Json mixer = Json::object();
    // A group whose parameter has no value is left out of the mixer instead of being written as 0.
    for (auto& g : world.Groups())
        if (auto v = world.Parameter(g.volumeParameter)) mixer[g.volumeParameter] = *v;
    j["mixer"] = mixer;
    Json sequences = Json::array();
    for (auto& r : world.RunningSequences())
        sequences.push_back(
            {{"owner", r.owner}, {"type", r.type}, {"name", r.name}, {"waitsFor", r.waitsFor}});
    j["sequences"] = sequences;
    Json objects = Json::array();
    // `root` narrows only the object list; the frame, time, mixer and sequences above still cover
    // the whole world.
    if (root) {
        objects.push_back(DumpObject(*root));
    } else {
        for (Object* r : world.Roots()) objects.push_back(DumpObject(*r));
    }
    j["objects"] = objects;
    return j;
}

// The name goes through Json so that it is quoted and escaped: a name a"b prints as "a\"b", and a
// line break inside a name cannot split the entry.
std::string DescribeSequences(World& world) {
    std::string s;
    for (auto& r : world.RunningSequences())
        s += "  " + r.owner + ": " + r.type + " " + Json(r.name).dump() + " waits for " + r.waitsFor + "\n";
    return s.empty() ? "  none\n" : s;
}

}  // namespace engine
