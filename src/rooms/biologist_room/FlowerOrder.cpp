/*
 * Animates a clicked flower and advances a colour sequence shared by the flowers through their
 * marker objects. The check runs on the click itself and does not wait for the bob. Each colour
 * accepts only the markers that stand for its turn, so the flags alone tell how far the order has
 * come.
 */
#include "rooms/biologist_room/FlowerOrder.h"

#include "core/Shared.h"
#include "rooms/biologist_room/BiologistSupport.h"

namespace game {

using biologist::IsActive;

void BiologistRoomFlower::Click() {
    StartSequence(Rotate(), "Rotate");
    ClearCheck();
}

host::Sequence BiologistRoomFlower::Rotate() {
    auto* gm = Manager();
    if (!gm) co_return;
    const host::ObjectRef self = ObjectHandle();
    gm->ColliderOff(self);
    PlaySound(kBobSound);
    StartSequence(gm->Rotate(self, 0, 0, rotateZ, rotateTime));
    StartSequence(gm->ScaleChange(self, scaleXY, scaleXY, rotateTime));
    co_await host::Seconds(rotateTime);
    // Turning and scaling back by the same amounts returns the flower to its starting pose, so
    // repeated clicks do not add up.
    StartSequence(gm->Rotate(self, 0, 0, -rotateZ, rotateTime));
    StartSequence(gm->ScaleChange(self, -scaleXY, -scaleXY, rotateTime));
    co_await host::Seconds(rotateTime);
    gm->ColliderOn(self);
}

// A missing marker reads as not done.
bool BiologistRoomFlower::Marker(std::size_t i) const {
    return i < flowerOrderChecks.size() && IsActive(flowerOrderChecks[i]);
}

void BiologistRoomFlower::SetMarker(std::size_t i, bool active) {
    if (i >= flowerOrderChecks.size()) {
        host::Log("flowerOrderChecks has no entry " + std::to_string(i));
        return;
    }
    if (auto* o = flowerOrderChecks[i].get()) o->SetActive(active);
}

void BiologistRoomFlower::FalseSelect() {
    for (auto& m : flowerOrderChecks)
        if (auto* o = m.get()) o->SetActive(false);
}

void BiologistRoomFlower::ClearCheck() {
    if (!IsActive(redFlower)) return;
    if (pink) {
        FalseSelect();
        SetMarker(0, true);
    } else if (red) {
        // Red counts only straight after pink; a second red finds marker 1 set and clears the
        // progress.
        if (Marker(0) && !Marker(1))
            SetMarker(1, true);
        else
            FalseSelect();
    } else if (yellow) {
        if (Marker(2) && !Marker(3))
            SetMarker(3, true);
        else
            FalseSelect();
    } else if (purple) {
        // Purple is both the third and the fifth step. The first time marker 1 is set and 2 is
        // not; after yellow, 2 and 3 are set, so the first test fails and the second one solves
        // the order.
        if (Marker(1) && !Marker(2)) {
            SetMarker(2, true);
        } else if (Marker(3) && !Marker(4)) {
            if (auto* o = redFlower.get()) o->SetActive(false);
            if (auto* o = luwakCherry.get()) o->SetActive(true);
        } else {
            FalseSelect();
        }
    }
}

}  // namespace game
