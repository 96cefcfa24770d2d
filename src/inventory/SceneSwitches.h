// Small scene switches shared by the inventory's components. Each tolerates a missing object or an
// index past the end of an authored list: it logs one line and changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/AudioManager.h"
#include "host/Host.h"
#include "host/Object.h"
#include "host/Ref.h"

namespace game::inventory_detail {

// Entry `index` of an authored list of objects; empty (and a log line naming `list`) past its end.
inline host::ObjectRef At(const std::vector<host::ObjectRef>& objects, int index, std::string_view list) {
    if (index >= 0 && static_cast<std::size_t>(index) < objects.size())
        return objects[static_cast<std::size_t>(index)];
    host::Log(std::string(list) + ": no entry " + std::to_string(index));
    return {};
}

inline void SetActive(const host::ObjectRef& ref, bool active) {
    if (host::Object* object = ref.get()) object->SetActive(active);
}

inline void SetCollider(const host::ObjectRef& ref, bool enabled) {
    if (host::Object* object = ref.get()) object->SetColliderEnabled(enabled);
}

inline void SetActiveAll(const std::vector<host::ObjectRef>& objects, bool active) {
    for (const host::ObjectRef& ref : objects) SetActive(ref, active);
}

inline void PlaySoundEffect(int number) {
    if (AudioManager* audio = AudioManager::instance) audio->SFXPlay(number);
}

}  // namespace game::inventory_detail
