/*
 * Adds the game manager, audio manager and language label types to the registry.
 */
#include "Registration.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LanguageText.h"

namespace game {

void RegisterCore(host::Registry& r) {
    r.Add<GameManager>();
    r.Add<AudioManager>();
    r.Add<LanguageText>();
}

}  // namespace game
