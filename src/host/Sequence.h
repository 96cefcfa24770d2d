// Sequences: resumable routines written as C++20 coroutines.
//
//   host::Sequence Blink(host::ObjectRef target) {
//       target->SetActive(false);
//       co_await host::Seconds(0.5f);   // resumes on the first frame at least 0.5 s later
//       target->SetActive(true);
//       co_await host::NextFrame();     // resumes on the next frame
//   }
//
// A function returning a Sequence does not run it: Component::StartSequence runs its first step at
// once, inside the call, and the frame loop resumes it afterwards. `co_await` on another Sequence
// runs that one as a nested step (its first step at once) and goes on when it has ended; `co_await`
// on a SequenceHandle waits until that started Sequence has ended or was stopped.
//
// Helpers at the end of this file: Bind (the Sequence ends when an object is gone), WaitUntil (a
// predicate), AllEnded (several started Sequences) and Tween (over T seconds, step by the frame time).
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/Ref.h"

namespace host {

struct SequenceTask;  // the frame loop's record of a started Sequence
float DeltaTime();    // seconds of the current frame (host/Host.h)

// What keeps a bound Sequence running: its object existing, or also being active in hierarchy.
enum class Bound { Exists, ActiveInHierarchy };

namespace detail {
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size);
void SuspendForFrame(SequenceTask* task, std::coroutine_handle<> leaf);
void SuspendForSeconds(SequenceTask* task, std::coroutine_handle<> leaf, float seconds);
void SuspendUntilEnded(SequenceTask* task, std::coroutine_handle<> leaf, SequenceHandle awaited);
void SuspendUntilTrue(SequenceTask* task, std::coroutine_handle<> leaf, bool (*test)(void*), void* context);
void SetLeaf(SequenceTask* task, std::coroutine_handle<> leaf);
void NoteBinding(SequenceTask* task);
void StopFromInside(SequenceTask* task);
}  // namespace detail

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (p.continuation) {
                detail::SetLeaf(p.task, p.continuation);
                return p.continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the Sequence that awaits this one, if nested
        bool bound = false;                    // set by `co_await Bind(...)`
        Bound boundMode = Bound::Exists;
        ObjectRef boundObject;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* frame, std::size_t size) { detail::FreeFrame(frame, size); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Empty() const { return !handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Nested run: the child's first step runs at once; the awaiting Sequence goes on when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            detail::SetLeaf(parent.promise().task, child);
            return child;
        }
        void await_resume() noexcept {}
        NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter(Release()); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept { detail::SuspendForFrame(h.promise().task, h); }
    void await_resume() const noexcept {}
};

// Waits of zero or negative length resume on the next frame, never in the same one.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        detail::SuspendForSeconds(h.promise().task, h, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitEnded {
    SequenceHandle awaited;
    bool await_ready() const noexcept { return !awaited.IsRunning(); }
    void await_suspend(Sequence::Handle h) noexcept {
        detail::SuspendUntilEnded(h.promise().task, h, awaited);
    }
    void await_resume() const noexcept {}
};

inline WaitFrame NextFrame() {
    return {};
}
inline WaitSeconds Seconds(float seconds) {
    return {seconds};
}
inline WaitEnded operator co_await(SequenceHandle h) {
    return {h};
}

// ---- helpers --------------------------------------------------------------------------------

// `Object& o = co_await Bind(ref);` binds the running Sequence (this one, and what it awaits) to
// an object. When the object does not exist, the Sequence ends at once; from then on, each time the
// frame loop would resume it, it ends instead when the object is destroyed (or, with
// Bound::ActiveInHierarchy, not active in hierarchy), without running another step. A nested
// Sequence that ends so returns to the one awaiting it, which goes on in that frame; a bound
// Sequence that was started ends as if stopped. So `o` may be used after every wait.
struct BindAwaiter {
    ObjectRef object;
    Bound mode;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Sequence::Handle h) noexcept {
        auto& p = h.promise();
        if (object) {
            p.bound = true;
            p.boundMode = mode;
            p.boundObject = object;
            detail::NoteBinding(p.task);
            return h;  // goes on at once
        }
        if (p.continuation) {  // ends like a return: the awaiting Sequence goes on
            detail::SetLeaf(p.task, p.continuation);
            return p.continuation;
        }
        detail::StopFromInside(p.task);
        return std::noop_coroutine();
    }
    Object& await_resume() const noexcept { return *object.get(); }
};
inline BindAwaiter Bind(ObjectRef object, Bound mode = Bound::Exists) {
    return {object, mode};
}

// Goes on once predicate() is true: at once when it already is, otherwise in the first frame in
// which the frame loop finds it true when it reaches this Sequence (step 6, in start order), so
// in the frame it turns true when that happens before. A bound Sequence whose object is gone
// ends before the predicate is called.
template <class Predicate>
struct WaitUntilAwaiter {
    Predicate predicate;
    bool await_ready() { return static_cast<bool>(predicate()); }
    void await_suspend(Sequence::Handle h) noexcept {
        detail::SuspendUntilTrue(h.promise().task, h, &Test, this);
    }
    void await_resume() const noexcept {}
    static bool Test(void* self) {
        return static_cast<bool>(static_cast<WaitUntilAwaiter*>(self)->predicate());
    }
};
template <class Predicate>
WaitUntilAwaiter<Predicate> WaitUntil(Predicate predicate) {
    return {std::move(predicate)};
}

// Goes on when every one of several started Sequences has ended or was stopped; in the same
// frames as awaiting each handle in turn.
struct WaitAllEnded {
    std::vector<SequenceHandle> awaited;
    bool Ended() const {
        for (const SequenceHandle& h : awaited)
            if (h.IsRunning()) return false;
        return true;
    }
    bool await_ready() const { return Ended(); }
    void await_suspend(Sequence::Handle h) noexcept {
        detail::SuspendUntilTrue(h.promise().task, h, &Test, this);
    }
    void await_resume() const noexcept {}
    static bool Test(void* self) { return static_cast<WaitAllEnded*>(self)->Ended(); }
};
template <class... Handles>
WaitAllEnded AllEnded(Handles... handles) {
    return {std::vector<SequenceHandle>{handles...}};
}
inline WaitAllEnded AllEnded(std::vector<SequenceHandle> handles) {
    return {std::move(handles)};
}

// One step of a Tween, in seconds.
struct TweenStep {
    float before;   // elapsed before this step
    float elapsed;  // before + dt
    float dt;       // this frame's time
};

struct TweenOptions {
    bool atLeastOnce = false;  // run one step even when `seconds` is not above zero
};

// Over `seconds`, step by the frame time: while the elapsed time is below `seconds`, add this
// frame's time to it, call step(elapsed) (or step(TweenStep)) and wait one frame. Awaited, the
// first step runs at once; the awaiting Sequence goes on one frame after the step whose elapsed
// time reached `seconds`, so N steps take N frames. The elapsed time is not capped: the last step
// may pass `seconds` by part of a frame.
template <class Step>
Sequence Tween(float seconds, Step step, TweenOptions options = {}) {
    float elapsed = 0;
    if (!(elapsed < seconds) && !options.atLeastOnce) co_return;
    do {
        const float dt = DeltaTime();
        const TweenStep s{elapsed, elapsed + dt, dt};
        elapsed = s.elapsed;
        if constexpr (std::is_invocable_v<Step&, float>)
            step(s.elapsed);
        else
            step(s);
        co_await NextFrame();
    } while (elapsed < seconds);
}

}  // namespace host
