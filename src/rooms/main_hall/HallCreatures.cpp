/*
 * Reacts to clicks on the pigeon, the earthworm and the mouse, and to drags of the magnet. Pigeon
 * and earthworm pass the view gate and then branch: the right selected item is used up and
 * switches objects, anything else starts a short reaction. These reactions and the mouse's loop
 * switch their own collider off while they play, so that a click does not start a second one on
 * top. The magnet runs no sequence; it keeps the offset taken at the press and adds it to the
 * pointer on each drag.
 */
#include "rooms/main_hall/HallCreatures.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"
#include "rooms/main_hall/HallSupport.h"

namespace game {

// ---- MainHallPigeon --------------------------------------------------------------------------

host::Sequence MainHallPigeon::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void MainHallPigeon::Click() {
    GameManager* gm = hall::InView(nowPosition);
    // Entry 0 is off during the call and after settling, so this one test refuses clicks in both
    // states.
    if (!gm || !hall::IsActive(hall::Entry(chickens, 0, "chickens"))) return;
    if (hall::Selected(*gm, itemString)) {
        PlaySound(kSettleSound);
        gm->useItem();
        hall::SetActive(hall::Entry(chickens, 0, "chickens"), false);
        hall::SetActive(hall::Entry(chickens, 2, "chickens"), true);
        return;
    }
    StartSequence(Cock(), "Cock");
}

host::Sequence MainHallPigeon::Cock() {
    GetObject().SetColliderEnabled(false);
    PlaySound(kCallSound);
    hall::SetActive(hall::Entry(chickens, 0, "chickens"), false);
    hall::SetActive(hall::Entry(chickens, 1, "chickens"), true);
    co_await host::Seconds(cockTime);
    hall::SetActive(hall::Entry(chickens, 1, "chickens"), false);
    hall::SetActive(hall::Entry(chickens, 0, "chickens"), true);
    GetObject().SetColliderEnabled(true);
}

// ---- Earthworm -------------------------------------------------------------------------------

host::Sequence Earthworm::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void Earthworm::Click() {
    GameManager* gm = hall::InView(nowPosition);
    if (!gm) return;
    if (hall::Selected(*gm, itemString)) {
        PlaySound(kDugSound);
        gm->useItem();
        // Each switch stands alone: a missing entry or object is skipped and the others still
        // change.
        hall::SetActive(hall::Entry(clearOnObject, 0, "clearOnObject"), true);
        hall::SetActive(hall::Entry(clearOnObject, 1, "clearOnObject"), true);
        hall::SetActive(clearOffObject, false);
        return;
    }
    StartSequence(Fail(), "Fail");
}

host::Sequence Earthworm::Fail() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    GetObject().SetColliderEnabled(false);
    StartSequence(gm->Move_SmoothStep(ObjectHandle(), 0, kWiggle, moveTime));
    co_await host::Seconds(moveTime);
    if (!(gm = Manager())) co_return;
    // The opposite distance, started once the first half has run, brings the worm back to its
    // height: 5 up, then 5 down.
    StartSequence(gm->Move_SmoothStep(ObjectHandle(), 0, -kWiggle, moveTime));
    co_await host::Seconds(moveTime);
    GetObject().SetColliderEnabled(true);
}

// ---- MouseEat --------------------------------------------------------------------------------

host::Sequence MouseEat::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void MouseEat::Click() {
    if (!hall::InView(nowPosition) || !hall::IsActive(mouseImage)) return;
    StartSequence(Eat(), "Eat");
}

// `picture` has to be 0 or 1, as the other index is 1 - `picture`: Show(1) puts entry 1 on and
// entry 0 off.
void MouseEat::Show(std::size_t picture) {
    hall::SetActive(hall::Entry(mouse, picture, "mouse"), true);
    hall::SetActive(hall::Entry(mouse, 1 - picture, "mouse"), false);
}

host::Sequence MouseEat::Eat() {
    GetObject().SetColliderEnabled(false);
    // Two rounds of two pictures last four times `eatTime`, so 0.3 s gives 1.2 s. The loop ends on
    // entry 0, which stays visible.
    for (int round = 0; round < 2; ++round) {
        Show(1);
        co_await host::Seconds(eatTime);
        Show(0);
        co_await host::Seconds(eatTime);
    }
    GetObject().SetColliderEnabled(true);
}

// ---- Magnet ----------------------------------------------------------------------------------

host::Vec3 Magnet::PointerWorld() {
    host::Vec3 p = host::ScreenToWorld(host::PointerScreen(), 0);
    p.z = 0;
    return p;
}

void Magnet::PointerDown() {
    const host::Vec3 own = GetObject().Position();
    const host::Vec3 pointer = PointerWorld();
    // Keeping the distance stops the magnet from jumping to the pointer on the first drag: a
    // magnet at y 10 pressed at y 8 stores 2, and a pointer at y 20 then gives 22. The z is the
    // magnet's own and no difference, since the pointer's z is set to 0.
    offset_ = {own.x - pointer.x, own.y - pointer.y, own.z};
}

void Magnet::Drag() {
    const host::Vec3 pointer = PointerWorld();
    host::Vec3 p{pointer.x + offset_.x, pointer.y + offset_.y, offset_.z};
    // With no reference the magnet follows the pointer in both axes without limits.
    if (host::Object* reference = standardPosition.get()) {
        const host::Vec3 r = reference->Position();
        p.x = r.x + kLineX * zoomScale;
        const float low = r.y + zoomScale * clampMinY;
        const float high = r.y + clampMaxY * zoomScale;
        // std::clamp needs a lower bound that is not above the upper one, so reversed limits
        // collapse to `low`. A reference at y 100 with zoomScale 0.5 and limits -40 and 60 allows
        // 80 to 130.
        p.y = std::clamp(p.y, low, std::max(low, high));
    }
    GetObject().SetPosition(p);
}

}  // namespace game
