/*
 * Coroutines that do an optional immediate step, wait `delayTime`, then act through the game
 * manager or the audio manager. Moves, turns, fades and scale changes are handed to StartSequence
 * as Sequences of their own, so the waiting coroutine can end while they run. The manager is
 * fetched where it is needed, and a null one makes that step a no-op. The shake is the exception
 * to the pattern: it has no delay and may loop without end.
 */
#include "behaviours/StartBehaviours.h"

#include "behaviours/BehaviourSupport.h"
#include "host/Host.h"

namespace game {

using behaviours::PlaySoundIfAny;

// ---- first-frame members -------------------------------------------------------------------------

host::Sequence StartBGM::FirstFrame() {
    co_await host::Seconds(delayTime);
    if (AudioManager::instance)
        AudioManager::instance->BGMPlay(bgmNumber);
    else
        host::Log("no audio manager for music " + std::to_string(bgmNumber));
}

host::Sequence StartColliderOff::FirstFrame() {
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager()) gm->ColliderOff(colliderOffObject);
}

// An "on" member: the collider goes on after the wait.
host::Sequence StartColliderOn::FirstFrame() {
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager()) gm->ColliderOn(colliderOnObject);
}

host::Sequence StartColliderOff_On::FirstFrame() {
    if (auto* gm = Manager()) gm->ColliderOff(colliderObject);
    co_await host::Seconds(delayTime);
    // The manager is looked up again instead of keeping the first pointer, because frames pass
    // during the wait and that pointer might no longer hold.
    if (auto* gm = Manager()) gm->ColliderOn(colliderObject);
}

host::Sequence StartColliderOn_Off::FirstFrame() {
    if (auto* gm = Manager()) gm->ColliderOn(colliderObject);
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager()) gm->ColliderOff(colliderObject);
}

host::Sequence StartMove::FirstFrame() {
    // `colliderOff` is used twice: here it turns the collider off before the wait, so it is off
    // during the delay too, and later it is passed on to the move.
    if (colliderOff)
        if (auto* gm = Manager()) gm->ColliderOff(moveObject);
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager())
        StartSequence(behaviours::ChosenMove(*gm, moveObject, moveX, moveY, moveTime, move_SmoothStep,
                                             move_SpeedUp, colliderOff));
}

host::Sequence StartObjectChange::FirstFrame() {
    co_await host::Seconds(delayTime);
    PlaySoundIfAny(sfxNumber);
    if (auto* gm = Manager()) {
        // The replacement goes active before this component's own object goes inactive, which is
        // the last step.
        gm->ActiveOn(changeObject);
        gm->ActiveOff(ObjectHandle());
    }
}

host::Sequence StartObjectFadeInOut::FirstFrame() {
    if (colliderOff)
        if (auto* gm = Manager()) gm->ColliderOff(fadeObject);
    co_await host::Seconds(delayTime);
    // The sound comes before the manager check, so it is requested even when no fade can start.
    PlaySoundIfAny(sfxNumber);
    auto* gm = Manager();
    if (!gm) co_return;
    // `fadeOut` picks the direction and `smoothStep` the variant, so the combined case must be
    // tested first. With `fadeOut` false and `smoothStep` true the third branch runs
    // ObjectFadeIn_SmoothStep; with both false the plain fade in runs.
    if (fadeOut && smoothStep) {
        host::Log("fadeOut , smoothStep");
        StartSequence(gm->ObjectFadeOut_SmoothStep(fadeObject, fadeTime, colliderOff));
    } else if (fadeOut) {
        host::Log("fadeOut");
        StartSequence(gm->ObjectFadeOut(fadeObject, fadeTime, colliderOff));
    } else if (smoothStep) {
        host::Log("fadeIn , smoothStep");
        StartSequence(gm->ObjectFadeIn_SmoothStep(fadeObject, fadeTime, colliderOff));
    } else {
        host::Log("fadeIn");
        StartSequence(gm->ObjectFadeIn(fadeObject, fadeTime, colliderOff));
    }
}

host::Sequence StartObjectOnOff::FirstFrame() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    for (auto& o : offObjects) gm->ActiveOff(o);
    for (auto& o : onObjects) gm->ActiveOn(o);
}

host::Sequence StartRotate::FirstFrame() {
    if (colliderOff)
        if (auto* gm = Manager()) gm->ColliderOff(rotateObject);
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager())
        StartSequence(behaviours::ChosenRotate(*gm, rotateObject, rotateX, rotateY, rotateZ, rotateTime,
                                               rotate_SmoothStep, colliderOff));
}

host::Sequence StartScaleChange::FirstFrame() {
    if (colliderOff)
        if (auto* gm = Manager()) gm->ColliderOff(schaleChangeObject);
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    StartSequence(gm->ScaleChange(schaleChangeObject, changeX, changeY, changeTime));
    // ScaleChange gets no collider flag, unlike the move, turn and fade calls above, so the
    // collider is turned back on here.
    if (colliderOff) gm->ColliderOn(schaleChangeObject);
}

host::Sequence StartSFX::FirstFrame() {
    // The delay is passed on and not awaited here; the returned Sequence is the whole behaviour.
    return behaviours::SoundWithBusyCollider(colliderOffObject, colliderOff, sfxNumber, delayTime,
                                             colliderOffTimeControl);
}

host::Sequence StartShake::FirstFrame() {
    // The looping form starts each shake as a separate Sequence, while the single form returns the
    // manager's own Sequence as the first-frame one.
    if (loop) return ShakeForever();
    auto* gm = Manager();
    if (!gm) return {};
    return gm->StartShake(shakeObject, shakeX, shakeY, shakeCycle, shakeTime);
}

host::Sequence StartShake::ShakeForever() {
    for (;;) {
        if (auto* gm = Manager())
            StartSequence(gm->StartShake(shakeObject, shakeX, shakeY, shakeCycle, shakeTime));
        // The wait equals the length of one shake: with `shakeTime` 0.5, shakes start at about 0,
        // 0.5 and 1 seconds.
        co_await host::Seconds(shakeTime);
    }
}

// ---- activation members --------------------------------------------------------------------------

host::Sequence OnEnableColliderOff_On::Activated() {
    if (auto* gm = Manager()) gm->ColliderOff(colliderObject);
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager()) gm->ColliderOn(colliderObject);
}

host::Sequence OnEnableObjectFadeInOut::Activated() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    // The flags are tried in order and not combined as in StartObjectFadeInOut: with `fadeOut` and
    // `fadeOut_SmoothStep` both set, the plain fade out runs.
    if (fadeIn)
        StartSequence(gm->ObjectFadeIn(fadeObject, fadeTime));
    else if (fadeOut)
        StartSequence(gm->ObjectFadeOut(fadeObject, fadeTime));
    else if (fadeOut_SmoothStep)
        StartSequence(gm->ObjectFadeOut_SmoothStep(fadeObject, fadeTime));
}

host::Sequence OnEnableObjectOnOff::Activated() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    for (auto& o : onObjects) gm->ActiveOn(o);
    for (auto& o : offObjects) gm->ActiveOff(o);
}

}  // namespace game
