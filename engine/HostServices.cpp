// The host services of src/host, answered by the current World and its Platform.
#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/World.h"
#include "host/Fields.h"
#include "host/Host.h"
#include "host/Registry.h"

namespace host {

namespace {
// The services below that use this reference need a current world. The handles ask CurrentOrNull
// instead, so they also answer when there is none.
engine::World& W() {
    return engine::World::Current();
}
}  // namespace

// ---- handles ------------------------------------------------------------------------------

ObjectRef::ObjectRef(const Object* object) {
    if (object) *this = object->Ref();
}

// The object is looked up at every call instead of keeping a pointer. The result is null for slot
// 0 or without a current world, so callers must test it each time.
Object* ObjectRef::get() const {
    if (slot_ == 0) return nullptr;
    engine::World* w = engine::World::CurrentOrNull();
    return w ? w->Resolve(*this) : nullptr;
}

// Without a current world a sequence counts as not running, and Stop does nothing.
bool SequenceHandle::IsRunning() const {
    engine::World* w = engine::World::CurrentOrNull();
    return w && w->IsRunning(*this);
}

void SequenceHandle::Stop() const {
    if (engine::World* w = engine::World::CurrentOrNull()) w->Stop(*this);
}

// ---- Sequence plumbing --------------------------------------------------------------------

namespace detail {

// Coroutine frames come from size-class free lists, so starting a Sequence rarely allocates.
namespace {
// Sizes are rounded up to multiples of 64 bytes. Classes up to 31 use the lists, so frames up to
// 1984 bytes are reused and larger ones go straight to the heap.
constexpr std::size_t kClass = 64, kClasses = 32;
// The link lies inside the freed frame itself, so the lists need no memory of their own; even the
// smallest block of 64 bytes has room for it.
struct FreeNode {
    FreeNode* next;
};
// These lists are shared without a lock, so frames must be allocated and freed on one thread.
FreeNode* g_free[kClasses] = {};
}  // namespace

// A frame of 100 bytes falls in class (100 + 63) / 64 = 2 and gets 128 bytes. Allocating the full
// class size lets any later frame of that class reuse the block.
void* AllocateFrame(std::size_t size) {
    std::size_t c = (size + kClass - 1) / kClass;
    if (c < kClasses) {
        if (FreeNode* n = g_free[c]) {
            g_free[c] = n->next;
            return n;
        }
        return ::operator new(c* kClass);
    }
    return ::operator new(size);
}

// The size must be the one given to AllocateFrame, because it alone picks the list; another size
// could hand a small block to a large frame. Blocks in the lists stay there for reuse and are not
// given back to the heap.
void FreeFrame(void* frame, std::size_t size) {
    std::size_t c = (size + kClass - 1) / kClass;
    if (c < kClasses) {
        auto* n = static_cast<FreeNode*>(frame);
        n->next = g_free[c];
        g_free[c] = n;
        return;
    }
    ::operator delete(frame);
}

void SuspendForFrame(SequenceTask* task, std::coroutine_handle<> leaf) {
    W().SuspendFrame(task, leaf);
}
void SuspendForSeconds(SequenceTask* task, std::coroutine_handle<> leaf, float seconds) {
    W().SuspendSeconds(task, leaf, seconds);
}
void SuspendUntilEnded(SequenceTask* task, std::coroutine_handle<> leaf, SequenceHandle awaited) {
    W().SuspendEnded(task, leaf, awaited);
}
// The test is a bare function pointer, so whatever context points to must stay alive for as long
// as the wait lasts.
void SuspendUntilTrue(SequenceTask* task, std::coroutine_handle<> leaf, bool (*test)(void*), void* context) {
    W().SuspendUntil(task, leaf, test, context);
}
// A null task is accepted here and in the two functions below, which then do nothing.
void SetLeaf(SequenceTask* task, std::coroutine_handle<> leaf) {
    if (task) task->leaf = leaf;
}
void NoteBinding(SequenceTask* task) {
    if (task) task->hasBinding = true;
}
void StopFromInside(SequenceTask* task) {
    if (task) W().StopFromInside(task);
}

// The replace handler matters here: with the default one, dump throws its own exception on invalid
// UTF-8, and the caller would not get the FieldError it catches.
[[noreturn]] void WrongType(const char* expected, const Json& got) {
    // The value as JSON, cut short: a message never holds a whole large value.
    std::string shown = got.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > 80) shown = shown.substr(0, 80) + "...";
    throw FieldError(std::string("expected ") + expected + ", found " + shown);
}

float NumberOf(const Json& j) {
    if (!j.is_number()) WrongType("number", j);
    double d = j.get<double>();
    // The comparison is negated so that NaN fails it as well. It is made in double, before the
    // cast, because a value such as 1e39 does not fit in a float.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw FieldError("number out of range: " + j.dump());
    return static_cast<float>(d);
}

}  // namespace detail

// ---- components ---------------------------------------------------------------------------

Component::~Component() = default;

// A component whose info_ is not set answers "?", so the name can be used in messages at any time.
std::string_view Component::TypeName() const {
    return info_ ? std::string_view(info_->name) : "?";
}

// The sequence is moved from here on; the returned handle is the caller's way to ask about it or
// stop it.
SequenceHandle Component::StartSequence(Sequence sequence, std::string_view name) {
    return W().Start(*this, std::move(sequence), name);
}
void Component::StopSequence(std::string_view name) {
    W().StopNamed(*this, name);
}
void Component::StopAllSequences() {
    W().StopAll(*this);
}
void Component::Invoke(std::string_view operation, float delay) {
    W().Invoke(*this, operation, delay);
}
void Component::CancelInvoke(std::string_view operation) {
    W().CancelInvoke(*this, operation);
}
void Component::CancelInvoke() {
    W().CancelInvoke(*this, {});
}
bool Component::IsInvoking(std::string_view operation) const {
    return W().IsInvoking(*this, operation);
}

// ---- registry -----------------------------------------------------------------------------

Registry& Components() {
    // A static inside the function is built at the first call, so classes can register from static
    // initialisers in other source files, whatever order those run in.
    static Registry r;
    return r;
}

namespace {
std::string ClassName(std::type_index type) {
    int status = 0;
    // The demangled name is allocated with malloc and must be released with free. On failure the
    // raw type name is used, and free accepts the null pointer.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}
}  // namespace

// Registering the same class twice under one name changes nothing. Two classes under one name end
// the program, since Find by name could return only the first of them.
void Registry::Insert(ComponentInfo info) {
    for (auto& i : infos_) {
        if (i.name != info.name) continue;
        if (i.type == info.type) return;
        std::fprintf(stderr, "two component classes are registered as \"%s\": %s and %s\n", info.name.c_str(),
                     ClassName(i.type).c_str(), ClassName(info.type).c_str());
        std::fflush(stderr);
        std::exit(2);
    }
    infos_.push_back(std::move(info));
}

const ComponentInfo* Registry::Find(std::string_view name) const {
    for (auto& i : infos_)
        if (i.name == name) return &i;
    return nullptr;
}

const ComponentInfo* Registry::Find(std::type_index type) const {
    for (auto& i : infos_)
        if (i.type == type) return &i;
    return nullptr;
}

// ---- records ------------------------------------------------------------------------------

void LoadRecord(const RecordInfo& info, void* obj, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) detail::WrongType("object", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Only keys present in the JSON are loaded; a field without a key keeps the value it had.
        // An unknown key is an error, so a misspelt field name does not pass unnoticed.
        const FieldInfo* f = info.FindField(it.key());
        if (!f) throw FieldError("unknown field \"" + it.key() + "\"");
        try {
            // Fields are written straight into obj, so after an error those loaded earlier keep
            // their new values.
            f->load(obj, it.value(), ctx);
        } catch (const FieldError& e) {
            // The key is put in front of the message, so a fault in the field speed reads "speed:
            // expected number, found true". Nested records add one key per level.
            throw FieldError(it.key() + ": " + e.what());
        }
    }
}

Json DumpRecord(const RecordInfo& info, const void* obj) {
    Json j = Json::object();
    for (auto& f : info.fields) j[f.name] = f.dump(obj);
    return j;
}

void Codec<Color>::Load(Color& v, const Json& j, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            unsigned value = 0;
            auto r = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
            // Requiring the parse to reach the end refuses "#12345g", where from_chars stops at
            // the g with no error.
            if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
                // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, which gives red 1,
                // green 128/255, blue 0 and alpha 1.
                if (s.size() == 7) value = (value << 8) | 0xff;
                v = {float((value >> 24) & 0xff) / 255.0f, float((value >> 16) & 0xff) / 255.0f,
                     float((value >> 8) & 0xff) / 255.0f, float(value & 0xff) / 255.0f};
                return;
            }
        }
        detail::WrongType("colour \"#rrggbb\" or \"#rrggbbaa\"", j);
    }
    if (!j.is_array() || (j.size() != 4 && j.size() != 3)) detail::WrongType("[r, g, b, a]", j);
    // Array components are taken as they are, without a limit to 0..1; a missing fourth one means
    // alpha 1.
    v = {detail::NumberOf(j[0]), detail::NumberOf(j[1]), detail::NumberOf(j[2]),
         j.size() == 4 ? detail::NumberOf(j[3]) : 1.0f};
}

// A reference is saved as the object's path. One that no longer resolves is saved as null, the
// same as one never set.
Json Codec<ObjectRef>::Dump(const ObjectRef& v) {
    Object* o = v.get();
    return o ? Json(o->Path()) : Json(nullptr);
}

// ---- services -----------------------------------------------------------------------------

float DeltaTime() {
    return W().DeltaTime();
}
double Time() {
    return W().Now();
}
std::uint64_t FrameCount() {
    return W().Frame();
}

Object* Find(std::string_view name) {
    return W().Find(name);
}
Object* FindPath(std::string_view path) {
    return W().FindPath(path);
}
Object* CreateObject(std::string name, Object* parent) {
    return W().Create(std::move(name), parent);
}
Object* Copy(Object& original, Vec3 p, Quat r, Object* parent) {
    return W().Copy(original, p, r, parent);
}
void Destroy(Object* object, float delay) {
    W().Destroy(object, delay);
}

bool KeyPressed(Key key) {
    // The enum value is the index, so the input arrays must have an entry for every Key.
    return W().Input().pressed[static_cast<int>(key)];
}
bool KeyHeld(Key key) {
    return W().Input().held[static_cast<int>(key)];
}
bool KeyReleased(Key key) {
    return W().Input().released[static_cast<int>(key)];
}
Vec2 PointerScreen() {
    return W().Input().pointer;
}
bool PointerPressed() {
    return W().Input().pointerPressed;
}
bool PointerHeld() {
    return W().Input().pointerHeld;
}
bool PointerReleased() {
    return W().Input().pointerReleased;
}

Object* MainCamera() {
    return W().MainCamera();
}
Vec3 ScreenToWorld(Vec2 screen, float depth) {
    return W().ScreenToWorld(screen, depth);
}
Vec2 WorldToScreen(Vec3 world) {
    return W().WorldToScreen(world);
}

Ray ScreenPointToRay(Vec2 screen) {
    // The ray starts at depth 0 and has the same +z direction for every screen point.
    Vec3 o = W().ScreenToWorld(screen, 0);
    return {o, {0, 0, 1}};
}

Object* Raycast2D(Vec2 origin, Vec2 direction, float maxDistance) {
    // The direction may have any length: (3, 4) becomes (0.6, 0.8), so maxDistance counts in world
    // units. With no direction or no distance, only the origin is tested.
    float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (len == 0 || maxDistance <= 0) return W().HitTest(origin);
    // March along the ray in small steps; the first point inside a collider gives the hit.
    Vec2 d{direction.x / len, direction.y / len};
    const float step = 4;
    // With maxDistance 10 the tested points lie at 0, 4 and 8 units. The start counts too, so a
    // collider around the origin is the hit.
    for (float t = 0; t <= maxDistance; t += step)
        if (Object* o = W().HitTest({origin.x + d.x * t, origin.y + d.y * t})) return o;
    return nullptr;
}

void DebugRay(Vec3 origin, Vec3 direction, Color color, float seconds) {
    W().platform().DebugRay(origin, direction, color, seconds);
}

int FindMixerGroup(std::string_view path) {
    return W().FindGroup(path);
}
bool SetMixerFloat(std::string_view parameter, float decibels) {
    return W().SetParameter(parameter, decibels);
}
std::optional<float> GetMixerFloat(std::string_view parameter) {
    return W().Parameter(parameter);
}
AudioClip LoadClip(std::string_view id) {
    auto& w = W();
    // Without a loader the clip still carries its id, with length 0.
    return w.clipLoader ? w.clipLoader(id) : AudioClip{std::string(id), 0};
}

// ---- data folder --------------------------------------------------------------------------

namespace {
namespace fs = std::filesystem;

// Names in the data folder are plain file names: no folders, no way out of the folder.
bool SafeName(std::string_view name) {
    // "." and ".." hold no separator, so the loop would let them through. A zero byte is refused
    // there because the system calls would end the name at it.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// The name must have passed SafeName: joining an absolute path would replace the data folder
// altogether.
fs::path InData(std::string_view name) {
    return fs::path(W().dataFolder) / std::string(name);
}
}  // namespace

bool FileExists(std::string_view name) {
    // An empty dataFolder means there is none. Without this test the name would be resolved
    // against the working directory, here and in the functions below.
    if (!SafeName(name) || W().dataFolder.empty()) return false;
    struct ::stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as existing, and so
    // does a folder.
    return ::lstat(InData(name).c_str(), &st) == 0;
}

std::optional<std::string> ReadFile(std::string_view name, std::size_t maxBytes) {
    if (!SafeName(name) || W().dataFolder.empty()) return std::nullopt;
    const fs::path file = InData(name);
    // Not blocking on open: a pipe with no writer would otherwise hang here.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged; other failures are.
        if (errno != ENOENT) W().Log(std::string(name) + " cannot be opened: " + std::strerror(errno), true);
        return std::nullopt;
    }
    struct ::stat st {};
    // The check uses the open descriptor, so it concerns the very file that will be read, even if
    // the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        W().Log(std::string(name) + " is not a regular file", true);
        return std::nullopt;
    }
    std::string s;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            W().Log(std::string(name) + " cannot be read: " + std::strerror(errno), true);
            ok = false;
            break;
        }
        // Testing before the append keeps the text within maxBytes; a file of exactly that length
        // is still accepted.
        if (s.size() + static_cast<std::size_t>(n) > maxBytes) {
            W().Log(std::string(name) + " is longer than " + std::to_string(maxBytes) + " bytes", true);
            ok = false;
            break;
        }
        s.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return s;
}

// The contents go to NAME.tmp first and take the real name only when complete, so a reader finds
// either the old file or the whole new one. The temporary file lies in the same folder because a
// rename cannot cross file systems.
bool WriteFileAtomic(std::string_view name, std::string_view contents) {
    if (!SafeName(name) || W().dataFolder.empty()) return false;
    std::error_code ec;
    fs::create_directories(W().dataFolder, ec);
    fs::path target = InData(name);
    fs::path tmp = InData(std::string(name) + ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    // One write may take only part of the data: after 600 of 1000 bytes, p moves on by 600 and 400
    // are left.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data is forced to disk before the rename; otherwise a crash could leave the real name on
    // a file whose contents never arrived.
    if (ok && ::fsync(fd) != 0) ok = false;
    // close runs on failure too, so the descriptor is not leaked, and its own error counts because
    // some file systems report a failed write only here.
    if (::close(fd) != 0) ok = false;
    // When this hook returns true, the write fails at its last point before the rename, and the
    // old file stays as it was.
    if (ok && W().writeFault && W().writeFault(std::string(name))) ok = false;
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool DeleteFile(std::string_view name) {
    if (!SafeName(name) || W().dataFolder.empty()) return false;
    std::error_code ec;
    // False means either that the removal failed or that there was no such file.
    return fs::remove(InData(name), ec);
}

bool RenameFile(std::string_view from, std::string_view to) {
    if (!SafeName(from) || !SafeName(to) || W().dataFolder.empty()) return false;
    std::error_code ec;
    // An existing file under the new name is replaced.
    fs::rename(InData(from), InData(to), ec);
    return !ec;
}

bool LinkFile(std::string_view from, std::string_view to) {
    if (!SafeName(from) || !SafeName(to) || W().dataFolder.empty()) return false;
    // Unlike a rename, link fails if the new name exists, so nothing is overwritten. Afterwards
    // both names lead to the same file.
    return ::link(InData(from).c_str(), InData(to).c_str()) == 0;
}

std::string DataFolderPath() {
    return W().dataFolder;
}

// ---- application --------------------------------------------------------------------------

void SetResolution(int width, int height, bool fullScreen) {
    W().platform().SetResolution(width, height, fullScreen);
}
int ScreenWidth() {
    return W().platform().ScreenWidth();
}
int ScreenHeight() {
    return W().platform().ScreenHeight();
}
bool FullScreen() {
    return W().platform().FullScreen();
}
void SetHoverPointer(bool on) {
    W().hoverPointer = on;
}
bool HoverPointer() {
    return W().hoverPointer;
}

void OpenURL(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string r(s);
        for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return r;
    };
    std::string l = lower(url.substr(0, 8));
    bool ok = l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20) ok = false;  // no control characters
    if (!ok) {
        W().Log("refused to open address: " + std::string(url));
        return;
    }
    W().platform().OpenURL(std::string(url));
}

void Quit() {
    W().platform().Quit();
}
void ReloadScene() {
    W().RequestReload();
}

float RandomValue() {
    return W().RandomValue();
}
int RandomRange(int min, int maxExclusive) {
    return W().RandomRange(min, maxExclusive);
}
float RandomRange(float min, float max) {
    // With min 2, max 6 and a random value of 0.25 the result is 3.
    return min + (max - min) * W().RandomValue();
}

void Log(std::string_view line) {
    W().Log(line);
}
void LogProblem(std::string_view line) {
    W().Log(line, true);
}

std::string Num(float value) {
    // Negative zero compares equal to 0 and so is written without a sign.
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    float a = std::fabs(value);
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // in any locale: 0.1f gives "0.1". Plain notation is kept to this range so the text stays
    // short and fits the buffer; 1e20f gives "1e+20".
    auto fmt = (a >= 1e-5f && a < 1e15f) ? std::chars_format::fixed : std::chars_format::general;
    auto r = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return std::string(buf, r.ptr);
}

}  // namespace host
