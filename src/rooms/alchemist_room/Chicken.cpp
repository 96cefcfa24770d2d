/*
 * Plays the chicken's wake-up, walk and pecking, the stages of the egg in its cup, the lid and the
 * homunculus. Motions are started on the component and paired with a wait of the same length, so a
 * duration changed in one place must change in the other. Turns and moves are relative; several
 * sequences therefore switch a collider off while they run, so that a second click cannot add to a
 * half-finished motion. EggCup keeps its progress in which objects are active, and Hatch ends by
 * showing the homunculus and returning to the room overview.
 */
#include "rooms/alchemist_room/Chicken.h"

#include <algorithm>

#include "host/Host.h"
#include "navigation/NavigationSupport.h"
#include "rooms/alchemist_room/AlchemistSupport.h"

namespace game {

using alchemist::InView;
using alchemist::IsActive;
using alchemist::Selected;
using alchemist::SetActive;
using alchemist::SetCollider;

namespace {

// One peck: the head turns down by `headZ` over `eatTime`, then back over `eatTime`. It runs
// nested in a Sequence of `owner`, which therefore outlives it; the game manager is read again
// after the wait.
host::Sequence Peck(host::Component* owner, host::ObjectRef head, float headZ, float eatTime) {
    // The turn is started, not awaited, and the wait below covers it. The two turns are equal and
    // opposite, so the head ends where it began and pecks can be repeated without drift.
    if (GameManager* gm = Manager()) owner->StartSequence(gm->Rotate(head, 0, 0, headZ, eatTime));
    co_await host::Seconds(eatTime);
    if (GameManager* gm = Manager()) owner->StartSequence(gm->Rotate(head, 0, 0, -headZ, eatTime));
    co_await host::Seconds(eatTime);
}

}  // namespace

// ---- ChickenEat --------------------------------------------------------------------------------

host::Sequence ChickenEat::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    co_return;
}

void ChickenEat::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition) || !IsActive(birdseed)) return;
    StartSequence(Eat(), "Eat");
}

// Two pecks of 2 * eatTime and a pause of one more: with eatTime 0.2 the collider is off for 1 s.
host::Sequence ChickenEat::Eat() {
    if (!Manager()) co_return;
    const host::ObjectRef self = ObjectHandle();
    SetCollider(self, false);
    co_await Peck(this, head, headZ, eatTime);
    co_await Peck(this, head, headZ, eatTime);
    co_await host::Seconds(eatTime);
    SetCollider(self, true);
}

// ---- ChickenMove -------------------------------------------------------------------------------

host::Sequence ChickenMove::FirstFrame() {
    StartSequence(Play(), "Play");
    co_return;
}

// A fixed timeline: 1 s of stillness, the wake-up, the walk, then two rounds of eating. Each round
// is two pecks and a pause as long as a peck, 6 * eatTime in all, so eatTime 0.25 gives 3 s for
// both rounds.
host::Sequence ChickenMove::Play() {
    auto* gm = Manager();
    if (!gm) co_return;
    SetCollider(chicken, false);
    SetCollider(egg, false);
    co_await host::Seconds(1.0f);
    WakeUP();
    co_await host::Seconds(wakeUpTime + delayTime1);
    SetCollider(egg, true);
    // The body's shift and the leg swings run side by side, each lasting moveTime; the wait below
    // covers both.
    StartSequence(Move(), "Move");
    StartSequence(Working(), "Working");
    co_await host::Seconds(moveTime + delayTime2);
    for (int round = 0; round < 2; ++round) {
        StartSequence(Eat(), "Eat");
        co_await host::Seconds(2 * eatTime);
        StartSequence(Eat(), "Eat");
        co_await host::Seconds(2 * eatTime);
        co_await host::Seconds(2 * eatTime);
    }
    SetCollider(chicken, true);
    SetActive(endBirdseed, true);
    // Has to stay last: the sequences above run on this component, and switching its object off
    // stops them.
    GetObject().SetActive(false);
}

void ChickenMove::WakeUP() {
    auto* gm = Manager();
    if (!gm) return;
    // With lists of unequal length, only the legs that have both parts are turned.
    const std::size_t n = std::min(legUp.size(), legDown.size());
    for (std::size_t i = 0; i < n; ++i) {
        StartSequence(gm->Rotate(legUp[i], 0, 0, 45, wakeUpTime));
        StartSequence(gm->Rotate(legDown[i], 0, 0, 50, wakeUpTime));
    }
    StartSequence(gm->Move(chicken, wakeUpMoveX, wakeUpMoveY, wakeUpTime));
}

host::Sequence ChickenMove::Move() {
    auto* gm = Manager();
    if (!gm) co_return;
    co_await gm->Move(chicken, moveX, 0, moveTime);
}

host::Sequence ChickenMove::Working() {
    auto* gm = Manager();
    if (!gm) co_return;
    // Direction of each upper part (0..3) and of every lower part, per phase.
    static constexpr int kUp[4][4] = {{-1, 1, 1, -1}, {1, -1, -1, 1}, {1, -1, -1, 1}, {-1, 1, 1, -1}};
    // Each column of kUp and the whole of kDown add up to zero, so the legs finish the walk at the
    // angles they started it with. With legZ 20, upper part 0 passes through -20, 0, 20 and 0
    // degrees from its start, and a lower part through 20, 0, 20 and 0.
    static constexpr int kDown[4] = {1, -1, 1, -1};
    const float phase = moveTime / 4;
    for (int p = 0; p < 4; ++p) {
        // kUp has four columns, so further upper parts are left still.
        for (std::size_t i = 0; i < legUp.size() && i < 4; ++i)
            StartSequence(gm->Rotate(legUp[i], 0, 0, static_cast<float>(kUp[p][i]) * legZ, phase));
        for (auto& leg : legDown)
            StartSequence(gm->Rotate(leg, 0, 0, static_cast<float>(kDown[p]) * legZ, phase));
        co_await host::Seconds(phase);
    }
}

host::Sequence ChickenMove::Eat() {
    if (!Manager()) co_return;
    co_await Peck(this, head, headZ, eatTime);
}

// ---- ChickenLoadPosChange -----------------------------------------------------------------------

host::Sequence ChickenLoadPosChange::FirstFrame() {
    // Place and angles are set outright, not added, so the result does not depend on the pose
    // found here.
    if (auto* c = chicken.get()) c->SetLocalPosition(kStandingPlace);
    for (auto& leg : legs)
        if (auto* o = leg.get()) o->SetLocalEulerAngles({0, 0, 0});
    co_return;
}

// ---- EggCup ------------------------------------------------------------------------------------

void EggCup::Click() {
    // The order of the tests matters. The spoon counts only while the whole egg is in the cup,
    // where anything else except the egg item brings the speech bubble. The droppings are tested
    // before the liquid, so with the cracked egg showing the liquid is not accepted until they are
    // inactive.
    auto* gm = Manager();
    if (!gm || itemString.size() < 3 || eggs.size() < 2) return;
    if (Selected(*gm, itemString[0])) {
        gm->useItem();
        PlaySound(5);
        SetActive(eggs[0], true);
    } else if (IsActive(eggs[0]) && Selected(*gm, itemString[1])) {
        gm->useItem();
        PlaySound(23);
        SetActive(eggs[0], false);
        SetActive(eggs[1], true);
    } else if (IsActive(eggs[0])) {
        gm->SelfThoughtSpeechBubble(speechBubbleSpoon);
    } else if (IsActive(eggs[1]) && IsActive(chickenPoop)) {
        StartSequence(ChickenPoopUp(), "ChickenPoopUp");
    } else if (Selected(*gm, itemString[2])) {
        PlaySound(tearSFXNumber);
        SetActive(liquid, true);
        StartSequence(Hatch(), "Hatch");
    }
}

host::Sequence EggCup::ChickenPoopUp() {
    auto* gm = Manager();
    host::Object* poop = chickenPoop.get();
    if (!gm || !poop) co_return;
    const host::ObjectRef self = ObjectHandle();
    SetCollider(self, false);
    // The move is the distance left to the target: from y 10 to a target of 30 it is 20. Droppings
    // already at the target are not moved, but the wait still runs.
    const float y = poop->LocalPosition().y;
    if (y != chickenPoopMoveTargetY) {
        SetCollider(chickenPoop, false);
        StartSequence(gm->Move_SmoothStep(chickenPoop, 0, chickenPoopMoveTargetY - y, chickenPoopMoveTime));
    }
    co_await host::Seconds(chickenPoopMoveTime);
    SetCollider(chickenPoop, true);
    SetCollider(self, true);
}

host::Sequence EggCup::Wobble() {
    auto* gm = Manager();
    if (!gm) co_return;
    PlaySound(16);
    // The turns add up to zero: the lid stands at 10, then -10, then 0 degrees from its start, 0.1
    // s each.
    for (float z : {10.0f, -20.0f, 10.0f}) {
        StartSequence(gm->Rotate(lid, 0, 0, z, 0.1f));
        co_await host::Seconds(0.1f);
    }
}

// The timeline up to the cover is 1.5 s of stillness, a 0.5 s drop, 1 s, one wobble of 0.3 s, 1 s,
// two wobbles and 1 s, 5.9 s in total.
host::Sequence EggCup::Hatch() {
    auto* gm = Manager();
    if (!gm) co_return;
    SetCollider(lid, false);
    gm->ScreenArrowNone();
    co_await host::Seconds(1.5f);
    StartSequence(gm->Move_SpeedUp(lid, 0, -300, 0.5f));
    co_await host::Seconds(0.5f);
    PlaySound(20);
    co_await host::Seconds(1.0f);
    co_await Wobble();
    co_await host::Seconds(1.0f);
    co_await Wobble();
    co_await Wobble();
    co_await host::Seconds(1.0f);
    // The cover runs on the game manager: this object is switched off below, which would stop a
    // fade started here and leave the cover over the screen for good.
    gm->StartSequence(gm->FadeIn(0.15f));
    co_await host::Seconds(0.05f);
    PlaySound(39);
    // With the 0.05 s before the sound this makes the 0.15 s of the fade-in, so the scene changes
    // only once the cover is complete.
    co_await host::Seconds(0.1f);
    if (gm->backGround_AlchemistRoom.size() > 1)
        if (auto* bg = gm->backGround_AlchemistRoom[1].get()) {
            bg->SetLocalPosition({0, 0, 0});
            bg->SetLocalScale({1, 1, 1});
        }
    gm->ScreenArrowMiddle();
    // A null view is the room overview.
    gm->nowPosition.reset();
    SetCollider(tableZoom, true);
    SetActive(eggCup, false);
    SetActive(homunculus, true);
    // Started on the game manager for the same reason as the fade-in.
    gm->StartSequence(gm->FadeOut(0.3f));
}

// ---- EggCupLid ---------------------------------------------------------------------------------

void EggCupLid::Click() {
    auto* gm = Manager();
    if (!gm) return;
    // The height alone tells closed from lifted, by exact comparison. A lifted lid moves by the
    // difference, so with basicY 0 and y 120 it drops by 120 and lands on basicY again.
    const float y = GetObject().LocalPosition().y;
    if (y == basicY) {
        StartSequence(Up(), "Up");
    } else {
        StartSequence(gm->Move_SpeedUp(moveObject, 0, basicY - y, moveTime, true));
        StartSequence(DelaySFX(), "DelaySFX");
    }
}

host::Sequence EggCupLid::Up() {
    auto* gm = Manager();
    if (!gm) co_return;
    SetCollider(moveObject, false);
    StartSequence(gm->Move_SmoothStep(moveObject, 0, moveY, moveTime));
    co_await host::Seconds(moveTime);
    // Checked after the lift, so a tear activated while the lid was rising counts too.
    if (!IsActive(tear)) SetCollider(moveObject, true);
}

// Runs beside the drop and waits just as long, so the sound falls on the landing.
host::Sequence EggCupLid::DelaySFX() {
    co_await host::Seconds(moveTime);
    PlaySound(sfxNumber);
}

// ---- Homunculus --------------------------------------------------------------------------------

host::Sequence Homunculus::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    co_return;
}

void Homunculus::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition) || IsActive(knife) || Selected(*gm, itemString)) return;
    StartSequence(Move(), "Move");
}

host::Sequence Homunculus::Move() {
    auto* gm = Manager();
    if (!gm) co_return;
    const host::ObjectRef self = ObjectHandle();
    // A body part without a swing value, or a value without a part, is ignored.
    const std::size_t n = std::min(bodys.size(), moveZ.size());
    SetCollider(self, false);
    for (std::size_t i = 0; i < n; ++i) StartSequence(gm->Rotate(bodys[i], 0, 0, moveZ[i], moveTime));
    co_await host::Seconds(moveTime);
    // The opposite turns bring each part back to its starting angle, so repeated wiggles do not
    // add up.
    for (std::size_t i = 0; i < n; ++i) StartSequence(gm->Rotate(bodys[i], 0, 0, -moveZ[i], moveTime));
    co_await host::Seconds(moveTime);
    SetCollider(self, true);
}

}  // namespace game
