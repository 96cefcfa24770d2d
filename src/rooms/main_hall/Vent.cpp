/*
 * Runs the screws and the lid of the vent as clicks that start timed movements. Screws and lid do
 * not call each other: the lid counts the screw objects still active, and a screw switches itself
 * off only after its drop, so the lid waits for the last one to fall. The movements are relative,
 * so a repeated start would carry an object too far; a screw prevents this through its collider,
 * the lid through its sequence handle.
 */
#include "rooms/main_hall/Vent.h"

#include "core/GameManager.h"
#include "core/Shared.h"
#include "rooms/main_hall/HallSupport.h"

namespace game {

// ---- VentScrew -------------------------------------------------------------------------------

host::Sequence VentScrew::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void VentScrew::Click() {
    GameManager* gm = hall::InView(nowPosition);
    if (!gm || !hall::Selected(*gm, itemString)) return;
    hall::SetActive(useDriver, true);
    // The own picture has to be on before this count, or the fourth screw would see only 3.
    if (hall::CountActive(useDrivers) == kScrews) gm->useItem();
    PlaySound(kDriverSound);
    StartSequence(RotateScrew(), "RotateScrew");
}

host::Sequence VentScrew::RotateScrew() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    GetObject().SetColliderEnabled(false);
    StartSequence(gm->Rotate_SmoothStep(ObjectHandle(), 0, 0, rotateZ, rotateTime));
    // One wait covers the turn and a pause, so the screw hangs still for `delayTime` before it
    // drops.
    co_await host::Seconds(rotateTime + delayTime);
    if (!(gm = Manager())) co_return;
    StartSequence(gm->Move(ObjectHandle(), 0, dropY, dropTime));
    co_await host::Seconds(dropTime);
    GetObject().SetActive(false);
}

// ---- VentLid ---------------------------------------------------------------------------------

host::Sequence VentLid::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void VentLid::Click() {
    if (!hall::InView(nowPosition) || hall::CountActive(screws) > 0) return;
    // A second slide from a moving lid would carry it past its place and open the vent twice.
    if (opening_.IsRunning()) return;
    // The handle is kept so that the next click can tell whether the slide is still running.
    opening_ = StartSequence(Open(), "Open");
}

host::Sequence VentLid::Open() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    StartSequence(gm->Move_SpeedUp(ObjectHandle(), 0, moveY, moveTime));
    co_await host::Seconds(moveTime);
    PlaySound(sfxNumber);
    hall::SetActive(afterLid, true);
    GetObject().SetActive(false);
}

}  // namespace game
