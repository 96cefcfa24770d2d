// Small helpers shared by the Alchemist Room's components.
#pragma once

#include <string>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Ref.h"

namespace game::alchemist {

// True when the inventory's selected item is `item` (nothing selected is never an item).
inline bool Selected(const GameManager& gm, const std::string& item) {
    return gm.inventory.inventorySelectString == item;
}

// True while the game manager's view is `view` (null for a room overview).
inline bool InView(const GameManager& gm, const host::OptString& view) {
    return gm.nowPosition == view;
}

inline void SetActive(const host::ObjectRef& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

inline bool IsActive(const host::ObjectRef& object) {
    const host::Object* o = object.get();
    return o && o->ActiveSelf();
}

inline void SetCollider(const host::ObjectRef& object, bool enabled) {
    if (auto* o = object.get()) o->SetColliderEnabled(enabled);
}

}  // namespace game::alchemist
