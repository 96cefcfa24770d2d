// Small helpers shared by the view operations and the arrow and camera components.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "host/Host.h"
#include "host/Object.h"
#include "host/Ref.h"

namespace game::nav {

// One screen of camera steps, in world units. A room's walls lie at x = 0, 1, 2 and 3 screens.
constexpr float kScreenWidth = 3840.0f;
constexpr float kScreenHeight = 2160.0f;
constexpr int kWallCount = 4;

// Element `index` of an authored array of objects, or null. An index past the end is a fault of
// the scene data: it is logged once per array and index, and the caller does nothing.
host::Object* Element(const std::vector<host::ObjectRef>& array, std::size_t index,
                      std::string_view arrayName);

// An object counts as shown when it has a sprite whose tint alpha is exactly 1.
bool IsShown(host::Object& object);
inline bool IsShown(host::ObjectRef object) {
    return object.get() && IsShown(*object.get());
}

// True while the game manager's full-screen fade cover is active (its own flag).
bool FadeRunning(const GameManager& gameManager);

void SetAlpha(host::Object& object, float alpha);

// Plays sound effect / music `number` through the audio manager, if there is one.
void PlaySoundEffect(int number);
void PlayMusic(int number);

// Case of a view name field: an empty authored string means a room overview (null).
inline void EmptyToNull(host::OptString& name) {
    if (name && name->empty()) name.reset();
}

}  // namespace game::nav
