/*
 * Builds scene objects in a World from JSON, given either a single scene or a manifest that lists
 * several files. LoadScene drives one Loader through reading the entry file, collecting the
 * templates of the listed files, building the object trees with their parts and components, and
 * then resolving references by path. Errors in objects and fields are gathered as text instead of
 * stopping at the first, tagged with a position that the build steps keep up to date in shared
 * members. Components are awakened only when the whole load had no problem; otherwise the roots
 * built are destroyed.
 */
#include "engine/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/BoundedJson.h"
#include "host/Registry.h"

namespace engine {

namespace fs = std::filesystem;
using host::Json;

std::string ContentDir() {
    return OSSIVANE_CONTENT_DIR;
}
std::string DefaultScenePath() {
    return ContentDir() + "/scene/game.json";
}

namespace {

constexpr int kFormat = 1;
// Authored scenes nest a few dozen levels at most (objects in children arrays, values in fields);
// anything deeper is refused before it is parsed, so no input can exhaust the stack.
constexpr int kMaxNesting = 128;

// Only an integer counts: 1 passes, while 1.0, "1" or a missing key fail. Input that is not an
// object is turned down first, so callers may pass whatever the parser gave them.
bool HasFormat(const Json& j) {
    if (!j.is_object()) return false;
    auto it = j.find("format");
    return it != j.end() && it->is_number_integer() && it->get<long long>() == kFormat;
}

// Marks a failure of a whole file, as opposed to host::FieldError for one value. Loader has a
// method of the same name that hides this type, which is why code inside the class spells it
// engine::Problem.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A reference seen while loading, kept until every object exists. The target pointer is written
// through later, so the field it points at must not move or be destroyed before ResolveReferences
// has run.
struct PendingRef {
    host::ObjectRef* target;
    std::string path;
    Object* owner;
    std::string where;  // file: object path: field
    Component* component;
};

class Loader : public host::LoadContext {
public:
    explicit Loader(World& w) : world_(w) {}

    // Called back by codecs in the middle of loading a field. It copies the loader's current
    // position, so currentObject_ and where_ must be right before a field's load is started.
    void Reference(host::ObjectRef& target, const std::string& path) override {
        refs_.push_back({&target, path, currentObject_, where_, currentComponent_});
    }
    host::AudioClip Clip(const std::string& id) override {
        // Without a clipLoader in the world, a clip made from just the id and 0 is used. A clip
        // that tests false becomes a FieldError, which the caller reports with the position of the
        // field.
        host::AudioClip c = world_.clipLoader ? world_.clipLoader(id) : host::AudioClip{id, 0};
        if (!c) throw host::FieldError("no sound \"" + id + "\" under content/sounds");
        return c;
    }

    void Problem(const std::string& what) { result.problems.push_back(what); }

    Json ReadJson(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw engine::Problem(file.string() + ": cannot be read");
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        // Depth is measured on the raw text, because the parser would already have recursed by the
        // time a parsed value could be measured. 128 levels pass and 129 are refused.
        if (host::JsonNesting(text) > kMaxNesting)
            throw engine::Problem(file.string() + ": nests deeper than " + std::to_string(kMaxNesting) +
                                  " levels");
        try {
            return Json::parse(text);
        } catch (const Json::parse_error& e) {
            // Parse errors are turned into the file-level type, so Build can note a broken file
            // and go on with the next one.
            throw engine::Problem(file.string() + ": not valid JSON: " + e.what());
        }
    }

    // Decides what the entry file is. With "files" it is a manifest: it contributes only file
    // names, relative to its own folder, and its other content is not built. Without "files" it is
    // itself the one scene file. Errors thrown here end the load, since there is nothing yet to go
    // on with.
    void LoadFile(const fs::path& file) {
        // Stays the folder of the entry file for the whole load; includes are looked up from here,
        // even when a listed file sits in a subfolder.
        baseDir_ = file.parent_path();
        Json j = ReadJson(file);
        file_ = file.filename().string();
        if (!j.is_object()) throw engine::Problem(file_ + ": a scene file is a JSON object");
        if (!HasFormat(j)) throw engine::Problem(file_ + ": \"format\" must be " + std::to_string(kFormat));
        if (j.contains("files")) {
            for (auto& f : j["files"]) {
                if (!f.is_string()) throw engine::Problem(file_ + ": \"files\" holds file names");
                files_.push_back(file.parent_path() / f.get<std::string>());
            }
            return;
        }
        files_.push_back(file);
        // Stored under the same string that Build looks up, so the file is not read and parsed a
        // second time.
        parsed_[file.string()] = std::move(j);
    }

    // Works in three passes: read the files and collect templates, build objects in file order,
    // then resolve references. Resolving has to come last because a path may name an object from a
    // later file.
    void Build() {
        // Templates of every file first, so any file may use any template.
        std::vector<std::pair<std::string, Json>> docs;
        for (auto& f : files_) {
            Json j;
            try {
                auto cached = parsed_.find(f.string());
                if (cached != parsed_.end())
                    j = std::move(cached->second);
                else
                    j = ReadJson(f);
            } catch (const engine::Problem& p) {
                // A file that cannot be read or parsed is noted and skipped, so one run can report
                // the problems of the remaining files too.
                Problem(p.what());
                continue;
            }
            std::string name = f.filename().string();
            if (!HasFormat(j)) {
                Problem(name + ": \"format\" must be " + std::to_string(kFormat));
                continue;
            }
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.key() != "format" && it.key() != "templates" && it.key() != "objects")
                    Problem(name + ": unknown key \"" + it.key() + "\"");
            if (j.contains("templates")) {
                if (!j["templates"].is_object()) {
                    Problem(name + ": \"templates\" must be an object");
                } else {
                    for (auto it = j["templates"].begin(); it != j["templates"].end(); ++it) {
                        if (templates_.count(it.key()))
                            Problem(name + ": template \"" + it.key() + "\" defined twice");
                        // Templates share one set of names across files. On a duplicate the later
                        // one replaces the earlier, but the noted problem makes LoadScene discard
                        // the result anyway.
                        templates_[it.key()] = it.value();
                    }
                }
            }
            docs.emplace_back(name, std::move(j));
        }
        for (auto& [name, j] : docs) {
            // BuildObject and BuildComponent start their messages with this name, so it is set
            // before the first object of each file.
            file_ = name;
            if (!j.contains("objects")) continue;
            if (!j["objects"].is_array()) {
                Problem(name + ": \"objects\" must be an array");
                continue;
            }
            for (auto& o : j["objects"])
                if (Object* r = BuildObject(o, nullptr, "")) result.roots.push_back(r);
        }
        ResolveReferences();
    }

    std::vector<Component*> components;
    LoadResult result;

private:
    // Lays the object's own keys over the template it names, after expanding that template in
    // turn. Only "fields" is merged, per type and field: a template with {"A": {"x": 1, "y": 2}}
    // and an object with {"A": {"y": 3}} give {"A": {"x": 1, "y": 3}}. Other keys replace the
    // template's value whole, so a "children" array is not appended to. Children with their own
    // "from" are expanded when BuildObject reaches them.
    Json Expand(const Json& j, const std::string& where, int depth = 0) {
        if (!j.contains("from")) return j;
        // Ends a template that leads back to itself: its "from" keeps being followed until depth
        // 9, where this throws.
        if (depth > 8) throw host::FieldError("templates nest too deep");
        if (!j["from"].is_string()) throw host::FieldError("\"from\" names a template");
        std::string t = j["from"].get<std::string>();
        auto it = templates_.find(t);
        if (it == templates_.end()) throw host::FieldError("no template \"" + t + "\"");
        Json base = Expand(it->second, where, depth + 1);
        for (auto k = j.begin(); k != j.end(); ++k) {
            if (k.key() == "from") continue;
            if (k.key() == "fields") CheckFields(k.value());
            if (k.key() == "fields" && base.contains("fields")) {
                // The template's side is checked as well, since the merge below treats both levels
                // as objects.
                CheckFields(base["fields"]);
                for (auto f = k.value().begin(); f != k.value().end(); ++f) {
                    Json& into = base["fields"][f.key()];
                    // A component type the template did not mention comes back from operator[] as
                    // null and starts as an empty object.
                    if (into.is_null()) into = Json::object();
                    into.update(f.value());
                }
                continue;
            }
            base[k.key()] = k.value();
        }
        return base;
    }

    // "fields": {TYPE: {FIELD: VALUE}}, an object of objects.
    static void CheckFields(const Json& fields) {
        if (!fields.is_object()) throw host::FieldError("\"fields\" must be an object of component types");
        for (auto f = fields.begin(); f != fields.end(); ++f)
            if (!f.value().is_object())
                throw host::FieldError("\"fields\": " + f.key() + " must be an object of field values");
    }

    static host::Look::Shape ShapeOf(const std::string& s) {
        if (s == "rect") return host::Look::Shape::Rect;
        if (s == "ellipse") return host::Look::Shape::Ellipse;
        if (s == "polygon") return host::Look::Shape::Polygon;
        if (s == "image") return host::Look::Shape::Image;
        if (s == "none") return host::Look::Shape::None;
        throw host::FieldError("shape must be rect, ellipse, polygon, image or none");
    }

    // Leaves out untouched when the key is absent, so the value it held before the call is the
    // default. A codec's error gets the key put in front, which lets the final message name the
    // part that failed.
    template <class T>
    void Get(const Json& j, const char* key, T& out) {
        if (!j.contains(key)) return;
        try {
            host::Codec<T>::Load(out, j[key], *this);
        } catch (const host::FieldError& e) {
            throw host::FieldError(std::string(key) + ": " + e.what());
        }
    }

    // Rejects keys outside the list, so that a misspelt key is reported instead of leaving a
    // default silently in place.
    static void OnlyKeys(const Json& j, std::initializer_list<const char*> keys, const char* what) {
        if (!j.is_object()) throw host::FieldError(std::string(what) + " must be an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known |= it.key() == k;
            if (!known) throw host::FieldError(std::string(what) + ": unknown key \"" + it.key() + "\"");
        }
    }

    // Adds the optional parts an object describes. The first FieldError leaves the function, so
    // later parts of that object are not built; BuildObject records the message and still goes on
    // to components and children.
    void Parts(Object& o, const Json& j) {
        if (j.contains("sprite")) {
            const Json& s = j["sprite"];
            OnlyKeys(s,
                     {"tint", "order", "shape", "size", "points", "fill", "outline", "outlineWidth", "label",
                      "labelColor", "labelSize", "image"},
                     "sprite");
            host::Sprite& sp = o.AddSprite();
            Get(s, "tint", sp.tint);
            Get(s, "order", sp.sortingOrder);
            std::string shape = "rect";
            Get(s, "shape", shape);
            sp.look.shape = ShapeOf(shape);
            Get(s, "size", sp.look.size);
            Get(s, "points", sp.look.points);
            Get(s, "fill", sp.look.fill);
            Get(s, "outline", sp.look.outline);
            Get(s, "outlineWidth", sp.look.outlineWidth);
            Get(s, "label", sp.look.label);
            Get(s, "labelColor", sp.look.labelColor);
            Get(s, "labelSize", sp.look.labelSize);
            Get(s, "image", sp.look.image);
            if (sp.look.shape == host::Look::Shape::Polygon && sp.look.points.size() < 3)
                throw host::FieldError("sprite: a polygon needs at least 3 points");
        }
        if (j.contains("text")) {
            const Json& t = j["text"];
            OnlyKeys(t, {"text", "color", "size", "box", "align", "order"}, "text");
            host::TextLabel& tl = o.AddText();
            Get(t, "text", tl.text);
            Get(t, "color", tl.color);
            Get(t, "size", tl.fontSize);
            Get(t, "box", tl.box);
            Get(t, "order", tl.sortingOrder);
            std::string align = "center";
            Get(t, "align", align);
            if (align == "left")
                tl.align = host::TextLabel::Align::Left;
            else if (align == "right")
                tl.align = host::TextLabel::Align::Right;
            else if (align == "center")
                tl.align = host::TextLabel::Align::Center;
            else
                throw host::FieldError("text: align must be left, center or right");
        }
        if (j.contains("slider")) {
            const Json& s = j["slider"];
            OnlyKeys(s, {"value", "min", "max", "target", "component", "operation", "size"}, "slider");
            host::Slider& sl = o.AddSlider();
            Get(s, "value", sl.value);
            Get(s, "min", sl.min);
            Get(s, "max", sl.max);
            std::string objectWhere = where_;
            // Reference copies where_ during the Get below, so the position is extended just for
            // that call and then put back for the parts that follow.
            where_ = objectWhere + ": slider.target";
            Get(s, "target", sl.target);
            where_ = objectWhere;
            Get(s, "component", sl.component);
            Get(s, "operation", sl.operation);
            Get(s, "size", sl.size);
            // A slider without an operation calls nothing and needs no check. For the others the
            // last value records whether a target path was written, which tells ResolveReferences
            // later if a missing target has already been reported.
            if (!sl.operation.empty())
                sliders_.push_back({&o, where_, s.contains("target") && !s["target"].is_null()});
        }
        // Shared by "collider" and "colliders", which may both be present and then add up. When
        // one entry holds several shapes, rect wins over polygon and polygon over circle.
        auto collider = [&](const Json& c) {
            OnlyKeys(c, {"rect", "polygon", "circle", "offset", "enabled"}, "collider");
            host::Collider col;
            if (c.contains("rect")) {
                host::Vec2 size;
                Get(c, "rect", size);
                host::Vec2 off;
                Get(c, "offset", off);
                // The rectangle is centred on its offset. Size [4, 2] with offset [1, 0] gives
                // half sizes 2 and 1 and the corners (-1, -1), (3, -1), (3, 1) and (-1, 1).
                float hx = size.x / 2, hy = size.y / 2;
                col.points = {{off.x - hx, off.y - hy},
                              {off.x + hx, off.y - hy},
                              {off.x + hx, off.y + hy},
                              {off.x - hx, off.y + hy}};
            } else if (c.contains("polygon")) {
                Get(c, "polygon", col.points);
                if (col.points.size() < 3)
                    throw host::FieldError("collider: a polygon needs at least 3 points");
            } else if (c.contains("circle")) {
                col.kind = host::Collider::Kind::Circle;
                Get(c, "circle", col.radius);
                Get(c, "offset", col.offset);
            } else {
                throw host::FieldError("collider: give rect, polygon or circle");
            }
            Get(c, "enabled", col.enabled);
            o.AddCollider(std::move(col));
        };
        if (j.contains("collider")) collider(j["collider"]);
        if (j.contains("colliders")) {
            if (!j["colliders"].is_array()) throw host::FieldError("colliders must be an array");
            for (auto& c : j["colliders"]) collider(c);
        }
        if (j.contains("camera")) {
            const Json& c = j["camera"];
            OnlyKeys(c, {"main", "viewport", "viewHeight"}, "camera");
            host::Camera& cam = o.AddCamera();
            Get(c, "main", cam.main);
            if (c.contains("viewport")) {
                // Read into a vector first so that the count can be checked before the four values
                // are indexed.
                std::vector<float> v;
                Get(c, "viewport", v);
                if (v.size() != 4) throw host::FieldError("camera: viewport is [x, y, w, h]");
                cam.viewport = {v[0], v[1], v[2], v[3]};
            }
            Get(c, "viewHeight", cam.viewHeight);
        }
    }

    // Builds one object and then its subtree. Errors found before world_.Create return null and
    // skip the children too; errors after it are only recorded, and the object is kept so that its
    // components and children can be checked in the same run.
    Object* BuildObject(const Json& raw, Object* parent, const std::string& parentPath) {
        // A provisional name for messages, taken without trusting the shape of the input; "?"
        // stands in until a template may have supplied the real one.
        std::string name = raw.is_object() && raw.contains("name") && raw["name"].is_string()
                               ? raw["name"].get<std::string>()
                               : std::string("?");
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        where_ = file_ + ": " + path;
        Json expanded;
        // Points at the input itself or at the expanded copy, which avoids copying the JSON of
        // objects that use no template.
        const Json* jp = &raw;
        try {
            if (!raw.is_object()) throw host::FieldError("an object must be a JSON object");
            if (raw.contains("from")) {
                expanded = Expand(raw, where_);
                jp = &expanded;
            }
            const Json& j = *jp;
            OnlyKeys(j,
                     {"name", "active", "position", "rotation", "scale", "keep", "sprite", "text", "slider",
                      "collider", "colliders", "camera", "components", "children", "fields"},
                     "object");
            if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
                throw host::FieldError("every object needs a \"name\"");
            // Paths are split at '/', so an object with one in its name could not be reached by
            // FindPath or ResolvePath.
            if (j["name"].get<std::string>().find('/') != std::string::npos)
                throw host::FieldError("a name may not contain '/'");
            if (j.contains("fields")) CheckFields(j["fields"]);
        } catch (const host::FieldError& e) {
            Problem(where_ + ": " + e.what());
            return nullptr;
        } catch (const Json::exception& e) {
            Problem(where_ + ": " + e.what());
            return nullptr;
        }
        const Json& j = *jp;
        name = j["name"].get<std::string>();  // a template may give the name
        path = parentPath.empty() ? name : parentPath + "/" + name;
        where_ = file_ + ": " + path;
        Object* o = world_.Create(name, parent);
        // Must be set before Parts, because a slider target is recorded with this object as the
        // start of its relative path.
        currentObject_ = o;
        try {
            bool active = true;
            Get(j, "active", active);
            host::Vec3 v;
            Get(j, "position", v);
            o->SetLocalPosition(v);
            host::Vec3 r;
            Get(j, "rotation", r);
            o->SetLocalEulerAngles(r);
            host::Vec3 s{1, 1, 1};
            Get(j, "scale", s);
            o->SetLocalScale(s);
            bool keep = false;
            Get(j, "keep", keep);
            if (keep) o->KeepAcrossReload();
            SetActiveQuietly(*o, active);
            Parts(*o, j);
        } catch (const host::FieldError& e) {
            Problem(where_ + ": " + e.what());
        } catch (const Json::exception& e) {
            Problem(where_ + ": " + e.what());
        }
        if (j.contains("components")) {
            if (!j["components"].is_array()) {
                Problem(where_ + ": components must be an array");
            } else {
                for (auto& c : j["components"])
                    BuildComponent(*o, c, j.contains("fields") ? &j["fields"] : nullptr, path);
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                Problem(where_ + ": children must be an array");
            } else {
                for (auto& c : j["children"]) BuildObject(c, o, path);
            }
        }
        return o;
    }

    void SetActiveQuietly(Object& o, bool active) {
        // Activity is settled before any handler runs; the loader awakens components afterwards.
        if (o.ActiveSelf() != active) o.SetActive(active);
    }

    // Makes the component by type name, attaches it, and loads each field through the type's
    // record. A bad field is noted and the next one tried. The component is listed for awakening
    // at the end, once its fields have been gone through.
    void BuildComponent(Object& o, const Json& c, const Json* overrides, const std::string& path) {
        currentObject_ = &o;
        // Parts and the fields of an earlier component move where_ on, so it is brought back to
        // the object here.
        where_ = file_ + ": " + path;
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(where_ + ": a component needs a \"type\"");
            return;
        }
        std::string type = c["type"].get<std::string>();
        const host::ComponentInfo* info = world_.registry->Find(type);
        if (!info) {
            Problem(where_ + ": unknown component \"" + type + "\"");
            return;
        }
        auto comp = info->make();
        Component* raw = world_.Attach(o, std::move(comp));
        currentComponent_ = raw;
        Json merged;
        const Json* fp = &c;
        // Values under "fields" for this type win over the component's own: "speed": 1 here and
        // {"speed": 2} there load 2. The update is shallow, so an object or array value is
        // replaced whole. Each component of that type on the object gets the same overrides.
        if (overrides && overrides->contains(type)) {
            merged = c;
            merged.update((*overrides)[type]);
            fp = &merged;
        }
        const Json& fields = *fp;
        const std::string componentWhere = file_ + ": " + path + ": " + type + ".";
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it.key() == "type") continue;
            // Set before the load, since Reference copies it. The result reads like "a.json:
            // Room/Door: Lock.open".
            where_ = componentWhere;
            where_ += it.key();
            const host::FieldInfo* f = info->record->FindField(it.key());
            if (!f) {
                Problem(where_ + ": unknown field");
                continue;
            }
            try {
                if (HasInclude(it.value())) {
                    // Includes are replaced in a copy because the scene's JSON is const here;
                    // values without an include are loaded directly.
                    Json value = it.value();
                    ResolveIncludes(value, 0);
                    f->load(raw, value, *this);
                } else {
                    f->load(raw, it.value(), *this);
                }
            } catch (const host::FieldError& e) {
                Problem(where_ + ": " + e.what());
            } catch (const engine::Problem& e) {
                Problem(where_ + ": " + e.what());
            } catch (const Json::exception& e) {
                Problem(where_ + ": " + e.what());
            }
        }
        components.push_back(raw);
        // Cleared so that a slider target on a later object is not recorded under this component.
        currentComponent_ = nullptr;
    }

    // A field value {"$include": "texts/en.json"} stands for the JSON of that file, relative to the
    // folder of the scene's manifest (texts live in one file per language).
    static bool HasInclude(const Json& v) {
        if (v.is_object()) {
            // The key counts only when it stands alone; an object with "$include" and a second key
            // is ordinary data, and only its values are searched.
            if (v.size() == 1 && v.contains("$include")) return true;
            for (auto& e : v)
                if (HasInclude(e)) return true;
        } else if (v.is_array()) {
            for (auto& e : v)
                if (HasInclude(e)) return true;
        }
        return false;
    }

    void ResolveIncludes(Json& v, int depth) {
        // Depth counts files, not levels of nesting, as the loop below passes it on unchanged. A
        // chain of four included files passes and a fifth throws, which also ends a file that
        // includes itself.
        if (depth > 4) throw host::FieldError("includes nest too deep");
        if (v.is_object() && v.size() == 1 && v.contains("$include")) {
            if (!v["$include"].is_string()) throw host::FieldError("\"$include\" names a file");
            std::string name = v["$include"].get<std::string>();
            // Two dots are refused anywhere in the name, even in "a..b.json". Inside then covers
            // what the text cannot show, such as links.
            if (name.find("..") != std::string::npos || (!name.empty() && name[0] == '/') || !Inside(name))
                throw host::FieldError("an include stays inside the content folder: \"" + name + "\"");
            // The name was copied out first because this assignment overwrites the value that held
            // it. An include within the included file is again looked up from baseDir_, not from
            // that file's folder.
            v = ReadJson(baseDir_ / name);
            ResolveIncludes(v, depth + 1);
            return;
        }
        if (v.is_object() || v.is_array())
            for (auto& e : v) ResolveIncludes(e, depth);
    }

    // Whether the file an include names lies inside the content folder once every link in its path
    // is followed (a link may not lead out of it). A file that does not exist is left to the read.
    bool Inside(const std::string& name) const {
        std::error_code ec;
        const fs::path root = fs::canonical(baseDir_, ec);
        if (ec) return false;
        const fs::path target = fs::weakly_canonical(baseDir_ / name, ec);
        if (ec) return false;
        // With root /c, the target /c/texts/en.json gives "texts/en.json" and passes, while /d/x
        // gives "../d/x" and fails on its first part.
        const fs::path relative = target.lexically_relative(root);
        return !relative.empty() && *relative.begin() != "..";
    }

    Object* ResolvePath(const std::string& path, Object* owner) {
        // Only a path that begins with a dot part is relative to the owner; others are looked up
        // from the world. For an owner Room/Door, "../Lamp" goes to Room and then to its child
        // Lamp. Stepping above a root gives null, which the caller reports.
        if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || path == "." || path == "..") {
            Object* cur = owner;
            std::string_view rest = path;
            while (cur && !rest.empty()) {
                auto slash = rest.find('/');
                std::string_view part = rest.substr(0, slash);
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
                if (part == ".") continue;
                if (part == "..")
                    cur = cur->Parent();
                else
                    cur = cur->Child(part);
            }
            return cur;
        }
        return world_.FindPath(path);
    }

    void ResolveReferences() {
        for (auto& r : refs_) {
            Object* o = ResolvePath(r.path, r.owner);
            if (!o) {
                Problem(r.where + ": no object at path \"" + r.path + "\"");
                continue;
            }
            *r.target = o->Ref();
        }
        // Runs after the loop above because it reads the targets written there. It checks the
        // chain that SetSliderValue follows by name, so a wrong component or operation shows up at
        // load and not at the first drag.
        for (auto& [o, where, hasPath] : sliders_) {
            host::Slider* s = o->GetSlider();
            Object* t = s->target.get();
            if (!t) {
                if (!hasPath) Problem(where + ": slider.target: a slider with an operation needs a target");
                continue;  // a path that names nothing was reported with the references
            }
            Component* c = t->FindComponent(s->component);
            if (!c) {
                Problem(where + ": slider.component: the target has no component \"" + s->component + "\"");
                continue;
            }
            const host::OperationInfo* op = c->Info()->record->FindOperation(s->operation);
            // One argument, because SetSliderValue passes just the new value.
            if (!op || op->arity != 1)
                Problem(where + ": slider.operation: " + s->component + " has no one-argument operation \"" +
                        s->operation + "\"");
        }
    }

    World& world_;
    std::vector<fs::path> files_;
    fs::path baseDir_;
    std::map<std::string, Json> parsed_;  // files already read while looking for a manifest
    std::map<std::string, Json> templates_;
    std::vector<PendingRef> refs_;
    struct PendingSlider {
        Object* object;
        std::string where;
        bool hasPath;
    };
    std::vector<PendingSlider> sliders_;
    // The current position for messages. These two are shared by the build steps, so code that
    // narrows where_ has to set it again before reporting about something else.
    std::string file_, where_;
    Object* currentObject_ = nullptr;
    Component* currentComponent_ = nullptr;
};

}  // namespace

// Loads all or nothing: a single problem means no roots in the result and ok left unset. The
// problem list is returned either way.
LoadResult LoadScene(World& world, const std::string& path) {
    Loader loader(world);
    // The earlier value is put back afterwards, so a call made while the world is already loading
    // does not end that state.
    bool wasLoading = world.loading;
    world.loading = true;
    try {
        loader.LoadFile(path);
        loader.Build();
    } catch (const Problem& p) {
        loader.Problem(p.what());
    } catch (const Json::exception& e) {
        loader.Problem(path + ": " + e.what());
    }
    world.loading = wasLoading;
    LoadResult result = std::move(loader.result);
    if (!result.problems.empty()) {
        // Clearing the list after the destruction keeps pointers to destroyed objects out of the
        // result.
        for (Object* r : result.roots) world.DestroyNow(r);
        result.roots.clear();
        return result;
    }
    result.ok = true;
    // Comes after the problem check and with the loading flag restored, when references are
    // already filled in and a component can use its targets.
    world.Awaken(loader.components);
    return result;
}

}  // namespace engine
