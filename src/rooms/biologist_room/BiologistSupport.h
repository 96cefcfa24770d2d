// Small helpers shared by the Biologist's Room components.
#pragma once

#include <string>

#include "core/GameManager.h"
#include "host/Fields.h"
#include "host/Ref.h"

namespace game::biologist {

// The object's own active flag; a missing object counts as inactive.
inline bool IsActive(const host::ObjectRef& object) {
    const host::Object* o = object.get();
    return o && o->ActiveSelf();
}

// True while the game manager's view is `view`; an empty or absent view is a room overview.
inline bool InView(const GameManager& gm, const host::OptString& view) {
    if (!view || view->empty()) return !gm.nowPosition.has_value();
    return gm.nowPosition == view;
}

}  // namespace game::biologist
