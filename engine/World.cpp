/*
 * Keeps the objects, components, input, camera view, mixer and log of a running world and moves
 * them forward one frame at a time. Step sets the order: clock and input, first frames, pointer
 * events, component updates, sequences, delayed calls, destroys and last a requested reload.
 * Objects live in slots with generation numbers, so an ObjectRef goes stale by itself when its
 * object is freed. Objects with colliders feed a cached table of bounding boxes, which HitTest
 * refreshes before it searches. Pointer positions reach the world through the main camera's view.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/Registry.h"

namespace engine {

using host::SequenceTask;

namespace {
// The world made or stepped last; Step sets it again, so with several worlds the one being stepped
// is current.
World* g_current = nullptr;
}  // namespace

World::World(Platform& platform) : platform_(platform) {
    slots_.emplace_back();                                     // slot 0 is never live
    taskPool_.emplace_back(std::make_unique<SequenceTask>());  // task slot 0 is never live
    // The middle value is the index of the parent group, -1 for the root. Each volume parameter
    // named here must also be a key of parameters_, because GroupGain uses the result of find
    // without a check.
    groups_ = {{"Master", -1, "MasterVolume"}, {"SFX", 0, "SFXVolume"}, {"BGM", 0, "BGMVolume"}};
    parameters_["MasterVolume"] = 0;
    parameters_["SFXVolume"] = 0;
    parameters_["BGMVolume"] = 0;
    g_current = this;
}

World::~World() {
    // Tear down without running handlers: stop Sequences, then free objects.
    for (auto* t : running_)
        if (t->live) Finish(t);
    running_.clear();
    // A copy, because DestroyNow removes each root from roots_.
    std::vector<Object*> roots = roots_;
    for (Object* r : roots) DestroyNow(r);
    if (g_current == this) g_current = nullptr;
}

// For callers that cannot go on without a world: it aborts when there is none, where CurrentOrNull
// returns null.
World& World::Current() {
    if (!g_current) {
        std::fputs("no current world\n", stderr);
        std::abort();
    }
    return *g_current;
}
World* World::CurrentOrNull() {
    return g_current;
}

// ---- objects ------------------------------------------------------------------------------

Object* World::Create(std::string name, Object* parent) {
    // A reused slot keeps the generation that ReleaseSlot raised, so references to its former
    // object do not reach the new one. No handler runs during creation, as the object has no
    // components yet.
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    auto& s = slots_[slot];
    s.object.reset(new Object());
    Object* o = s.object.get();
    o->name_ = std::move(name);
    o->slot_ = slot;
    o->generation_ = s.generation;
    o->sceneOrder_ = nextOrder_++;
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(o);
    else
        roots_.push_back(o);
    // Under an inactive parent the object starts inactive in the hierarchy, whatever its own flag
    // says.
    o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->activeInHierarchy_);
    ++liveObjects_;
    return o;
}

void World::ObjectAdded(Object& object) {
    // Called once per object, when it gets its first collider.
    if (!object.colliders_.empty()) colliderObjects_.push_back(&object);
    // Each object's entries form one run in the table, so a new object means a rebuild at the next
    // hit test.
    hitEntriesStale_ = true;
}

// Asks for the object's collider bounds to be computed again. The flag keeps it in the queue once,
// however often this is called, until RefreshHitEntries clears it.
void World::QueueCollider(Object& object) {
    if (object.colliderQueued_) return;
    object.colliderQueued_ = true;
    colliderQueue_.push_back(&object);
}

// Hands the component to the object and enters it in components_, the list Step walks. While
// `loading` is set, no handler runs here.
Component* World::Attach(Object& object, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = &object;
    if (!c->info_) c->info_ = registry->Find(typeid(*c));
    object.components_.push_back(std::move(component));
    components_.push_back(c);
    c->order_ = nextOrder_++;
    if (!loading) Awaken({c});
    return c;
}

// A reference to slot 5, generation 2 gives null once that object is freed, even after slot 5
// holds a new object with generation 3. Slot 0 stands for no object.
Object* World::Resolve(ObjectRef ref) const {
    if (ref.slot() == 0 || ref.slot() >= slots_.size()) return nullptr;
    auto& s = slots_[ref.slot()];
    if (s.generation != ref.generation() || !s.object) return nullptr;
    return s.object.get();
}

namespace {
// Searches depth first, parent before children. An inactive object hides its whole subtree, while
// a destroyed one is passed over but its children are still searched.
Object* FindIn(Object* o, std::string_view name) {
    if (!o->ActiveInHierarchy()) return nullptr;
    if (o->Name() == name && !o->Destroyed()) return o;
    for (Object* c : o->Children())
        if (Object* f = FindIn(c, name)) return f;
    return nullptr;
}
}  // namespace

Object* World::Find(std::string_view name) const {
    for (Object* r : roots_)
        if (Object* f = FindIn(r, name)) return f;
    return nullptr;
}

Object* World::FindPath(std::string_view path) const {
    // Splits at the first slash: "Main Hall/Sofa" looks for a root "Main Hall" and asks it for
    // "Sofa". Root names may repeat, so a root that lacks the rest of the path does not end the
    // search.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Object* r : roots_) {
        if (r->Name() != first || r->Destroyed()) continue;
        if (slash == std::string_view::npos) return r;
        if (Object* f = r->FindPath(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

void World::ForEachObject(const std::function<void(Object&)>& fn) const {
    // Roots and children are pushed in reverse so that they pop in scene order, each parent before
    // its children. fn must not free objects, because `o` and the stack are read after it returns.
    std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        fn(*o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
}

void World::CollectSubtree(Object& object, std::vector<Object*>& out) {
    out.push_back(&object);
    for (Object* c : object.children_) CollectSubtree(*c, out);
}

// The object is freed later by RunDestroys, so handlers still on the call stack can use its
// pointer. With a positive delay it stays in normal use until it is due.
void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay <= 0) object->destroyed_ = true;  // no longer found by name, silent at once
    destroys_.push_back({object->Ref(), now_ + std::max(0.0f, delay)});
}

// Frees the object and its whole subtree at once. Components are first cut off from their
// sequences, delayed calls and the world's lists, then the top object is unlinked, and only then
// are the slots released, so those lists keep no pointer to freed storage.
void World::DestroyNow(Object* object) {
    if (!object) return;
    std::vector<Object*> all;
    CollectSubtree(*object, all);
    for (Object* o : all) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            StopAll(*c);
            CancelInvoke(*c, {});
            c->destroyed_ = true;
            auto it = std::find(components_.begin(), components_.end(), c.get());
            // Set to null rather than erased, so the other entries keep their places; components_
            // is compacted once further down. The nulls in firstFramePending_ stay, and
            // RunFirstFrames skips them.
            if (it != components_.end()) *it = nullptr;
            auto pf = std::find(firstFramePending_.begin(), firstFramePending_.end(), c.get());
            if (pf != firstFramePending_.end()) *pf = nullptr;
        }
        if (!o->colliders_.empty()) {
            colliderObjects_.erase(std::remove(colliderObjects_.begin(), colliderObjects_.end(), o),
                                   colliderObjects_.end());
            hitEntriesStale_ = true;
        }
        if (o->colliderQueued_)
            colliderQueue_.erase(std::remove(colliderQueue_.begin(), colliderQueue_.end(), o),
                                 colliderQueue_.end());
    }
    // Only the top object needs unlinking, since the parents of its descendants are freed along
    // with them.
    if (object->parent_) {
        auto& sib = object->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    }
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    // Free children before parents' storage goes (objects own nothing of each other).
    for (auto it = all.rbegin(); it != all.rend(); ++it) ReleaseSlot(**it);
}

void World::ReleaseSlot(Object& object) {
    std::uint32_t slot = object.slot_;
    auto& s = slots_[slot];
    // The raised generation is what makes every ObjectRef to the old object resolve to null, also
    // after the slot is reused.
    ++s.generation;
    s.object.reset();
    freeSlots_.push_back(slot);
    --liveObjects_;
}

Object* World::Copy(Object& original, host::Vec3 position, host::Quat rotation, Object* parent) {
    // Objects are copied part by part; components through their field tables, so references
    // into the copied tree can be re-pointed at the copy.
    std::vector<std::pair<Object*, Object*>> map;
    // The copy is built in stages: all objects, then components with their fields, then placement,
    // Created and activation. A field may refer to any object of the tree, so every copied object
    // must exist before the first field is loaded.
    std::vector<Component*> created;
    std::function<Object*(Object&, Object*)> clone = [&](Object& src, Object* dstParent) -> Object* {
        Object* o = Create(src.name_, dstParent);
        o->activeSelf_ = src.activeSelf_;
        o->activeInHierarchy_ = false;  // set once the whole tree exists
        o->localPosition_ = src.localPosition_;
        o->localEuler_ = src.localEuler_;
        o->localRotation_ = src.localRotation_;
        o->localScale_ = src.localScale_;
        o->sprite_ = src.sprite_;
        o->text_ = src.text_;
        o->slider_ = src.slider_;
        o->audio_ = src.audio_;
        // The copied audio data still names the original as its owner.
        if (o->audio_) o->audio_->owner = o->Ref();
        o->camera_ = src.camera_;
        // Keeps the copy from competing with the original in MainCamera.
        if (o->camera_) o->camera_->main = false;
        o->colliders_ = src.colliders_;
        ObjectAdded(*o);
        map.emplace_back(&src, o);
        for (Object* c : src.children_) clone(*c, o);
        return o;
    };
    Object* root = clone(original, parent);
    // Turns a string that equals the path of an object in the original tree into a handle to its
    // copy: slot 12, generation 3 becomes "#12:3". A path would not do, because the copy keeps the
    // original's names and the search could lead back to the original.
    auto remap = [&](host::Json& j) {
        // Paths inside the original tree point into the copy.
        std::function<void(host::Json&)> walk = [&](host::Json& v) {
            if (v.is_string()) {
                std::string p = v.get<std::string>();
                for (auto& [src, dst] : map)
                    if (src->Path() == p) {
                        // Appended piece by piece: GCC 12 warns (-Wrestrict, falsely) on
                        // "#" + std::string when optimising.
                        std::string handle = "#";
                        handle += std::to_string(dst->slot_);
                        handle += ':';
                        handle += std::to_string(dst->generation_);
                        v = std::move(handle);
                        return;
                    }
            } else if (v.is_array() || v.is_object()) {
                for (auto& e : v) walk(e);
            }
        };
        walk(j);
    };
    struct CopyContext : host::LoadContext {
        World* w;
        void Reference(ObjectRef& target, const std::string& path) override {
            if (!path.empty() && path[0] == '#') {
                auto colon = path.find(':');
                // In "#12:3" the colon is at index 3, so substr(1, 2) gives slot 12 and the rest
                // gives generation 3.
                target =
                    ObjectRef::FromSlot(static_cast<std::uint32_t>(std::stoul(path.substr(1, colon - 1))),
                                        static_cast<std::uint32_t>(std::stoul(path.substr(colon + 1))));
            } else {
                Object* o = w->FindPath(path);
                // A path that leads nowhere gives an empty reference here, where the context in
                // CallOperation throws.
                target = o ? o->Ref() : ObjectRef{};
            }
        }
        host::AudioClip Clip(const std::string& id) override {
            return w->clipLoader ? w->clipLoader(id) : host::AudioClip{id, 0};
        }
    } ctx;
    ctx.w = this;
    for (auto& [src, dst] : map) {
        for (auto& c : src->components_) {
            const host::ComponentInfo* info = c->info_;
            // Without type information a component can be neither made nor dumped, so the copy
            // goes without it.
            if (!info) continue;
            auto copy = info->make();
            copy->info_ = info;
            copy->object_ = dst;
            Component* raw = copy.get();
            dst->components_.push_back(std::move(copy));
            components_.push_back(raw);
            raw->order_ = nextOrder_++;
            // Only the fields in the record are carried over; other state keeps the value that
            // make() gave it.
            for (auto& f : info->record->fields) {
                host::Json j = f.dump(c.get());
                remap(j);
                f.load(raw, j, ctx);
            }
            created.push_back(raw);
        }
    }
    root->SetPosition(position);
    root->SetRotation(rotation);
    // Runs after the fields of the whole tree are loaded and the root is placed, so a handler can
    // look at any part of the finished copy.
    for (auto* c : created) c->Created();
    bool parentActive = !parent || parent->activeInHierarchy_;
    if (parentActive && root->activeSelf_) {
        // The tree is still inactive in the hierarchy. Clearing the root's own flag first makes
        // SetActive(true) a real change.
        root->activeSelf_ = false;
        root->SetActive(true);
    }
    return root;
}

// ---- lifecycle ----------------------------------------------------------------------------

void World::Awaken(const std::vector<Component*>& components) {
    // Two passes, so that every Created has run before the first Activated and components can
    // count on one another being set up. A component on an inactive object gets only Created here;
    // the rest follows in ActivityChanged.
    for (Component* c : components)
        if (!c->destroyed_) c->Created();
    for (Component* c : components) {
        if (c->destroyed_ || !c->object_->activeInHierarchy_) continue;
        // The two flags give a component a single FirstFrame in its life and a single place in the
        // pending list.
        if (!c->firstFrameDone_ && !c->firstFramePending_) {
            c->firstFramePending_ = true;
            firstFramePending_.push_back(c);
        }
        host::Sequence s = c->Activated();
        if (!s.Empty()) Start(*c, std::move(s), {});
    }
}

void World::ActivityChanged(Object& root, bool becameActive) {
    // Walk the subtree whose active-in-hierarchy flips, in scene order.
    std::vector<Object*> changed;
    std::function<void(Object&)> walk = [&](Object& o) {
        bool now = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
        // An unchanged object ends the walk on its branch, since its children see the same parent
        // flag as before. A child switched off by its own flag therefore stays inactive when its
        // parent comes on.
        if (now == o.activeInHierarchy_) return;
        o.activeInHierarchy_ = now;
        changed.push_back(&o);
        for (Object* c : o.children_) walk(*c);
    };
    walk(root);
    // Only sequences are stopped. RunInvocations does not look at the active flag, so delayed
    // calls still run when due.
    if (!becameActive) {
        for (Object* o : changed)
            for (auto& c : o->components_) StopAll(*c);
        return;
    }
    for (Object* o : changed) {
        // Uses an index and reads the size each time, because a handler may attach components to
        // this same object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!o->activeInHierarchy_) break;  // an earlier handler deactivated it again
            if (!c->firstFrameDone_ && !c->firstFramePending_) {
                c->firstFramePending_ = true;
                firstFramePending_.push_back(c);
            }
            host::Sequence s = c->Activated();
            if (!s.Empty()) Start(*c, std::move(s), {});
        }
    }
}

// ---- frame --------------------------------------------------------------------------------

void World::Step(float dt, const InputState& input) {
    // Set first, so that Current() gives this world while its handlers run.
    g_current = this;
    inStep_ = true;
    ++frame_;
    dt_ = dt;
    now_ += dt;
    input_ = input;
    // Pointer events and EveryFrame skip components without firstFrameDone_, so first frames must
    // come before both for a new component to take part in this step.
    RunFirstFrames();
    DispatchPointer();
    // Components attached during the loop are appended and may be visited, but without
    // firstFrameDone_ they wait for the next step.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->destroyed_ && c->firstFrameDone_ && c->object_->activeInHierarchy_) c->EveryFrame();
    }
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    RunSequences();
    RunInvocations();
    // Comes after all handlers, so an object they destroy keeps its storage until this point in
    // the step.
    RunDestroys();
    inStep_ = false;
    // Waits until the step is over because it frees objects that handlers and sequences may still
    // be using.
    if (reloadRequested_) DoReload();
}

void World::RunFirstFrames() {
    // FirstFrame may add components, so batches are taken until none is left, and newcomers get
    // their first frame in the same step. The swap keeps them out of the batch being walked.
    while (!firstFramePending_.empty()) {
        std::vector<Component*> batch;
        batch.swap(firstFramePending_);
        std::sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
            // Entries nulled by DestroyNow order after every component, so they end up at the
            // back.
            if (!a || !b) return b != nullptr && a == nullptr ? false : a != nullptr;
            return a->order_ < b->order_;
        });
        for (Component* c : batch) {
            if (!c || c->destroyed_) continue;
            // Cleared before the active check; otherwise the next activation would take the
            // component for queued and it would never get its first frame.
            c->firstFramePending_ = false;
            if (!c->object_->activeInHierarchy_) continue;  // waits for its next activation
            c->firstFrameDone_ = true;
            host::Sequence s = c->FirstFrame();
            if (!s.Empty()) Start(*c, std::move(s), {});
        }
    }
}

// Calls one handler on each component that has had its first frame. The reference and the active
// flag are checked again before each call, because the previous handler may have freed the object
// or switched it off.
void World::Send(Object* object, void (Component::*handler)(), bool evenIfInactive) {
    if (!object) return;
    ObjectRef ref = object->Ref();
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        if (!Resolve(ref)) return;
        if (!evenIfInactive && !object->activeInHierarchy_) return;
        Component* c = object->components_[i].get();
        if (c->destroyed_ || !c->firstFrameDone_) continue;
        (c->*handler)();
    }
}

void World::DispatchPointer() {
    // Hover and press are kept as ObjectRefs between frames, so an object freed in the meantime
    // reads as null and gets no event.
    host::Vec3 wp = ScreenToWorld(input_.pointer, 0);
    Object* hit = HitTest({wp.x, wp.y});
    Object* hovered = hovered_.get();
    if (hit != hovered) {
        hovered_ = {};
        // Exit goes out before enter, and to an inactive object too, so one that was switched off
        // while hovered still learns that the pointer has left.
        if (hovered) Send(hovered, &Component::PointerExit, true);
        hovered_ = hit ? hit->Ref() : ObjectRef{};
        if (hit) Send(hit, &Component::PointerEnter);
    }
    if (input_.pointerPressed) {
        // A press on empty space clears pressed_, so no object gets Drag, Click or PointerUp from
        // it.
        pressed_ = hit ? hit->Ref() : ObjectRef{};
        if (hit) Send(hit, &Component::PointerDown);
    }
    // Drag goes to the object that was pressed, wherever the pointer is now. It starts in the
    // frame of the press and is left out in the frame of the release.
    if (Object* p = pressed_.get(); p && input_.pointerHeld && !input_.pointerReleased)
        Send(p, &Component::Drag);
    if (input_.pointerReleased) {
        Object* p = pressed_.get();
        pressed_ = {};
        if (p) {
            // Tested again because the handlers above may have moved or hidden something. Click
            // needs the release to be over the pressed object and comes before PointerUp, which is
            // sent either way.
            Object* now = HitTest({wp.x, wp.y});
            if (now == p) Send(p, &Component::Click);
            Send(p, &Component::PointerUp);
        }
    }
}

// ---- hit test -----------------------------------------------------------------------------

namespace {
struct WorldShape {
    std::vector<host::Vec2> points;
};

bool InPolygon(const std::vector<host::Vec2>& pts, host::Vec2 p) {
    // Counts the edges to the right of the point, and an odd number means inside. For the square
    // from (0, 0) to (2, 2) and the point (1, 1), only the edge at x = 2 counts.
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const auto& a = pts[i];
        const auto& b = pts[j];
        // Using the same strict comparison for both ends counts a corner at the point's height
        // once. It also leaves out horizontal edges, so the division below never has a zero
        // divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

void ColliderWorld(Object& o, const host::Collider& c, std::vector<host::Vec2>& out, host::Vec2& centre,
                   float& radius) {
    // Fills `out` for a polygon, or `centre` and `radius` for a circle; the caller must read only
    // the part that fits the kind.
    out.clear();
    if (c.kind == host::Collider::Kind::Polygon) {
        for (auto p : c.points) {
            host::Vec3 w = o.TransformPoint({p.x, p.y, 0});
            out.push_back({w.x, w.y});
        }
    } else {
        host::Vec3 w = o.TransformPoint({c.offset.x, c.offset.y, 0});
        centre = {w.x, w.y};
        host::Vec3 s = o.LossyScale();
        // A circle stays a circle under uneven scale, with the larger axis deciding: radius 2 at
        // scale (1, -3) becomes 6.
        radius = c.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    }
}
}  // namespace

void World::ComputeBounds(HitEntry& e) {
    thread_local std::vector<host::Vec2> pts;
    const host::Collider& c = e.object->colliders_[e.collider];
    host::Vec2 centre;
    float radius = 0;
    ColliderWorld(*e.object, c, pts, centre, radius);
    if (c.kind == host::Collider::Kind::Polygon) {
        // A polygon without points keeps these reversed limits, so the box test in HitTest rejects
        // every point.
        e.minX = e.minY = 1e30f;
        e.maxX = e.maxY = -1e30f;
        for (auto q : pts) {
            e.minX = std::min(e.minX, q.x), e.maxX = std::max(e.maxX, q.x);
            e.minY = std::min(e.minY, q.y), e.maxY = std::max(e.maxY, q.y);
        }
    } else {
        e.minX = centre.x - radius, e.maxX = centre.x + radius;
        e.minY = centre.y - radius, e.maxY = centre.y + radius;
    }
}

void World::RefreshHitEntries() {
    // A stale table is rebuilt whole, which covers the queued objects too. Otherwise only the
    // queued objects are computed again, in place from hitFirst_.
    if (hitEntriesStale_) {
        hitEntries_.clear();
        for (Object* o : colliderObjects_) {
            o->hitFirst_ = static_cast<std::uint32_t>(hitEntries_.size());
            for (std::uint32_t i = 0; i < o->colliders_.size(); ++i) {
                hitEntries_.push_back({0, 0, 0, 0, o, i});
                ComputeBounds(hitEntries_.back());
            }
        }
        for (Object* o : colliderQueue_) o->colliderQueued_ = false;
        colliderQueue_.clear();
        hitEntriesStale_ = false;
        return;
    }
    for (Object* o : colliderQueue_) {
        o->colliderQueued_ = false;
        if (o->hitFirst_ + o->colliders_.size() > hitEntries_.size() ||
            hitEntries_[o->hitFirst_].object != o) {
            hitEntriesStale_ = true;  // its colliders changed in number: rebuild the table
            continue;
        }
        for (std::uint32_t i = 0; i < o->colliders_.size(); ++i) ComputeBounds(hitEntries_[o->hitFirst_ + i]);
    }
    colliderQueue_.clear();
    // Goes one level deep at most, since the rebuild clears the flag and returns.
    if (hitEntriesStale_) RefreshHitEntries();
}

Object* World::HitTest(host::Vec2 p, const Object* ignore) {
    // The cached boxes are a cheap first filter; only a collider whose box holds the point is
    // transformed and tested exactly. The refresh must come first, or moved objects would be
    // filtered by their old boxes.
    RefreshHitEntries();
    Object* best = nullptr;
    float bestZ = 0;
    int bestOrder = 0;
    thread_local std::vector<host::Vec2> pts;
    for (const HitEntry& e : hitEntries_) {
        if (p.x < e.minX || p.x > e.maxX || p.y < e.minY || p.y > e.maxY) continue;
        Object* o = e.object;
        // Further colliders of the current winner are skipped, because its depth and order would
        // be the same.
        if (!o->activeInHierarchy_ || o->destroyed_ || o == ignore || o == best) continue;
        const host::Collider& c = o->colliders_[e.collider];
        if (!c.enabled) continue;
        bool inside;
        host::Vec2 centre;
        float radius = 0;
        ColliderWorld(*o, c, pts, centre, radius);
        if (c.kind == host::Collider::Kind::Polygon) {
            inside = pts.size() >= 3 && InPolygon(pts, p);
        } else {
            float dx = p.x - centre.x, dy = p.y - centre.y;
            inside = dx * dx + dy * dy <= radius * radius;
        }
        if (!inside) continue;
        // A lower z counts as nearer: z = 1 beats z = 2 whatever the sorting orders are. An object
        // without a sprite competes with order 0.
        float z = o->world_[11];
        int order = o->sprite_ ? o->sprite_->sortingOrder : 0;
        // Nearest the camera wins; on a tie, the one drawn on top (sorting order, then scene order).
        if (!best || z < bestZ ||
            (z == bestZ &&
             (order > bestOrder || (order == bestOrder && o->sceneOrder_ > best->sceneOrder_)))) {
            best = o;
            bestZ = z;
            bestOrder = order;
        }
    }
    return best;
}

host::Vec2 World::ColliderCentre(Object& o) {
    // Only the first collider counts. With no collider, or a first polygon without points, the
    // object's position is the answer.
    for (auto& c : o.colliders_) {
        std::vector<host::Vec2> pts;
        host::Vec2 centre;
        float radius = 0;
        ColliderWorld(o, c, pts, centre, radius);
        if (c.kind == host::Collider::Kind::Circle) return centre;
        if (pts.empty()) break;
        // Centroid of the polygon's area; the mean of its points if degenerate.
        double a = 0, cx = 0, cy = 0;
        // `a` becomes twice the signed area, so the sums are divided by 3a. The square (0,0),
        // (2,0), (2,2), (0,2) gives a = 8 and cx = cy = 24, hence the centre (1, 1). Clockwise
        // points flip both signs and give the same result.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            double cross = double(pts[j].x) * pts[i].y - double(pts[i].x) * pts[j].y;
            a += cross;
            cx += (pts[j].x + pts[i].x) * cross;
            cy += (pts[j].y + pts[i].y) * cross;
        }
        if (std::fabs(a) > 1e-9) return {static_cast<float>(cx / (3 * a)), static_cast<float>(cy / (3 * a))};
        double sx = 0, sy = 0;
        for (auto q : pts) sx += q.x, sy += q.y;
        return {static_cast<float>(sx / double(pts.size())), static_cast<float>(sy / double(pts.size()))};
    }
    host::Vec3 p = o.Position();
    return {p.x, p.y};
}

// ---- camera -------------------------------------------------------------------------------

Object* World::MainCamera() const {
    // The camera is looked up once and remembered while it lives and stays the main one.
    if (Object* c = mainCamera_.get(); c && c->camera_ && c->camera_->main && !c->destroyed_) return c;
    Object* found = nullptr;
    ForEachObject([&](Object& o) {
        if (!found && o.camera_ && o.camera_->main && !o.destroyed_) found = &o;
    });
    // With no main camera the empty reference is stored, and the next call searches again.
    mainCamera_ = found ? found->Ref() : ObjectRef{};
    return found;
}

// Conversions are computed in double so that a world point sent to the pointer and read back
// returns the same single-precision value.
World::CameraFrame World::ViewOfMainCamera() const {
    CameraFrame f;
    if (Object* cam = MainCamera(); cam && cam->camera_) {
        f.viewport = cam->camera_->viewport;
        f.viewHeight = cam->camera_->viewHeight;
        f.centre = cam->Position();
    }
    f.viewWidth = f.viewHeight * 16.0 / 9.0;
    // At least 1, so that the conversions never divide by a zero screen size.
    f.screenWidth = std::max(1, platform_.ScreenWidth());
    f.screenHeight = std::max(1, platform_.ScreenHeight());
    // Within a thousandth the viewport is taken as it is, so a viewport made for this screen maps
    // exactly as written.
    const double pixelsW = f.viewport.w * f.screenWidth, pixelsH = f.viewport.h * f.screenHeight;
    if (pixelsW > 0 && pixelsH > 0) {
        // Compares the viewport's shape in pixels with 16:9 and shrinks the side that is too long,
        // keeping it centred. A full viewport on 1600 by 1200 gives 0.75, so h becomes 0.75 and y
        // 0.125: a picture of 1600 by 900 with equal bars above and below.
        const double shape = (pixelsW / pixelsH) / (16.0 / 9.0);
        if (shape > 1.001) {
            const float w = static_cast<float>(f.viewport.w / shape);
            f.viewport.x += (f.viewport.w - w) / 2, f.viewport.w = w;
        } else if (shape < 0.999) {
            const float h = static_cast<float>(f.viewport.h * shape);
            f.viewport.y += (f.viewport.h - h) / 2, f.viewport.h = h;
        }
    }
    return f;
}

host::Rect World::PictureViewport() const {
    return ViewOfMainCamera().viewport;
}

host::Vec3 World::ScreenToWorld(host::Vec2 screen, float depth) const {
    CameraFrame f = ViewOfMainCamera();
    double sx = screen.x, sy = screen.y;
    // NaN in exactX means that no unrounded position is known.
    if (!std::isnan(input_.exactX) && screen.x == input_.pointer.x && screen.y == input_.pointer.y)
        sx = input_.exactX, sy = input_.exactY;  // the pointer itself: use its unrounded position
    // vx and vy run from 0 to 1 across the viewport, so 0.5 lands on the camera's centre. A
    // viewport of zero size divides by 1 instead.
    double vx = (sx / f.screenWidth - f.viewport.x) / (f.viewport.w != 0 ? double(f.viewport.w) : 1.0);
    double vy = (sy / f.screenHeight - f.viewport.y) / (f.viewport.h != 0 ? double(f.viewport.h) : 1.0);
    return {static_cast<float>(f.centre.x + (vx - 0.5) * f.viewWidth),
            static_cast<float>(f.centre.y + (vy - 0.5) * f.viewHeight), f.centre.z + depth};
}

host::Vec2 World::WorldToScreen(host::Vec3 world) const {
    double x, y;
    WorldToScreenExact(world, x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void World::WorldToScreenExact(host::Vec3 world, double& x, double& y) const {
    CameraFrame f = ViewOfMainCamera();
    // Undoes ScreenToWorld step by step. The camera's centre gives 0.5, which a full viewport on a
    // screen 1600 pixels wide turns into x = 800.
    double vx = (double(world.x) - f.centre.x) / f.viewWidth + 0.5;
    double vy = (double(world.y) - f.centre.y) / f.viewHeight + 0.5;
    x = (f.viewport.x + vx * f.viewport.w) * f.screenWidth;
    y = (f.viewport.y + vy * f.viewport.h) * f.screenHeight;
}

// ---- mixer --------------------------------------------------------------------------------

int World::FindGroup(std::string_view path) const {
    // The last name of the path names the group; earlier names must be its ancestors.
    auto slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == last) return static_cast<int>(i);
    return -1;
}

// An unknown name is refused rather than added, so the set of parameters stays as the constructor
// made it.
bool World::SetParameter(std::string_view name, float decibels) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second = decibels;
    return true;
}

std::optional<float> World::Parameter(std::string_view name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

float World::GroupGain(int group) const {
    // Multiplies the gains from the group up to the root; a negative group means the root alone.
    // SFX and Master at -20 dB each give 0.1 * 0.1 = 0.01. At -80 dB or below a group is fully
    // silent, and so is everything under it.
    float gain = 1;
    for (int g = group < 0 ? 0 : group; g >= 0; g = groups_[static_cast<std::size_t>(g)].parent) {
        float db = parameters_.find(groups_[static_cast<std::size_t>(g)].volumeParameter)->second;
        gain *= db <= -80 ? 0.0f : std::pow(10.0f, db / 20.0f);
    }
    return gain;
}

// ---- random, log --------------------------------------------------------------------------

float World::RandomValue() {
    // 24 random bits: every value is exact in single precision, 1 included.
    std::uint32_t bits = static_cast<std::uint32_t>(random_() >> 8);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

int World::RandomRange(int min, int maxExclusive) {
    // An empty or reversed range gives min without drawing a number. With min 3 and maxExclusive 7
    // the span is 4, so a draw of 10 gives 3 + 2 = 5.
    if (maxExclusive <= min) return min;
    std::uint32_t span = static_cast<std::uint32_t>(maxExclusive - min);
    return min + static_cast<int>(random_() % span);
}

namespace {
// Keeps each log entry on one line by writing control characters as escapes: byte 0x1b becomes
// \x1b. Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable; the unsigned cast is
// needed because a signed char would make them negative.
std::string EscapeControls(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            static const char* const kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}
}  // namespace

void World::Log(std::string_view line, bool problem) {
    const std::string& stored = log_.emplace_back(EscapeControls(line));
    // A sink takes the place of the echo to stderr, and the line is stored in log_ either way.
    // `problem` reaches only the sink.
    if (logSink) {
        logSink(stored, problem);
    } else if (echoLog) {
        std::fwrite(stored.data(), 1, stored.size(), stderr);
        std::fputc('\n', stderr);
    }
}

// ---- reload -------------------------------------------------------------------------------

void World::DoReload() {
    // Cleared first, so a request made while reloading is kept for the end of the next step.
    reloadRequested_ = false;
    std::vector<Object*> roots = roots_;
    for (Object* r : roots)
        if (!r->keepAcrossReload_) DestroyNow(r);
    // Pending destroys of kept objects stay; entries whose object has just been freed are dropped.
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(), [&](auto& d) { return !d.object; }),
                    destroys_.end());
    // A kept object still under the pointer therefore gets PointerEnter again in the next step,
    // and a press begun before the reload ends without Click or PointerUp.
    hovered_ = {};
    pressed_ = {};
    if (reloader) reloader(*this);
}

}  // namespace engine
