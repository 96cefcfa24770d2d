/*
 * Turns clicks and timed sequences into the centrifuge's behaviour. CentrifugeOpenDoor compares
 * the selected item with its two accepted ones and shows the matching reward object, or swaps
 * itself for the closed door. Centrifuge1 and Centrifuge2 start Operate on their first frame; both
 * await the shared Spin, which leaves the door colliders off and the arrows hidden, and then play
 * their own ending. Each run switches its own object off as its last step, because that stops the
 * sequences running on it.
 */
#include "rooms/alchemist_room/Centrifuge.h"

#include "core/AudioManager.h"
#include "host/Host.h"
#include "navigation/NavigationSupport.h"
#include "rooms/alchemist_room/AlchemistSupport.h"

namespace game {

using alchemist::InView;
using alchemist::Selected;
using alchemist::SetActive;
using alchemist::SetCollider;

// ---- CentrifugeOpenDoor ------------------------------------------------------------------------

host::Sequence CentrifugeOpenDoor::FirstFrame() {
    // An empty view name stands for the room overview, which InView compares as null.
    nav::EmptyToNull(nowPosition);
    co_return;
}

void CentrifugeOpenDoor::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition) || itemString.size() < 2 || rewards.size() < 2) return;
    if (Selected(*gm, itemString[0])) {
        Reward(rewards[0]);
    } else if (Selected(*gm, itemString[1])) {
        Reward(rewards[1]);
    } else {
        PlaySound(25);
        SetActive(door, true);
        GetObject().SetActive(false);
    }
}

void CentrifugeOpenDoor::Reward(const host::ObjectRef& reward) {
    PlaySound(5);
    SetActive(reward, true);
    if (auto* gm = Manager()) gm->useItem();
}

// ---- the runs ----------------------------------------------------------------------------------

void centrifuge::DoorCollierOff(const std::vector<host::ObjectRef>& doors) {
    for (auto& d : doors) SetCollider(d, false);
}

void centrifuge::DoorCollierOn(const std::vector<host::ObjectRef>& doors) {
    for (auto& d : doors) SetCollider(d, true);
}

void centrifuge::DoorOpen(const std::vector<host::ObjectRef>& doors) {
    if (doors.size() < 2) return;
    PlaySound(24);
    SetActive(doors[1], true);
    SetActive(doors[0], false);
}

void centrifuge::DoorClose(const std::vector<host::ObjectRef>& doors) {
    if (doors.size() < 2) return;
    PlaySound(25);
    SetActive(doors[0], true);
    SetActive(doors[1], false);
}

// With closeDelay 1 the caller resumes after 1 + 1 + 3.579 + 1 = 6.579 s. The door list is taken
// by value, so the coroutine keeps its own copy across the waits.
host::Sequence centrifuge::Spin(std::vector<host::ObjectRef> doors, float closeDelay) {
    if (auto* gm = Manager()) gm->ScreenArrowNone();
    DoorCollierOff(doors);
    co_await host::Seconds(closeDelay);
    DoorClose(doors);
    co_await host::Seconds(1.0f);
    PlaySound(12);
    co_await host::Seconds(kSpinSound);
    co_await host::Seconds(1.0f);
}

host::Sequence Centrifuge1::FirstFrame() {
    StartSequence(Operate(), "Operate");
    co_return;
}

host::Sequence Centrifuge1::Operate() {
    auto* gm = Manager();
    if (!gm) co_return;
    co_await centrifuge::Spin(doors, 1.0f);
    // Shown while the door is still closed, so the reward is already in place when the open
    // picture appears.
    SetActive(reward, true);
    centrifuge::DoorOpen(doors);
    centrifuge::DoorCollierOn(doors);
    gm->ScreenArrowBottom();
    GetObject().SetActive(false);
}

host::Sequence Centrifuge2::FirstFrame() {
    StartSequence(Operate(), "Operate");
    co_return;
}

host::Sequence Centrifuge2::Operate() {
    auto* gm = Manager();
    if (!gm || machines.size() < 2) co_return;
    co_await centrifuge::Spin(doors, 1.75f);
    PlaySound(38);
    gm->TransparencyOff(ObjectHandle(), false);
    StartSequence(gm->StartShake(machines[0], shakeXY, shakeXY, shakeCycle, shakeTime));
    co_await host::Seconds(shakeTime);
    if (auto* audio = AudioManager::instance) audio->StopBGM();
    PlaySound(36);
    SetActive(boom, true);
    StartSequence(gm->ScaleChange(boom, boomSize, boomSize, boomTime));
    // The flash starts 0.15 s before the explosion has finished growing: with boomTime 0.5 the
    // wait is 0.35 s.
    co_await host::Seconds(boomTime - 0.15f);
    PlaySound(37);
    SetActive(boomFade, true);
    StartSequence(gm->ObjectFadeIn(boomFade, boomFadeInTime));
    co_await host::Seconds(boomFadeInTime + boomFadeDelayTime);
    // The flash has faded in by now and covers the swap from the intact machine to the wreck.
    SetActive(ruby, true);
    SetActive(machines[0], false);
    SetActive(machines[1], true);
    SetActive(boom, false);
    StartSequence(gm->ObjectFadeOut_SmoothStep(boomFade, boomFadeOutTime));
    // The fade-out runs on this object, so it has to finish before the object is switched off.
    co_await host::Seconds(boomFadeOutTime);
    SetActive(boomFade, false);
    GetObject().SetActive(false);
}

}  // namespace game
