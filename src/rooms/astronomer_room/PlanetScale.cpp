/*
 * Carries a pick from shelf to pan through the marker's local x: a shelf click writes it, and a
 * pan click looks it up in planetPos. What lies on the pan is read from the active flags of
 * planetsUp, so a pan click switches the objects first and only then starts the needle and pan
 * motions, which take their targets from those flags.
 */
#include "rooms/astronomer_room/PlanetScale.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "rooms/astronomer_room/RoomSupport.h"

namespace game {

// ---- ScalePlanet ---------------------------------------------------------------------------------

void ScalePlanet::Click() {
    PlaySound(kSound);
    host::Object* marker = rigidbodyUp.get();
    if (!marker) return;
    host::Object& planet = GetObject();
    const host::Vec3 p = planet.LocalPosition();
    const host::Vec3 m = marker->LocalPosition();
    // The marker's x is copied from the picked planet, not computed, so an exact match tells that
    // this planet is the pick.
    if (p.x == m.x) {
        marker->SetLocalPosition({kNone, kLifted, 0});
        return;
    }
    marker->SetLocalPosition({p.x, kLifted, 0});
    planet.SetLocalPosition({p.x, kLifted, p.z});
}

// ---- AstronomerRoomScale -------------------------------------------------------------------------

host::Sequence AstronomerRoomScale::FirstFrame() {
    upMove_ = {};
    needleRotate_ = {};
    return {};
}

std::size_t AstronomerRoomScale::SelectPlanetUp() const {
    return astronomer::LastActive(planetsUp, kPlanets);
}

// planetPos must hold the very x of each shelf planet, as no tolerance is applied; of equal
// entries the last wins.
std::size_t AstronomerRoomScale::SelectPlanetDown() const {
    const host::Object* marker = rigidbodyUp.get();
    if (!marker) return kPlanets;
    const float x = marker->LocalPosition().x;
    std::size_t found = kPlanets;
    for (std::size_t i = 0; i < planetPos.size() && i < kPlanets; ++i)
        if (planetPos[i] == x) found = i;
    return found;
}

// A needle at z 330 reads 30; at z 0 the difference is 360, which is folded to 0.
float AstronomerRoomScale::Reading(float needleZ) {
    const float r = 360.0f - needleZ;
    return r == 360.0f ? 0.0f : r;
}

// Going to 0 or 360 unwinds the way the needle came: from 90 to 360 gives -90, not 270. Other
// targets give the plain difference, so 90 to 120 gives 30.
float AstronomerRoomScale::GetRotateZ(float target, float now) {
    if (now == target) return 0.0f;
    if (target == 0.0f || target == 360.0f) return -now;
    return target - now;
}

// The full stroke between -1.5 and -9.5 is 8 units, and 8 * 0.125 is 1, so it lasts `factor`; a
// pan stopped halfway needs half of that.
float AstronomerRoomScale::ReturnMoveTime(float dy, float factor) {
    return dy == 0.0f ? 0.0f : std::fabs(dy) * 0.125f * factor;
}

float AstronomerRoomScale::ReturnNeedleRotateTime(float turn, float factor) {
    return turn == 0.0f ? 0.0f : std::fabs(turn) / kFullTurn * factor;
}

void AstronomerRoomScale::ReturnToShelf(std::size_t planet) {
    astronomer::Switch(astronomer::At(planetsDown, planet, "planetsDown"), true);
    astronomer::Switch(astronomer::At(planetsUp, planet, "planetsUp"), false);
}

void AstronomerRoomScale::Click() {
    host::Object* marker = rigidbodyUp.get();
    // A marker that stands at no shelf place counts as nothing picked: there is no planet to put on.
    const std::size_t picked = marker && marker->LocalPosition().x != kNone ? SelectPlanetDown() : kPlanets;
    const std::size_t onPan = SelectPlanetUp();
    if (picked < kPlanets) {
        PlaySound(kSound);
        // The old planet must go first: with 4 left on while 1 is put on, LastActive would still
        // answer 4.
        if (onPan < kPlanets) ReturnToShelf(onPan);
        astronomer::Switch(astronomer::At(planetsUp, picked, "planetsUp"), true);
        astronomer::Switch(astronomer::At(planetsDown, picked, "planetsDown"), false);
        marker->SetLocalPosition({kNone, kMarkerY, 0});
        NeddleRotate();
    } else if (onPan < kPlanets) {
        PlaySound(kSound);
        ReturnToShelf(onPan);
        NeddleRotate();
    }
    UpMove();
}

void AstronomerRoomScale::NeddleRotate() {
    GameManager* gm = Manager();
    if (!gm) return;
    // Stopping first keeps two motions from turning the needle together and makes the angle read
    // below the one it rests at.
    needleRotate_.Stop();
    needleRotate_ = {};
    const host::Object* n = needle.get();
    if (!n) return;
    // An empty pan gives index 6, which is the empty reading's entry in planetWeight.
    const std::size_t up = SelectPlanetUp();
    if (up >= planetWeight.size()) {
        host::Log("planetWeight has no entry " + std::to_string(up));
        return;
    }
    const float turn = GetRotateZ(planetWeight[up], Reading(n->LocalEulerAngles().z));
    const float t = ReturnNeedleRotateTime(turn, needleRotateTime);
    // The sign flips because the reading grows as z falls. The added 1 is a minimum: a turn of 165
    // with factor 2 takes 1 + 1.
    needleRotate_ = StartSequence(gm->Rotate_SmoothStep(needle, 0, 0, -turn, t + 1), "NeddleRotate");
}

void AstronomerRoomScale::UpMove() {
    GameManager* gm = Manager();
    if (!gm) return;
    const float target = SelectPlanetUp() < kPlanets ? kLoadedY : kEmptyY;
    upMove_.Stop();
    upMove_ = {};
    const float dy = target - GetObject().LocalPosition().y;
    const float duration = ReturnMoveTime(dy, upMoveTime);
    host::Log(host::Num(duration));
    upMove_ = StartSequence(gm->Move_SmoothStep(ObjectHandle(), 0, dy, duration), "UpMove");
}

}  // namespace game
