// Base of every game component. The host calls the handlers at fixed moments of the frame:
// Created when the component is made (at scene load, for every object, active or not),
// Activated each time its object becomes active in hierarchy (also at load for active objects;
// the returned Sequence is started on the component), FirstFrame once, at the start of the first
// frame in which its object is active in hierarchy, EveryFrame once per frame while active, and
// the pointer handlers when the hit test routes pointer events to the object's collider.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/Object.h"
#include "host/Sequence.h"

namespace engine {
class World;
}

namespace host {

struct ComponentInfo;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& GetObject() const { return *object_; }
    ObjectRef ObjectHandle() const { return object_->Ref(); }
    const ComponentInfo* Info() const { return info_; }
    std::string_view TypeName() const;

    virtual void Created() {}
    virtual Sequence Activated() { return {}; }
    virtual Sequence FirstFrame() { return {}; }
    virtual void EveryFrame() {}
    virtual void PointerDown() {}
    virtual void PointerUp() {}
    virtual void Click() {}
    virtual void Drag() {}
    virtual void PointerEnter() {}
    virtual void PointerExit() {}

    // Runs the first step at once. On an object that is not active in hierarchy nothing runs:
    // one line is logged and an empty handle returned.
    SequenceHandle StartSequence(Sequence sequence, std::string_view name = {});
    void StopSequence(SequenceHandle handle) { handle.Stop(); }
    void StopSequence(std::string_view name);  // every running Sequence started under this name
    void StopAllSequences();

    // Calls the operation registered under `operation` (no arguments) after `delay` seconds.
    void Invoke(std::string_view operation, float delay);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();  // every pending call of this component
    bool IsInvoking(std::string_view operation) const;

private:
    friend class engine::World;
    Object* object_ = nullptr;
    const ComponentInfo* info_ = nullptr;
    bool firstFrameDone_ = false;
    bool firstFramePending_ = false;
    bool destroyed_ = false;
    std::uint64_t order_ = 0;
    SequenceTask* tasks_ = nullptr;  // intrusive list of running Sequences
};

}  // namespace host
