// What the Astronomer's Room components share: reading active flags, the last active object of a
// list (the scene state of a level, a phase or a pan), switching many colliders.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"
#include "host/Ref.h"

namespace game::astronomer {

// The object's own active flag; a missing object counts as inactive.
inline bool IsActive(const host::ObjectRef& ref) {
    const host::Object* o = ref.get();
    return o && o->ActiveSelf();
}

// Entry `i` of an authored list; past its end an empty reference, after one log line, so the
// caller's switch is a no-op.
inline host::ObjectRef At(const std::vector<host::ObjectRef>& list, std::size_t i, const char* field) {
    if (i < list.size()) return list[i];
    host::Log(std::string(field) + " has no entry " + std::to_string(i));
    return {};
}

// Index of the last active object of `list`; `none` when no object is active.
inline std::size_t LastActive(const std::vector<host::ObjectRef>& list, std::size_t none) {
    std::size_t found = none;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (IsActive(list[i])) found = i;
    return found;
}

inline void SetColliders(const std::vector<host::ObjectRef>& objects, bool enabled) {
    for (const auto& ref : objects)
        if (host::Object* o = ref.get()) o->SetColliderEnabled(enabled);
}

inline void Switch(const host::ObjectRef& ref, bool active) {
    if (host::Object* o = ref.get()) o->SetActive(active);
}

}  // namespace game::astronomer
