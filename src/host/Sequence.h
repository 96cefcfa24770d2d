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
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "host/Ref.h"

namespace host {

struct SequenceTask;  // the frame loop's record of a started Sequence

namespace detail {
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size);
void SuspendForFrame(SequenceTask* task, std::coroutine_handle<> leaf);
void SuspendForSeconds(SequenceTask* task, std::coroutine_handle<> leaf, float seconds);
void SuspendUntilEnded(SequenceTask* task, std::coroutine_handle<> leaf, SequenceHandle awaited);
void SetLeaf(SequenceTask* task, std::coroutine_handle<> leaf);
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

}  // namespace host
