// What the main hall's puzzle components share: the view gate, the selected item, switching lists.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Fields.h"
#include "host/Host.h"
#include "host/Ref.h"

namespace game::hall {

// An authored empty view name means a room overview (null); called on the first frame.
inline void EmptyViewToNull(host::OptString& view) {
    if (view && view->empty()) view.reset();
}

// The game manager when the player stands in `view`; null otherwise (or without a game manager).
inline GameManager* InView(const host::OptString& view) {
    GameManager* gm = Manager();
    return gm && gm->nowPosition == view ? gm : nullptr;
}

inline bool Selected(const GameManager& gm, const std::string& item) {
    return gm.inventory.inventorySelectString == host::OptString(item);
}

// The object's own active flag; a missing object counts as inactive.
inline bool IsActive(const host::ObjectRef& ref) {
    const host::Object* o = ref.get();
    return o && o->ActiveSelf();
}

inline void SetActive(const host::ObjectRef& ref, bool active) {
    if (host::Object* o = ref.get()) o->SetActive(active);
}

// Entry `i` of an authored list; past its end an empty reference (a logged no-op for the caller).
inline host::ObjectRef Entry(const std::vector<host::ObjectRef>& list, std::size_t i, const char* field) {
    if (i < list.size()) return list[i];
    host::Log(std::string(field) + " has no entry " + std::to_string(i));
    return {};
}

inline int CountActive(const std::vector<host::ObjectRef>& objects) {
    int n = 0;
    for (const auto& ref : objects)
        if (IsActive(ref)) ++n;
    return n;
}

}  // namespace game::hall
