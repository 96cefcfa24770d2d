// Small helpers shared by the reusable behaviours: reaching the game manager and the audio
// manager, and picking the timed transform that a member's easing flags name.
#pragma once

#include <cstddef>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"

namespace game::behaviours {

// Sound effect `number` unless it is 0, the common "no sound" of authored fields.
inline void PlaySoundIfAny(int number) {
    if (number != 0) PlaySound(number);
}

// Length in seconds of sound effect `number`'s clip; 0 for a number outside the table.
inline float SoundLength(int number) {
    const AudioManager* audio = AudioManager::instance;
    if (!audio || number < 0 || static_cast<std::size_t>(number) >= audio->sfxClip.size()) return 0.0f;
    return audio->sfxClip[static_cast<std::size_t>(number)].length;
}

// Move_SmoothStep if `smoothStep`, else Move_SpeedUp if `speedUp`, else Move.
inline host::Sequence ChosenMove(GameManager& gm, host::ObjectRef object, float x, float y, float time,
                                 bool smoothStep, bool speedUp, bool colliderOff) {
    if (smoothStep) return gm.Move_SmoothStep(object, x, y, time, colliderOff);
    if (speedUp) return gm.Move_SpeedUp(object, x, y, time, colliderOff);
    return gm.Move(object, x, y, time, colliderOff);
}

// Rotate_SmoothStep if `smoothStep`, else Rotate.
inline host::Sequence ChosenRotate(GameManager& gm, host::ObjectRef object, float x, float y, float z,
                                   float time, bool smoothStep, bool colliderOff) {
    if (smoothStep) return gm.Rotate_SmoothStep(object, x, y, z, time, colliderOff);
    return gm.Rotate(object, x, y, z, time, colliderOff);
}

// A sound that keeps an object busy: (with `colliderOff`) collider of `object` off at once; after
// `delayTime` sound `sfxNumber` (0 included); after the clip's length less `colliderOffTimeControl`,
// (with `colliderOff`) the collider on again.
host::Sequence SoundWithBusyCollider(host::ObjectRef object, bool colliderOff, int sfxNumber, float delayTime,
                                     float colliderOffTimeControl);

}  // namespace game::behaviours
