// The game's own scenario expectations and content rules (see host/Checks.h).
#pragma once

#include <string>

#include "host/Checks.h"

namespace game {

// The classes whose fields the game's expectations read: the view and the inventory from the
// game manager (its latest instance), music and sound effect tables from the audio manager (its
// first). Tests give stand-ins.
struct CheckedTypes {
    std::string gameManager = "GameManager";
    std::string audioManager = "AudioManager";
};

// nowPosition, inventory, selected, music, sfx and no sfx.
void RegisterExpectations(host::CheckRegistry& checks, const CheckedTypes& types = {});
// Items, saved lists, doors and camera bands, and the saved-list lock.
void RegisterContentRules(host::CheckRegistry& checks);

}  // namespace game
