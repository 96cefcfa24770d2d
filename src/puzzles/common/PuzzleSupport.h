// Small helpers shared by the puzzle mechanisms.
#pragma once

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"

namespace game::puzzles {

inline GameManager* Manager() { return GameManager::instance; }

// Sound effect `number`; without an audio manager, one log line instead.
inline void PlaySound(int number) {
    if (AudioManager::instance)
        AudioManager::instance->SFXPlay(number);
    else
        host::Log("no audio manager for sound effect " + std::to_string(number));
}

}  // namespace game::puzzles
