// Field tables. Each component class and each plain record declares its authored fields once:
//
//   static void Describe(host::Schema<CameraZoom>& s) {
//       s.Field("colliderOff", &CameraZoom::colliderOff);
//       s.Field("backGround", &CameraZoom::backGround).MinLength(2);
//       s.Op("TextDel", &GameManager::TextDel);
//   }
//
// The scene loader, the scene checker, the state dump, the scenario runner's `call`, delayed calls
// by name and slider bindings all read this one table. Records serialise with their keys in the
// order of the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "host/Math.h"
#include "host/Object.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace host {

class Component;
using Json = nlohmann::ordered_json;

// A value that cannot be read: a wrong type or a malformed entry. The loader adds where it stood.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What reading a field needs from the loader: object paths and sound clips.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Resolves `path` into `target`, now or once every object of the scene exists.
    virtual void Reference(ObjectRef& target, const std::string& path) = 0;
    virtual AudioClip Clip(const std::string& id) = 0;
};

template <class T, class = void>
struct Codec;  // Load(T&, const Json&, LoadContext&), Dump(const T&) -> Json, Name()

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// What a numeric field stands for, so the checker can test it against the authored tables.
enum class FieldMeaning { Plain, SoundEffect, Music, DisplayText };

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::size_t minLength = 0;  // arrays: the length the code indexes up to
    FieldMeaning meaning = FieldMeaning::Plain;
    std::function<void(void*, const Json&, LoadContext&)> load;
    std::function<Json(const void*)> dump;
    std::function<std::size_t(const void*)> length;              // arrays only
    std::function<std::vector<long long>(const void*)> numbers;  // ints and int arrays
};

struct OperationInfo {
    std::string name;
    std::size_t arity = 0;
    bool returnsSequence = false;
    // Converts the arguments (wrong count or type: FieldError) and calls the operation.
    std::function<Sequence(void*, const std::vector<Json>&, LoadContext&)> call;
};

struct RecordInfo {
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::string> tags;  // facts the content checker tests, e.g. "moves-camera"
    const FieldInfo* FindField(std::string_view name) const {
        for (auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    // By name; where the name is overloaded, the one taking `arity` arguments (if given).
    const OperationInfo* FindOperation(std::string_view name, std::size_t arity = SIZE_MAX) const {
        const OperationInfo* byName = nullptr;
        for (auto& o : operations) {
            if (o.name != name) continue;
            if (o.arity == arity) return &o;
            if (!byName) byName = &o;
        }
        return byName;
    }
    bool HasTag(std::string_view tag) const {
        for (auto& t : tags)
            if (t == tag) return true;
        return false;
    }
};

template <class T>
const RecordInfo& InfoOf();

template <class T>
class Schema {
public:
    explicit Schema(RecordInfo& info) : info_(info) {}

    class FieldBuilder {
    public:
        explicit FieldBuilder(FieldInfo& f) : f_(f) {}
        FieldBuilder& MinLength(std::size_t n) {
            f_.minLength = n;
            return *this;
        }
        FieldBuilder& SoundEffect() {
            f_.meaning = FieldMeaning::SoundEffect;
            return *this;
        }
        FieldBuilder& Music() {
            f_.meaning = FieldMeaning::Music;
            return *this;
        }
        FieldBuilder& DisplayText() {
            f_.meaning = FieldMeaning::DisplayText;
            return *this;
        }

    private:
        FieldInfo& f_;
    };

    template <class F>
    FieldBuilder Field(const char* name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<F>::Name();
        f.load = [member](void* obj, const Json& j, LoadContext& ctx) {
            Codec<F>::Load(static_cast<T*>(obj)->*member, j, ctx);
        };
        f.dump = [member](const void* obj) { return Codec<F>::Dump(static_cast<const T*>(obj)->*member); };
        if constexpr (IsVector<F>::value) {
            f.length = [member](const void* obj) { return (static_cast<const T*>(obj)->*member).size(); };
            if constexpr (std::is_same_v<typename F::value_type, int>)
                f.numbers = [member](const void* obj) {
                    auto& v = static_cast<const T*>(obj)->*member;
                    return std::vector<long long>(v.begin(), v.end());
                };
        }
        if constexpr (std::is_same_v<F, int>)
            f.numbers = [member](const void* obj) {
                return std::vector<long long>{static_cast<const T*>(obj)->*member};
            };
        info_.fields.push_back(std::move(f));
        return FieldBuilder(info_.fields.back());
    }

    template <class R, class... A>
    Schema& Op(const char* name, R (T::*fn)(A...)) {
        static_assert(std::is_void_v<R> || std::is_same_v<R, Sequence>,
                      "operations return void or a Sequence");
        OperationInfo op;
        op.name = name;
        op.arity = sizeof...(A);
        op.returnsSequence = std::is_same_v<R, Sequence>;
        op.call = [fn](void* obj, const std::vector<Json>& args, LoadContext& ctx) -> Sequence {
            if (args.size() != sizeof...(A))
                throw FieldError("takes " + std::to_string(sizeof...(A)) + " arguments, not " +
                                 std::to_string(args.size()));
            return CallWith<R, A...>(static_cast<T*>(obj), fn, args, ctx, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    Schema& Tag(const char* tag) {
        info_.tags.emplace_back(tag);
        return *this;
    }

private:
    template <class R, class... A, std::size_t... I>
    static Sequence CallWith(T* obj, R (T::*fn)(A...), const std::vector<Json>& args, LoadContext& ctx,
                             std::index_sequence<I...>) {
        std::tuple<std::decay_t<A>...> values;
        (Codec<std::decay_t<A>>::Load(std::get<I>(values), args[I], ctx), ...);
        if constexpr (std::is_same_v<R, Sequence>) {
            return (obj->*fn)(std::get<I>(values)...);
        } else {
            (obj->*fn)(std::get<I>(values)...);
            return {};
        }
    }
    RecordInfo& info_;
};

// Builds (once) the table of a record or component class from its static Describe.
template <class T>
const RecordInfo& InfoOf() {
    static const RecordInfo info = [] {
        RecordInfo i;
        Schema<T> s(i);
        T::Describe(s);
        return i;
    }();
    return info;
}

// ---- codecs -------------------------------------------------------------------------------

namespace detail {
[[noreturn]] void WrongType(const char* expected, const Json& got);
float NumberOf(const Json& j);
}  // namespace detail

template <>
struct Codec<bool> {
    static void Load(bool& v, const Json& j, LoadContext&) {
        if (!j.is_boolean()) detail::WrongType("bool", j);
        v = j.get<bool>();
    }
    static Json Dump(bool v) { return v; }
    static const char* Name() { return "bool"; }
};

template <>
struct Codec<int> {
    static void Load(int& v, const Json& j, LoadContext&) {
        if (!j.is_number_integer()) detail::WrongType("int", j);
        if (j.is_number_unsigned()
                ? j.get<std::uint64_t>() > 2147483647u
                : (j.get<std::int64_t>() > 2147483647 || j.get<std::int64_t>() < -2147483647 - 1))
            throw FieldError("number out of range: " + j.dump());
        v = j.get<int>();
    }
    static Json Dump(int v) { return v; }
    static const char* Name() { return "int"; }
};

template <>
struct Codec<float> {
    static void Load(float& v, const Json& j, LoadContext&) { v = detail::NumberOf(j); }
    static Json Dump(float v) { return v; }
    static const char* Name() { return "float"; }
};

template <>
struct Codec<std::string> {
    static void Load(std::string& v, const Json& j, LoadContext&) {
        if (!j.is_string()) detail::WrongType("string", j);
        v = j.get<std::string>();
    }
    static Json Dump(const std::string& v) { return v; }
    static const char* Name() { return "string"; }
};

// Strings that may be null (view names, selected item names): null compares unequal to every
// string and equal to null.
using OptString = std::optional<std::string>;

template <>
struct Codec<OptString> {
    static void Load(OptString& v, const Json& j, LoadContext&) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) detail::WrongType("string or null", j);
        v = j.get<std::string>();
    }
    static Json Dump(const OptString& v) { return v ? Json(*v) : Json(nullptr); }
    static const char* Name() { return "string?"; }
};

template <>
struct Codec<Vec2> {
    static void Load(Vec2& v, const Json& j, LoadContext&) {
        if (!j.is_array() || j.size() != 2) detail::WrongType("[x, y]", j);
        v = {detail::NumberOf(j[0]), detail::NumberOf(j[1])};
    }
    static Json Dump(Vec2 v) { return Json::array({v.x, v.y}); }
    static const char* Name() { return "vec2"; }
};

template <>
struct Codec<Vec3> {
    static void Load(Vec3& v, const Json& j, LoadContext&) {
        if (!j.is_array() || j.size() != 3) detail::WrongType("[x, y, z]", j);
        v = {detail::NumberOf(j[0]), detail::NumberOf(j[1]), detail::NumberOf(j[2])};
    }
    static Json Dump(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
    static const char* Name() { return "vec3"; }
};

template <>
struct Codec<Color> {
    static void Load(Color& v, const Json& j, LoadContext&);  // [r, g, b, a] or "#rrggbb[aa]"
    static Json Dump(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
    static const char* Name() { return "color"; }
};

template <>
struct Codec<ObjectRef> {
    static void Load(ObjectRef& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) detail::WrongType("object path", j);
        ctx.Reference(v, j.get<std::string>());
    }
    static Json Dump(const ObjectRef& v);  // the object's path, or null
    static const char* Name() { return "object"; }
};

template <>
struct Codec<AudioClip> {
    static void Load(AudioClip& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) detail::WrongType("sound name", j);
        v = ctx.Clip(j.get<std::string>());
    }
    static Json Dump(const AudioClip& v) { return v ? Json(v.id) : Json(nullptr); }
    static const char* Name() { return "clip"; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Load(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) detail::WrongType("array", j);
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                Codec<T>::Load(v[i], j[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static Json Dump(const std::vector<T>& v) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(Codec<T>::Dump(e));
        return a;
    }
    static std::string NameStr() { return std::string("array of ") + Codec<T>::Name(); }
    static const char* Name() {
        static const std::string n = NameStr();
        return n.c_str();
    }
};

// Arrays of flags. std::vector<bool> hands out proxies instead of bool&, which the generic array
// codec cannot take.
template <>
struct Codec<std::vector<bool>> {
    static void Load(std::vector<bool>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) detail::WrongType("array", j);
        v.assign(j.size(), false);
        for (std::size_t i = 0; i < j.size(); ++i) {
            bool b = false;
            try {
                Codec<bool>::Load(b, j[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
            v[i] = b;
        }
    }
    static Json Dump(const std::vector<bool>& v) {
        Json a = Json::array();
        for (bool b : v) a.push_back(b);
        return a;
    }
    static const char* Name() { return "array of bool"; }
};

template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<Schema<T>&>()))>> : std::true_type {};

// Plain records (TextClass, the save records): a JSON object keyed by the table's names.
// Unknown keys are errors; missing keys keep the record's defaults.
void LoadRecord(const RecordInfo& info, void* obj, const Json& j, LoadContext& ctx);
Json DumpRecord(const RecordInfo& info, const void* obj);

template <class T>
struct Codec<T, std::enable_if_t<HasDescribe<T>::value && !std::is_base_of_v<Component, T>>> {
    static void Load(T& v, const Json& j, LoadContext& ctx) { LoadRecord(InfoOf<T>(), &v, j, ctx); }
    static Json Dump(const T& v) { return DumpRecord(InfoOf<T>(), &v); }
    static const char* Name() { return "record"; }
};

// A record as JSON text (compact, UTF-8, keys in table order) and back.
template <class T>
std::string ToJsonText(const T& record) {
    return Codec<T>::Dump(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace host
