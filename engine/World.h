// The scene graph, the frame loop, the Sequence scheduler, pointer dispatch and the mixer model.
// One World is current at a time; the host services of src/host reach it through World::Current().
//
// One frame (Step), in order:
//   1. advance time by the frame time;
//   2. take the input the platform sampled for this frame (keys, pointer);
//   3. first-frame handlers of components whose objects became active in hierarchy since the last
//      frame, in scene order (so no click reaches a component that has not been set up);
//   4. pointer dispatch through the hit test (enter/leave, press, drag, click then release);
//   5. every-frame handlers, in scene order;
//   6. Sequences whose wait is over, in the order they were started; then due delayed calls;
//      then due destroys; then a requested scene reload;
//   7. drawing is the desktop host's, after Step returns.
// Activation handlers run inside the call that activates the object, each in a Sequence of its own.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Host.h"
#include "host/Object.h"
#include "host/Registry.h"
#include "host/Sequence.h"

namespace host {
struct SequenceTask {
    enum class Wait { None, Frame, Seconds, Ended, Until };
    std::uint32_t slot = 0, generation = 0;
    Component* owner = nullptr;
    std::string name;
    std::coroutine_handle<Sequence::promise_type> root;
    std::coroutine_handle<> leaf;
    Wait wait = Wait::None;
    double wake = 0;
    std::uint64_t waitFrame = 0;
    SequenceHandle awaited;
    bool (*test)(void*) = nullptr;  // Wait::Until: true when the wait is over
    void* testContext = nullptr;    // the awaiter, kept in the suspended frame
    bool running = false, stopRequested = false, live = false;
    bool hasBinding = false;  // some frame of this task was bound to an object
    SequenceTask* prevOfOwner = nullptr;
    SequenceTask* nextOfOwner = nullptr;
};
}  // namespace host

namespace engine {

// Waits, delayed calls and delayed destroys fall due within this many seconds of their time, which
// absorbs the drift of summed frame times (60 steps of 1/60 s make one second).
constexpr double kTimeEpsilonForWaits = 1e-6;

using host::Component;
using host::Object;
using host::ObjectRef;

// What differs between the headless and the desktop host.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual bool FullScreen() const = 0;
    // Called only with addresses already checked to be http or https.
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual void DebugRay(host::Vec3, host::Vec3, host::Color, float) {}
};

// Input for one frame, filled by the platform before Step.
struct InputState {
    static constexpr int kKeys = 6;
    bool held[kKeys] = {}, pressed[kKeys] = {}, released[kKeys] = {};
    host::Vec2 pointer;  // pixels, origin bottom left
    // The same position before rounding to float, when the host knows it (the headless host aims
    // at world points; going through float pixels would shift them by a fraction of a unit).
    double exactX = std::numeric_limits<double>::quiet_NaN(),
           exactY = std::numeric_limits<double>::quiet_NaN();
    bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
};

struct MixerGroup {
    std::string name;
    int parent = -1;
    std::string volumeParameter;  // exposed parameter that sets this group's volume
};

struct Invocation {
    Component* target = nullptr;
    std::string operation;
    double due = 0;
    std::uint64_t frame = 0;  // scheduled in this frame
    bool live = true;
};

class World {
public:
    explicit World(Platform& platform);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    Platform& platform() { return platform_; }

    // ---- objects ----
    Object* Create(std::string name, Object* parent = nullptr);
    Object* Copy(Object& original, host::Vec3 position, host::Quat rotation, Object* parent);
    void Destroy(Object* object, float delay);
    void DestroyNow(Object* object);
    Object* Resolve(ObjectRef ref) const;
    Object* Find(std::string_view name) const;
    Object* FindPath(std::string_view path) const;
    const std::vector<Object*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return liveObjects_; }
    std::size_t SequenceCount() const;
    // The running Sequences in start order: the owner's object path and class, the Sequence's
    // name and what it waits for ("the next frame", "0.5 s", "the end of ...").
    struct SequenceReport {
        std::string owner, type, name, waitsFor;
    };
    std::vector<SequenceReport> RunningSequences() const;
    void ForEachObject(const std::function<void(Object&)>& fn) const;

    // ---- lifecycle used by the loader ----
    // Runs Created on every component given, then Activated on those whose objects are active.
    void Awaken(const std::vector<Component*>& components);
    void ObjectAdded(Object& object);    // registers an object that has colliders with the hit test
    void QueueCollider(Object& object);  // its collider bounds need refreshing
    // Attaches a component; outside a scene load it is created (and activated) at once.
    Component* Attach(Object& object, std::unique_ptr<Component> component);
    bool loading = false;  // set by the loader while it builds objects
    // The component classes scenes may name: the process's registry unless a test gives its own.
    const host::Registry* registry = &host::Components();
    void ActivityChanged(Object& root, bool becameActive);

    // ---- frame ----
    void Step(float dt, const InputState& input);
    float DeltaTime() const { return dt_; }
    double Now() const { return now_; }
    std::uint64_t Frame() const { return frame_; }
    const InputState& Input() const { return input_; }

    // ---- Sequences ----
    host::SequenceHandle Start(Component& owner, host::Sequence sequence, std::string_view name);
    void Stop(host::SequenceHandle handle);
    void StopNamed(Component& owner, std::string_view name);
    void StopAll(Component& owner);
    bool IsRunning(host::SequenceHandle handle) const;
    host::SequenceTask* Task(host::SequenceHandle handle) const;
    void SuspendFrame(host::SequenceTask* task, std::coroutine_handle<> leaf);
    void SuspendSeconds(host::SequenceTask* task, std::coroutine_handle<> leaf, float seconds);
    void SuspendEnded(host::SequenceTask* task, std::coroutine_handle<> leaf, host::SequenceHandle awaited);
    void SuspendUntil(host::SequenceTask* task, std::coroutine_handle<> leaf, bool (*test)(void*),
                      void* context);
    // Stops the task whose step is running now; it is destroyed when the step returns.
    void StopFromInside(host::SequenceTask* task) { Finish(task); }

    // ---- delayed calls ----
    void Invoke(Component& target, std::string_view operation, float delay);
    void CancelInvoke(Component& target, std::string_view operation);  // empty: all of target
    bool IsInvoking(const Component& target, std::string_view operation) const;
    // Calls a registered operation by name with JSON arguments; a returned Sequence is started on
    // the component. False (and a log line) when there is no such operation or the arguments fail.
    bool CallOperation(Component& target, std::string_view operation, const std::vector<host::Json>& args);

    // ---- pointer and camera ----
    Object* MainCamera() const;
    host::Vec3 ScreenToWorld(host::Vec2 screen, float depth) const;
    host::Vec2 WorldToScreen(host::Vec3 world) const;
    // The part of the screen the main camera's picture fills (normalised, origin bottom left):
    // its viewport, narrowed to the picture's 16:9 shape on the real screen when the two disagree
    // (a viewport set for another screen size), so the picture is never stretched. Drawing and
    // both screen conversions use it.
    host::Rect PictureViewport() const;
    void WorldToScreenExact(host::Vec3 world, double& x, double& y) const;
    // The nearest enabled collider of an active object containing the world point (x, y).
    Object* HitTest(host::Vec2 world, const Object* ignore = nullptr);
    Object* Hovered() const { return hovered_.get(); }
    Object* Pressed() const { return pressed_.get(); }
    // Centre of the object's first enabled collider in world space (or its position).
    host::Vec2 ColliderCentre(Object& object);

    // ---- mixer ----
    int FindGroup(std::string_view path) const;
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;
    const std::vector<MixerGroup>& Groups() const { return groups_; }
    // Linear gain of a group including its ancestors (decibel parameters to amplitude).
    float GroupGain(int group) const;
    std::function<host::AudioClip(std::string_view)> clipLoader;

    // ---- random, log ----
    void Seed(std::uint32_t seed) { random_.seed(seed); }
    float RandomValue();
    int RandomRange(int min, int maxExclusive);
    // One log line; control characters in it are written as escapes (\n, \x1b), so a line
    // never forges another. A problem (a file that cannot be read or written) is the same kind of
    // line, marked so that a host can show it to the player as well.
    void Log(std::string_view line, bool problem = false);
    const std::vector<std::string>& LogLines() const { return log_; }
    bool hoverPointer = true;  // host::SetHoverPointer
    bool echoLog = true;       // also write log lines to stderr (when there is no sink)
    // Receives every log line (already escaped) in place of the echo to stderr.
    std::function<void(const std::string& line, bool problem)> logSink;

    // ---- data folder ----
    std::string dataFolder;
    // Test hook: true makes the atomic write of that file fail after its temporary file is written.
    std::function<bool(const std::string&)> writeFault;

    // ---- reload ----
    void RequestReload() { reloadRequested_ = true; }
    std::function<void(World&)> reloader;  // loads the scene "Game" again

    // Called whenever an audio source starts playing (tests and the scenario runner listen).
    std::function<void(Object&)> soundStarted;

    // Counters for tests and benchmarks.
    std::uint64_t sequencesStarted = 0;

private:
    friend class host::Object;
    void ReleaseSlot(Object& object);
    void CollectSubtree(Object& object, std::vector<Object*>& out);
    void DispatchPointer();
    void RunFirstFrames();
    void RunSequences();
    void RunInvocations();
    void RunDestroys();
    void Resume(host::SequenceTask* task);
    bool Due(host::SequenceTask* task);
    bool EndIfBoundObjectGone(host::SequenceTask* task);
    void Finish(host::SequenceTask* task);
    host::SequenceTask* NewTask();
    void Send(Object* object, void (Component::*handler)(), bool evenIfInactive = false);
    void DoReload();
    // The main camera's view: what the screen conversions need.
    struct CameraFrame {
        host::Rect viewport;
        double viewHeight = 2160, viewWidth = 3840;
        host::Vec3 centre;
        double screenWidth = 1, screenHeight = 1;
    };
    CameraFrame ViewOfMainCamera() const;

    Platform& platform_;
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Object*> roots_;
    std::size_t liveObjects_ = 0;
    std::uint64_t nextOrder_ = 1;

    std::vector<Component*> components_;  // scene order; null for removed
    std::vector<Component*> firstFramePending_;
    std::vector<Object*> colliderObjects_;
    // The hit test's table: world bounds of every collider, refreshed for queued objects only.
    struct HitEntry {
        float minX, minY, maxX, maxY;
        Object* object;
        std::uint32_t collider;
    };
    std::vector<HitEntry> hitEntries_;
    std::vector<Object*> colliderQueue_;
    bool hitEntriesStale_ = true;
    void RefreshHitEntries();
    void ComputeBounds(HitEntry& e);

    std::vector<std::unique_ptr<host::SequenceTask>> taskPool_;
    std::vector<std::uint32_t> freeTasks_;
    std::vector<host::SequenceTask*> running_;  // start order
    std::vector<Invocation> invocations_;
    struct PendingDestroy {
        ObjectRef object;
        double due;
    };
    std::vector<PendingDestroy> destroys_;

    InputState input_;
    float dt_ = 1.0f / 60.0f;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    ObjectRef hovered_, pressed_;
    mutable ObjectRef mainCamera_;
    bool inStep_ = false;
    bool reloadRequested_ = false;

    std::vector<MixerGroup> groups_;
    std::map<std::string, float, std::less<>> parameters_;

    std::mt19937 random_{12345};
    std::vector<std::string> log_;
};

}  // namespace engine
