// Field tables. Each component class and each plain record names its authored fields once, in
// one line inside the class; the JSON key is the member's name:
//
//   class StartMove : public host::Component {
//   public:
//       bool colliderOff = false;
//       host::ObjectRef moveObject;
//       float moveX = 0, moveY = 0, moveTime = 0, delayTime = 0;
//       OSSIVANE_FIELDS(StartMove, colliderOff, moveObject, moveX, moveY, moveTime, delayTime);
//   };
//
// The line also gives the class its registered name (the class name, see host/Registry.h). A
// class whose fields start with a base's table names the base: OSSIVANE_FIELDS_FROM(Derived,
// Base, extra...). Operations that `call` lines, delayed calls and slider bindings reach by name
// are one more line, OSSIVANE_OPERATIONS(Op1, Op2, ...), after the fields line.
//
// What a number stands for is in its type: a sound effect, music or display-text number is a
// host::SoundNumber, host::MusicNumber or host::TextNumber (every value, 0 included, is an entry
// of its table) or a host::SoundOrNone or host::TextOrNone (0 means none). They convert to and from
// int, and their JSON is a plain integer.
//
// The few facts a line cannot say go in an optional static Describe, which names only what it
// refines:
//
//   static void Describe(host::Schema<GameManager>& s) {
//       s.Refine(&GameManager::inventorys).MinLength(10);        // the code indexes up to 9
//       s.SameLength(&GameManager::inventorys, &GameManager::inventorys_choise);  // read in pairs
//       s.Op("CameraMove", static_cast<void (GameManager::*)(float, float)>(&GameManager::CameraMove));
//       s.Tag("moves-camera");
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
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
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

// A number into one of the game's tables (sound effects, music, display texts). With
// `ZeroIsNone`, 0 means "none" and is never looked up; otherwise every value, 0 included, names an
// entry. It reads and writes as an int, in code and in JSON.
template <FieldMeaning M, bool ZeroIsNone>
class TableNumber {
public:
    static constexpr FieldMeaning kMeaning = M;
    static constexpr bool kZeroIsNone = ZeroIsNone;
    constexpr TableNumber(int number = 0) : number_(number) {}  // NOLINT(google-explicit-constructor)
    constexpr operator int() const { return number_; }          // NOLINT(google-explicit-constructor)

private:
    int number_;
};

using SoundNumber = TableNumber<FieldMeaning::SoundEffect, false>;  // sound effect 0 is a sound too
using SoundOrNone = TableNumber<FieldMeaning::SoundEffect, true>;   // 0: no sound
using MusicNumber = TableNumber<FieldMeaning::Music, false>;        // music 0 is the title's
using TextNumber = TableNumber<FieldMeaning::DisplayText, false>;   // display text 0 is a text too
using TextOrNone = TableNumber<FieldMeaning::DisplayText, true>;    // 0: no text

template <class T>
struct IsTableNumber : std::false_type {};
template <FieldMeaning M, bool Z>
struct IsTableNumber<TableNumber<M, Z>> : std::true_type {};

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::size_t minLength = 0;                   // arrays: the length the code indexes up to
    FieldMeaning meaning = FieldMeaning::Plain;  // from the field's type (TableNumber)
    bool zeroIsNone = false;                     // with a meaning: 0 is "none", not an entry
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
    // Arrays read in pairs (entry i of one goes with entry i of the others): equal lengths.
    std::vector<std::vector<std::string>> sameLength;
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

    private:
        FieldInfo& f_;
    };

    // A field of T or of one of its bases, under `name`.
    template <class F, class B>
    FieldBuilder Field(const char* name, F B::*member) {
        static_assert(std::is_base_of_v<B, T>, "a field of the class or of a base");
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<F>::Name();
        f.load = [member](void* obj, const Json& j, LoadContext& ctx) {
            Codec<F>::Load(static_cast<T*>(obj)->*member, j, ctx);
        };
        f.dump = [member](const void* obj) { return Codec<F>::Dump(static_cast<const T*>(obj)->*member); };
        if constexpr (IsVector<F>::value) {
            using E = typename F::value_type;
            f.length = [member](const void* obj) { return (static_cast<const T*>(obj)->*member).size(); };
            if constexpr (IsTableNumber<E>::value) {
                f.meaning = E::kMeaning;
                f.zeroIsNone = E::kZeroIsNone;
            }
            if constexpr (std::is_same_v<E, int> || IsTableNumber<E>::value)
                f.numbers = [member](const void* obj) {
                    std::vector<long long> out;
                    for (int n : static_cast<const T*>(obj)->*member) out.push_back(n);
                    return out;
                };
        }
        if constexpr (IsTableNumber<F>::value) {
            f.meaning = F::kMeaning;
            f.zeroIsNone = F::kZeroIsNone;
        }
        if constexpr (std::is_same_v<F, int> || IsTableNumber<F>::value)
            f.numbers = [member](const void* obj) {
                return std::vector<long long>{static_cast<int>(static_cast<const T*>(obj)->*member)};
            };
        info_.fields.push_back(std::move(f));
        members_.push_back([member](const std::type_info& type, const void* pointer) {
            return type == typeid(F B::*) && *static_cast<F B::*const*>(pointer) == member;
        });
        return FieldBuilder(info_.fields.back());
    }

    // The table's entry for a field already in it, to add what its line cannot say.
    template <class F, class B>
    FieldBuilder Refine(F B::*member) {
        return FieldBuilder(info_.fields[IndexOf(member)]);
    }

    // Arrays read in pairs: the checker reports them when their lengths differ.
    template <class F, class B, class... More>
    Schema& SameLength(F B::*first, More... more) {
        std::vector<std::string> names{info_.fields[IndexOf(first)].name};
        (names.push_back(info_.fields[IndexOf(more)].name), ...);
        info_.sameLength.push_back(std::move(names));
        return *this;
    }

    template <class R, class B, class... A>
    Schema& Op(const char* name, R (B::*fn)(A...)) {
        static_assert(std::is_void_v<R> || std::is_same_v<R, Sequence>,
                      "operations return void or a Sequence");
        static_assert(std::is_base_of_v<B, T>, "an operation of the class or of a base");
        OperationInfo op;
        op.name = name;
        op.arity = sizeof...(A);
        op.returnsSequence = std::is_same_v<R, Sequence>;
        op.call = [fn](void* obj, const std::vector<Json>& args, LoadContext& ctx) -> Sequence {
            if (args.size() != sizeof...(A))
                throw FieldError("takes " + std::to_string(sizeof...(A)) + " arguments, not " +
                                 std::to_string(args.size()));
            return CallWith<R, B, A...>(static_cast<T*>(obj), fn, args, ctx, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    Schema& Tag(const char* tag) {
        info_.tags.emplace_back(tag);
        return *this;
    }

private:
    template <class F, class B>
    std::size_t IndexOf(F B::*member) const {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i](typeid(F B::*), &member)) return i;
        throw std::logic_error("a refinement names a field that is not in the class's field line");
    }

    template <class R, class B, class... A, std::size_t... I>
    static Sequence CallWith(T* obj, R (B::*fn)(A...), const std::vector<Json>& args, LoadContext& ctx,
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
    // Per field, in table order: whether a member pointer (given with its type) is that field's.
    std::vector<std::function<bool(const std::type_info&, const void*)>> members_;
};

// Whether T declares its own field line (not only inherits a base's).
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<typename T::OssivaneSelf>> : std::is_same<typename T::OssivaneSelf, T> {};

// Builds (once) the table of a record or component class from its static Describe.
template <class T>
const RecordInfo& InfoOf() {
    static_assert(HasFields<T>::value, "the class needs its own OSSIVANE_FIELDS line");
    static const RecordInfo info = [] {
        RecordInfo i;
        Schema<T> s(i);
        T::template OssivaneFields<T>(s);
        if constexpr (requires { T::template OssivaneOperations<T>(s); })
            T::template OssivaneOperations<T>(s);
        if constexpr (requires { T::Describe(s); }) T::Describe(s);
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

template <FieldMeaning M, bool Z>
struct Codec<TableNumber<M, Z>> {
    static void Load(TableNumber<M, Z>& v, const Json& j, LoadContext& ctx) {
        int n = 0;
        Codec<int>::Load(n, j, ctx);
        v = n;
    }
    static Json Dump(TableNumber<M, Z> v) { return static_cast<int>(v); }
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

// Plain records (TextClass, the save records): a JSON object keyed by the table's names.
// Unknown keys are errors; missing keys keep the record's defaults.
void LoadRecord(const RecordInfo& info, void* obj, const Json& j, LoadContext& ctx);
Json DumpRecord(const RecordInfo& info, const void* obj);

template <class T>
struct Codec<T, std::enable_if_t<HasFields<T>::value && !std::is_base_of_v<Component, T>>> {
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

// ---- the field line -----------------------------------------------------------------------

// OSSIVANE_FOR_EACH(M, a, b, c) is M(a) M(b) M(c), for up to 256 names.
#define OSSIVANE_PARENS_ ()
#define OSSIVANE_EXPAND_(...) \
    OSSIVANE_EXPAND4_(OSSIVANE_EXPAND4_(OSSIVANE_EXPAND4_(OSSIVANE_EXPAND4_(__VA_ARGS__))))
#define OSSIVANE_EXPAND4_(...) \
    OSSIVANE_EXPAND3_(OSSIVANE_EXPAND3_(OSSIVANE_EXPAND3_(OSSIVANE_EXPAND3_(__VA_ARGS__))))
#define OSSIVANE_EXPAND3_(...) \
    OSSIVANE_EXPAND2_(OSSIVANE_EXPAND2_(OSSIVANE_EXPAND2_(OSSIVANE_EXPAND2_(__VA_ARGS__))))
#define OSSIVANE_EXPAND2_(...) \
    OSSIVANE_EXPAND1_(OSSIVANE_EXPAND1_(OSSIVANE_EXPAND1_(OSSIVANE_EXPAND1_(__VA_ARGS__))))
#define OSSIVANE_EXPAND1_(...) __VA_ARGS__
#define OSSIVANE_FOR_EACH(macro, ...) \
    __VA_OPT__(OSSIVANE_EXPAND_(OSSIVANE_FOR_EACH_HELPER_(macro, __VA_ARGS__)))
#define OSSIVANE_FOR_EACH_HELPER_(macro, a1, ...) \
    macro(a1) __VA_OPT__(OSSIVANE_FOR_EACH_AGAIN_ OSSIVANE_PARENS_(macro, __VA_ARGS__))
#define OSSIVANE_FOR_EACH_AGAIN_() OSSIVANE_FOR_EACH_HELPER_

#define OSSIVANE_FIELD_(member) s.Field(#member, &OssivaneSelf::member);
#define OSSIVANE_OPERATION_(name) s.Op(#name, &OssivaneSelf::name);

// The class's field table, in this order, each JSON key the member's name; also the class's
// registered name. Ends with a semicolon where it is written.
#define OSSIVANE_FIELDS(Class, ...)                                                  \
    using OssivaneSelf = Class;                                                      \
    static constexpr const char* kTypeName = #Class;                                 \
    template <class OssivaneTable_>                                                  \
    static void OssivaneFields([[maybe_unused]] ::host::Schema<OssivaneTable_>& s) { \
        OSSIVANE_FOR_EACH(OSSIVANE_FIELD_, __VA_ARGS__)                              \
    }                                                                                \
    static_assert(true)

// The same, starting with the fields of the base class `Base` (which has its own field line).
#define OSSIVANE_FIELDS_FROM(Class, Base, ...)                                       \
    using OssivaneSelf = Class;                                                      \
    static constexpr const char* kTypeName = #Class;                                 \
    template <class OssivaneTable_>                                                  \
    static void OssivaneFields([[maybe_unused]] ::host::Schema<OssivaneTable_>& s) { \
        Base::template OssivaneFields<OssivaneTable_>(s);                            \
        OSSIVANE_FOR_EACH(OSSIVANE_FIELD_, __VA_ARGS__)                              \
    }                                                                                \
    static_assert(true)

// The operations reachable by name (each name a member function that is not overloaded), after
// the class's OSSIVANE_FIELDS line. Overloads are added one by one in Describe.
#define OSSIVANE_OPERATIONS(...)                                        \
    template <class OssivaneTable_>                                     \
    static void OssivaneOperations(::host::Schema<OssivaneTable_>& s) { \
        OSSIVANE_FOR_EACH(OSSIVANE_OPERATION_, __VA_ARGS__)             \
    }                                                                   \
    static_assert(true)
