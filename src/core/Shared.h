// Reaching the two game-wide singletons from components that may run in a scene without them.
#pragma once

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"

namespace game {

// The live game manager; null only in a scene without one (then a component does nothing).
inline GameManager* Manager() {
    return GameManager::instance;
}

// Sound effect `number` through the audio manager (every number, 0 included); without an audio
// manager, one log line instead.
inline void PlaySound(int number) {
    if (AudioManager::instance)
        AudioManager::instance->SFXPlay(number);
    else
        host::Log("no audio manager for sound effect " + std::to_string(number));
}

}  // namespace game
