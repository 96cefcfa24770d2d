/*
 * Checks the selected item against a target's accepted names, and plays the motions for wrong
 * attempts and for objects dropping into place. TryUse carries out a success itself and reports
 * the outcome; the Click methods answer only Wrong, so a click in another view passes silently.
 * The rattle keeps its handles and home pose in members because a later click may interrupt it,
 * while a bounce keeps its state inside its own sequence.
 */
#include "inventory/ItemUse.h"

#include "core/GameManager.h"
#include "host/Host.h"
#include "inventory/SceneSwitches.h"

namespace game {

using inventory_detail::PlaySoundEffect;
using inventory_detail::SetActiveAll;
using inventory_detail::SetCollider;

// ---- UseItem ----

host::Sequence UseItem::FirstFrame() {
    // An empty name becomes null so that it compares equal to the manager's null view name in a
    // room overview.
    if (nowPosition && nowPosition->empty()) nowPosition.reset();
    return {};
}

UseItem::Outcome UseItem::TryUse() {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return Outcome::OtherView;
    for (const std::string& accepted : itemString) {
        // A null selection equals no name, so clicking with nothing selected ends as Wrong, as
        // does a target with an empty list. The first match returns, so the success steps run once
        // even if a name is listed twice.
        if (gm->inventory.inventorySelectString != accepted) continue;
        if (deleteObject) GetObject().SetActive(false);
        if (deleteCollider) GetObject().SetColliderEnabled(false);
        SetActiveAll(activeOnObject, true);
        SetActiveAll(activeOffObject, false);
        PlaySoundEffect(trueSoundNumber);
        if (useItem) gm->useItem();
        return Outcome::Used;
    }
    return Outcome::Wrong;
}

void UseItem::WrongFeedback() {
    // Relies on TryUse having returned Wrong, which it does only when the manager exists.
    GameManager& gm = *GameManager::instance;
    if (falseTextNumber != 0) gm.TextPrint(gm.DisplayText(falseTextNumber), falseTextTime);
    if (falseSoundNumber != 0) PlaySoundEffect(falseSoundNumber);
    if (bubbles.size() >= 2)
        gm.ThoughtSpeechBubble(bubbles[0], bubbles[1]);
    else if (!bubbles.empty())
        host::Log(GetObject().Name() + ": bubbles needs a frame and a picture");
    if (selfBubble) gm.SelfThoughtSpeechBubble(selfBubble);
}

void UseItem::Click() {
    if (TryUse() == Outcome::Wrong) WrongFeedback();
}

// ---- UseItem_FalseMoveReturn ----

void UseItem_FalseMoveReturn::Click() {
    if (TryUse() != Outcome::Wrong) return;
    // A rattle still running is cut short and the object put back first, so that rattles started
    // in quick succession never walk the object away from its place.
    if (rattle_.IsRunning()) {
        rattle_.Stop();
        // The move and the turn are sequences with their own handles, so they are stopped
        // separately from the rattle that started them.
        StopMotion();
        if (host::Object* target = moveObject.get()) {
            target->SetLocalPosition(homePosition_);
            target->SetLocalEulerAngles(homeAngles_);
        }
    } else if (host::Object* target = moveObject.get()) {
        // The home pose is recorded only when no rattle runs. With home at x = 0 and a click while
        // the object is at x = 1, it goes back to 0 and 1 is never taken as home.
        homePosition_ = target->LocalPosition();
        homeAngles_ = target->LocalEulerAngles();
    }
    // An interrupted rattle never reaches its last line, so with colliderOff set it is this new
    // one that switches the collider back on.
    rattle_ = StartSequence(Rattle());
    WrongFeedback();
}

void UseItem_FalseMoveReturn::StartMotion(float dx, float dy, float rx, float ry, float rz) {
    GameManager& gm = *GameManager::instance;
    // If both move flags are set, move_SmoothStep wins; with neither, the plain Move is used.
    if (move_SmoothStep)
        motionMove_ = StartSequence(gm.Move_SmoothStep(moveObject, dx, dy, moveTime));
    else if (move_SpeedUp)
        motionMove_ = StartSequence(gm.Move_SpeedUp(moveObject, dx, dy, moveTime));
    else
        motionMove_ = StartSequence(gm.Move(moveObject, dx, dy, moveTime));
    if (rotate_SmoothStep)
        motionTurn_ = StartSequence(gm.Rotate_SmoothStep(moveObject, rx, ry, rz, moveTime));
    else
        motionTurn_ = StartSequence(gm.Rotate(moveObject, rx, ry, rz, moveTime));
}

void UseItem_FalseMoveReturn::StopMotion() {
    motionMove_.Stop();
    motionTurn_.Stop();
}

host::Sequence UseItem_FalseMoveReturn::Rattle() {
    if (colliderOff) SetCollider(moveObject, false);
    StartMotion(moveX, moveY, rotateX, rotateY, rotateZ);
    co_await host::Seconds(moveTime);
    // Ends the outward half before the return starts, so that two motions never drive the object
    // at once.
    StopMotion();
    StartMotion(-moveX, -moveY, -rotateX, -rotateY, -rotateZ);
    co_await host::Seconds(moveTime);
    StopMotion();
    // The halves are cut off by the clock and may stop slightly off, so the recorded pose is
    // written back exactly.
    if (host::Object* target = moveObject.get()) {
        target->SetLocalPosition(homePosition_);
        target->SetLocalEulerAngles(homeAngles_);
    }
    if (colliderOff) SetCollider(moveObject, true);
}

// ---- the bounces ----

host::Sequence BounceIntoPlace::Bounce(host::ObjectRef target, bool colliderOff, float drop, float rebound,
                                       float dropTime, float reboundTime) {
    GameManager* gm = GameManager::instance;
    host::Object* object = target.get();
    if (!gm || !object) co_return;
    if (colliderOff) object->SetColliderEnabled(false);
    // Read before the object is raised, since both the start height and the final position derive
    // from it.
    const host::Vec3 home = object->LocalPosition();
    object->SetLocalPosition({home.x, home.y + drop, home.z});
    host::SequenceHandle motion = StartSequence(gm->Move_SpeedUp(target, 0, -drop, dropTime));
    co_await host::Seconds(dropTime);
    motion.Stop();
    motion = StartSequence(gm->Move(target, 0, rebound, reboundTime));
    co_await host::Seconds(reboundTime);
    motion.Stop();
    motion = StartSequence(gm->Move_SpeedUp(target, 0, -rebound, reboundTime));
    co_await host::Seconds(reboundTime);
    motion.Stop();
    // Fetched again because the object may have gone during the waits, which would leave the
    // earlier pointer dangling.
    object = target.get();
    if (!object) co_return;
    object->SetLocalPosition(home);
    if (colliderOff) object->SetColliderEnabled(true);
}

host::Sequence PlacementBounce::FirstFrame() {
    // With bounceY 2 and bounceTime 0.3 the object drops 2 in 0.3 s, rises 0.5 in 0.15 s and falls
    // 0.5 in 0.15 s, 0.6 s in all.
    return Bounce(bounceObject, colliderOff, bounceY, bounceY * 0.25f, bounceTime, bounceTime * 0.5f);
}

host::Sequence PlacementBounceCustom::FirstFrame() {
    // bounceTime2 counts twice, for the rise and the second fall: times of 0.3 and 0.1 last 0.5 s.
    return Bounce(ObjectHandle(), colliderOff, bounceY1, bounceY2, bounceTime1, bounceTime2);
}

}  // namespace game
