// Test-only components for scenes under tests/scenes: they report host events in the log and
// expose host services as operations, so scenario scripts can exercise the runner's commands
// without game code. Registered by ossivane-sim and by the runner's tests, never by the game.
#pragma once

#include "host/Registry.h"

namespace engine {

// Adds "PointerProbe", "KeyProbe" and "ActionProbe" (a second call does nothing).
void RegisterScenarioProbes(host::Registry& registry);

}  // namespace engine
