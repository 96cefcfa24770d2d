// Checked handles to scene objects and Sequences. A handle never dangles: once its target is
// destroyed (or the Sequence has ended or was stopped) it reads as empty.
#pragma once

#include <cstdint>

namespace host {

class Object;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const Object* object);  // NOLINT: a handle converts from the object it names
    ObjectRef(std::nullptr_t) {}

    Object* get() const;  // null when empty or destroyed
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }
    bool operator==(const Object* other) const { return get() == other; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }
    static ObjectRef FromSlot(std::uint32_t slot, std::uint32_t generation) {
        ObjectRef r;
        r.slot_ = slot;
        r.generation_ = generation;
        return r;
    }

private:
    std::uint32_t slot_ = 0;  // 0 is never a live slot
    std::uint32_t generation_ = 0;
};

class SequenceHandle {
public:
    SequenceHandle() = default;
    SequenceHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    bool IsRunning() const;
    void Stop() const;  // harmless on an ended or empty handle
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }
    bool operator==(const SequenceHandle&) const = default;

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace host
