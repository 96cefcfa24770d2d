// Sequences, delayed calls and delayed destroys.
//
// A started Sequence is a task in `running_`, kept in start order. Each wait records the frame it
// began in and resumes no earlier than the next frame, so zero and negative waits cannot spin.
// Stopping a task that is executing its step (it stopped itself, or deactivated its own object)
// only marks it; the step runs to its next wait and the frame is destroyed then, exactly once.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/World.h"
#include "host/Registry.h"

namespace engine {

using host::SequenceTask;

// Takes a free slot or grows the pool, then resets the task except for its generation, so a handle
// to the slot's earlier task still fails the comparison in Task. The pool holds unique_ptrs, so
// the task pointers in running_ and in the owner lists survive its growth.
SequenceTask* World::NewTask() {
    std::uint32_t slot;
    if (!freeTasks_.empty()) {
        slot = freeTasks_.back();
        freeTasks_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(taskPool_.size());
        taskPool_.emplace_back(std::make_unique<SequenceTask>());
        taskPool_.back()->generation = 1;
    }
    SequenceTask* t = taskPool_[slot].get();
    t->slot = slot;
    t->wait = SequenceTask::Wait::None;
    t->running = t->stopRequested = false;
    t->hasBinding = false;
    t->test = nullptr;
    t->testContext = nullptr;
    t->live = true;
    t->name.clear();
    return t;
}

// Takes over the coroutine frame, links the task to its owner and runs the first step before
// returning. An empty Sequence gives an empty handle in silence; a destroyed or inactive owner
// gives one with a log line.
host::SequenceHandle World::Start(Component& owner, host::Sequence sequence, std::string_view name) {
    if (sequence.Empty()) return {};
    if (owner.destroyed_ || !owner.object_->activeInHierarchy_) {
        Log("Sequence not started: " + owner.object_->Path() + " is inactive");
        return {};  // the coroutine frame goes with `sequence`
    }
    ++sequencesStarted;
    SequenceTask* t = NewTask();
    t->owner = &owner;
    t->name.assign(name);
    t->root = sequence.Release();
    t->root.promise().task = t;
    t->leaf = t->root;
    // Link into the owner's list.
    t->prevOfOwner = nullptr;
    t->nextOfOwner = owner.tasks_;
    if (owner.tasks_) owner.tasks_->prevOfOwner = t;
    owner.tasks_ = t;
    running_.push_back(t);
    // The handle is made before Resume because the first step may already end the task. If
    // generation 1 ends there, Finish raises the task to 2 and the returned handle reads as ended;
    // a handle made afterwards could match the slot's next task.
    host::SequenceHandle handle(t->slot, t->generation);
    Resume(t);
    return handle;
}

// Runs the leaf to its next suspension. The leaf may be a nested Sequence, so the end of the task
// is judged by the root frame.
void World::Resume(SequenceTask* t) {
    t->running = true;
    t->wait = SequenceTask::Wait::None;
    t->leaf.resume();
    // Cleared before Finish, which would otherwise only mark the task again and leave its frame
    // alive.
    t->running = false;
    if (t->root.done() || t->stopRequested) Finish(t);
}

// Unlinks the task from its owner, makes its handles stale and destroys the frame. A second call
// on an ended task returns at the first line. For a task inside its own step it only sets
// stopRequested, and Resume calls it again once the step is over.
void World::Finish(SequenceTask* t) {
    if (!t->live) return;
    t->live = false;
    if (t->running) {  // stopped from inside its own step: destroyed when the step returns
        t->live = true;
        t->stopRequested = true;
        return;
    }
    Component* owner = t->owner;
    if (t->prevOfOwner)
        t->prevOfOwner->nextOfOwner = t->nextOfOwner;
    else if (owner)
        owner->tasks_ = t->nextOfOwner;
    if (t->nextOfOwner) t->nextOfOwner->prevOfOwner = t->prevOfOwner;
    t->prevOfOwner = t->nextOfOwner = nullptr;
    ++t->generation;  // handles read as ended from here on
    // The task is emptied before destroy() because destroying the frame runs the destructors of
    // its locals. If one of them calls back into the scheduler, it meets a task already ended and
    // unlinked.
    auto root = t->root;
    t->root = {};
    t->leaf = {};
    t->owner = nullptr;
    if (root) root.destroy();  // nested Sequences go with their awaiting frames
    // The slot is recycled when the run list is compacted.
}

bool World::IsRunning(host::SequenceHandle h) const {
    return Task(h) != nullptr;
}

// Gives null for a slot that is reserved or out of range, an ended task, another generation or a
// pending stop. IsRunning and Stop go through here, so a task marked for stopping counts as ended
// before its frame is gone.
SequenceTask* World::Task(host::SequenceHandle h) const {
    if (h.slot() == 0 || h.slot() >= taskPool_.size()) return nullptr;
    SequenceTask* t = taskPool_[h.slot()].get();
    if (!t->live || t->generation != h.generation() || t->stopRequested) return nullptr;
    return t;
}

void World::Stop(host::SequenceHandle h) {
    if (SequenceTask* t = Task(h)) Finish(t);
}

void World::StopNamed(Component& owner, std::string_view name) {
    // Matches are gathered first because Finish clears nextOfOwner, which would cut the walk
    // short.
    std::vector<SequenceTask*> hit;
    for (SequenceTask* t = owner.tasks_; t; t = t->nextOfOwner)
        if (t->name == name && !t->stopRequested) hit.push_back(t);
    for (SequenceTask* t : hit) Finish(t);
}

void World::StopAll(Component& owner) {
    std::vector<SequenceTask*> hit;
    for (SequenceTask* t = owner.tasks_; t; t = t->nextOfOwner)
        if (!t->stopRequested) hit.push_back(t);
    for (SequenceTask* t : hit) Finish(t);
}

std::size_t World::SequenceCount() const {
    std::size_t n = 0;
    // Ended tasks stay in running_ until RunSequences compacts it, so they are filtered out here.
    for (auto* t : running_)
        if (t->live && !t->stopRequested) ++n;
    return n;
}

std::vector<World::SequenceReport> World::RunningSequences() const {
    auto ownerOf = [](const SequenceTask& t) {
        return t.owner ? t.owner->GetObject().Path() : std::string("(no owner)");
    };
    std::vector<SequenceReport> reports;
    for (const SequenceTask* t : running_) {
        if (!t->live || t->stopRequested) continue;
        SequenceReport r;
        r.owner = ownerOf(*t);
        r.type = t->owner ? std::string(t->owner->TypeName()) : std::string();
        r.name = t->name;
        switch (t->wait) {
            case SequenceTask::Wait::None:
                r.waitsFor = "nothing (it is running)";
                break;
            case SequenceTask::Wait::Frame:
                r.waitsFor = "the next frame";
                break;
            case SequenceTask::Wait::Until:
                r.waitsFor = "a condition to hold";
                break;
            case SequenceTask::Wait::Seconds:
                // Clamped at zero because a wait whose time has passed stays pending until
                // RunSequences reaches it.
                r.waitsFor = host::Num(static_cast<float>(std::max(0.0, t->wake - now_))) + " s";
                break;
            case SequenceTask::Wait::Ended:
                if (const SequenceTask* a = Task(t->awaited))
                    r.waitsFor = "the end of \"" + a->name + "\" on " + ownerOf(*a);
                else
                    r.waitsFor = "the end of a Sequence that has ended";
                break;
        }
        reports.push_back(std::move(r));
    }
    return reports;
}

// `leaf` is the frame Resume continues next, and waitFrame makes RunSequences pass over the task
// until frame_ has moved on. The other Suspend methods do the same and add their own condition.
void World::SuspendFrame(SequenceTask* t, std::coroutine_handle<> leaf) {
    t->leaf = leaf;
    t->wait = SequenceTask::Wait::Frame;
    t->waitFrame = frame_;
}

void World::SuspendSeconds(SequenceTask* t, std::coroutine_handle<> leaf, float seconds) {
    t->leaf = leaf;
    t->wait = SequenceTask::Wait::Seconds;
    t->waitFrame = frame_;
    // An absolute time on the world's clock: 1.5 s asked for at now_ = 10 gives 11.5.
    t->wake = now_ + static_cast<double>(seconds);
}

void World::SuspendEnded(SequenceTask* t, std::coroutine_handle<> leaf, host::SequenceHandle awaited) {
    t->leaf = leaf;
    t->wait = SequenceTask::Wait::Ended;
    t->waitFrame = frame_;
    t->awaited = awaited;
}

void World::SuspendUntil(SequenceTask* t, std::coroutine_handle<> leaf, bool (*test)(void*), void* context) {
    t->leaf = leaf;
    t->wait = SequenceTask::Wait::Until;
    t->waitFrame = frame_;
    t->test = test;
    t->testContext = context;
}

namespace {

using CoFrame = std::coroutine_handle<host::Sequence::promise_type>;

// from_address does not check the promise type, so the handle must belong to a Sequence frame. A
// null handle gives a null frame, which ends the walk in OutermostGoneFrame.
CoFrame AsFrame(std::coroutine_handle<> h) {
    return h ? CoFrame::from_address(h.address()) : CoFrame{};
}

bool BoundObjectGone(const host::Sequence::promise_type& p) {
    if (!p.bound) return false;
    // A bound object is gone when its reference no longer resolves and, in ActiveInHierarchy mode,
    // also while it is inactive.
    const Object* o = p.boundObject.get();
    return !o || (p.boundMode == host::Bound::ActiveInHierarchy && !o->ActiveInHierarchy());
}

// The outermost frame of the task, from its leaf up to its root, whose bound object is gone.
CoFrame OutermostGoneFrame(const SequenceTask& t) {
    CoFrame gone;
    // `gone` is overwritten on the way up, so the match nearest the root wins. With root A
    // awaiting B awaiting C, and the objects of B and C gone, the result is B.
    for (CoFrame f = AsFrame(t.leaf); f; f = AsFrame(f.promise().continuation))
        if (BoundObjectGone(f.promise())) gone = f;
    return gone;
}

}  // namespace

bool World::Due(SequenceTask* t) {
    switch (t->wait) {
        case SequenceTask::Wait::Frame:
            return true;
        case SequenceTask::Wait::Seconds:
            // now_ is a sum of frame times and can land a rounding error short of wake; the margin
            // keeps that from costing an extra frame.
            return now_ >= t->wake - kTimeEpsilonForWaits;
        case SequenceTask::Wait::Ended:
            // Also true when the awaited task was stopped or its slot was reused, so a stale
            // handle cannot hold the waiter back.
            return !IsRunning(t->awaited);
        case SequenceTask::Wait::Until:
            // The predicate may read the bound object: a task whose object is gone is due to end.
            return (t->hasBinding && OutermostGoneFrame(*t)) || t->test(t->testContext);
        case SequenceTask::Wait::None:
            return false;
    }
    return false;
}

// A bound frame whose object is gone ends without another step: a nested one returns to the
// frame awaiting it (whose awaiter destroys it), the root stops the task.
bool World::EndIfBoundObjectGone(SequenceTask* t) {
    if (!t->hasBinding) return false;
    const CoFrame gone = OutermostGoneFrame(*t);
    if (!gone) return false;
    if (std::coroutine_handle<> parent = gone.promise().continuation) {
        // Resuming the parent passes over the gone frame and whatever it was awaiting, so none of
        // those frames takes another step.
        t->leaf = parent;
        Resume(t);
    } else {
        Finish(t);
    }
    return true;
}

void World::RunSequences() {
    // The count is fixed first: tasks started during the pass are appended and have already had
    // their first step in Start. The loop uses indexes because such an append can reallocate
    // running_.
    std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SequenceTask* t = running_[i];
        if (!t->live || t->stopRequested || t->running) continue;
        if (t->waitFrame >= frame_) continue;
        if (Due(t) && !EndIfBoundObjectGone(t)) Resume(t);
    }
    // Compact: drop ended tasks, keep start order, recycle their slots.
    std::size_t w = 0;
    // Covers the present size, not n, so tasks appended during the pass are kept. Slots are freed
    // only here: if Finish freed them, a slot could be reused while its old entry is still in
    // running_, and one task would be listed twice.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        SequenceTask* t = running_[i];
        if (t->live) {
            running_[w++] = t;
        } else {
            freeTasks_.push_back(t->slot);
        }
    }
    running_.resize(w);
}

// ---- delayed calls ------------------------------------------------------------------------

void World::Invoke(Component& target, std::string_view operation, float delay) {
    // The frame number is stored so that even a zero delay waits for a later frame. A negative
    // delay counts as zero.
    invocations_.push_back({&target, std::string(operation), now_ + std::max(0.0f, delay), frame_, true});
}

// Only marks entries, so it can run while RunInvocations is walking the list. An empty operation
// cancels every call on the target.
void World::CancelInvoke(Component& target, std::string_view operation) {
    for (auto& inv : invocations_)
        if (inv.live && inv.target == &target && (operation.empty() || inv.operation == operation))
            inv.live = false;
}

bool World::IsInvoking(const Component& target, std::string_view operation) const {
    for (auto& inv : invocations_)
        if (inv.live && inv.target == &target && inv.operation == operation) return true;
    return false;
}

void World::RunInvocations() {
    // Entries are read by index and the name is copied, because the called operation may add
    // invocations and move the vector's storage.
    for (std::size_t i = 0; i < invocations_.size(); ++i) {
        if (!invocations_[i].live || invocations_[i].frame >= frame_) continue;
        if (now_ < invocations_[i].due - kTimeEpsilonForWaits) continue;
        // Cleared before the call, so the operation no longer counts as pending while it runs and
        // may schedule itself again.
        invocations_[i].live = false;
        Component* target = invocations_[i].target;
        std::string op = invocations_[i].operation;
        if (target->destroyed_) continue;
        CallOperation(*target, op, {});
    }
    invocations_.erase(
        std::remove_if(invocations_.begin(), invocations_.end(), [](auto& v) { return !v.live; }),
        invocations_.end());
}

// Looks the operation up by name and argument count and starts a returned Sequence under the
// operation's name, so StopNamed can find it. An unknown operation or a FieldError is logged and
// gives false; true means the call was made, even if Start then refused an inactive owner.
bool World::CallOperation(Component& target, std::string_view operation,
                          const std::vector<host::Json>& args) {
    const host::ComponentInfo* info = target.info_;
    const host::OperationInfo* op = info ? info->record->FindOperation(operation, args.size()) : nullptr;
    if (!op) {
        Log("no operation " + std::string(operation) + " on " + std::string(target.TypeName()));
        return false;
    }
    struct Ctx : host::LoadContext {
        World* w;
        void Reference(ObjectRef& t, const std::string& path) override {
            Object* o = w->FindPath(path);
            if (!o) throw host::FieldError("no object at path \"" + path + "\"");
            t = o->Ref();
        }
        host::AudioClip Clip(const std::string& id) override {
            return w->clipLoader ? w->clipLoader(id) : host::AudioClip{id, 0};
        }
    } ctx;
    ctx.w = this;
    try {
        host::Sequence s = op->call(&target, args, ctx);
        if (!s.Empty()) Start(target, std::move(s), operation);
    } catch (const host::FieldError& e) {
        Log(std::string(operation) + ": " + e.what());
        return false;
    }
    return true;
}

void World::RunDestroys() {
    // Due entries are copied out and erased from destroys_ before anything is freed, so a Destroy
    // made during teardown can append without upsetting the walk.
    std::vector<ObjectRef> due;
    for (auto& d : destroys_)
        if (now_ >= d.due - kTimeEpsilonForWaits) due.push_back(d.object);
    destroys_.erase(
        std::remove_if(destroys_.begin(), destroys_.end(),
                       [&](auto& d) { return now_ >= d.due - kTimeEpsilonForWaits || !d.object; }),
        destroys_.end());
    // A parent freed earlier in this loop takes its children with it, so each reference is
    // resolved just before use.
    for (ObjectRef r : due)
        if (Object* o = r.get()) DestroyNow(o);
}

}  // namespace engine
