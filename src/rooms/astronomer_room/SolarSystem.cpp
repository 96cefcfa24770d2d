/*
 * Turns planet arms under the pointer, checks their angles after a release, sets authored angles
 * in the first frame, and plays the timed change from the earth to the eye. Active flags decide
 * what may happen: dragging and checking both need their `earth` active, and a solved check
 * switches it off in favour of earthModel. The check reads the arms' angles from the scene, so it
 * needs no word from the drag code.
 */
#include "rooms/astronomer_room/SolarSystem.h"

#include <cmath>
#include <cstddef>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"
#include "rooms/astronomer_room/RoomSupport.h"

namespace game {

// ---- SolarSystemDragRotate -----------------------------------------------------------------------

void SolarSystemDragRotate::Created() {
    if (host::Object* c = host::MainCamera()) camera_ = c->Ref();
}

// Taking off 90 makes straight up the zero: a pointer above the pivot gives 0, one to its right
// gives -90.
float SolarSystemDragRotate::PointerAngle(host::Vec2 pivot, host::Vec2 pointer) {
    constexpr float kRadToDeg = 57.29578f;
    return std::atan2(pointer.y - pivot.y, pointer.x - pivot.x) * kRadToDeg - 90.0f;
}

void SolarSystemDragRotate::Drag() {
    if (!astronomer::IsActive(earth) || astronomer::IsActive(eyeBall)) return;
    host::Object* camera = camera_.get();
    if (!camera) {  // the camera taken at creation is gone, or was made after this component
        camera = host::MainCamera();
        if (!camera) return;
        camera_ = camera->Ref();
    }
    host::Object& arm = GetObject();
    const host::Vec3 pivot = arm.Position();
    // The depth passed is the distance from the camera to the arm's plane, so the world point lies
    // level with the pivot.
    const host::Vec3 pointer = host::ScreenToWorld(host::PointerScreen(), pivot.z - camera->Position().z);
    const float angle = PointerAngle({pivot.x, pivot.y}, {pointer.x, pointer.y}) + correction;
    arm.SetEulerAngles({0, 0, angle});
    if (host::Object* planet = rotateObject.get()) {
        const host::Vec3 e = planet->LocalEulerAngles();
        // For a planet parented to the arm, the negated angle cancels the arm's turn and keeps the
        // planet upright.
        planet->SetLocalEulerAngles({e.x, e.y, -angle});
    }
}

// ---- SolarSystemClearCheck -----------------------------------------------------------------------

bool SolarSystemClearCheck::Ready() const {
    return astronomer::IsActive(earth) && !astronomer::IsActive(earthModel) &&
           astronomer::IsActive(scaleNeedle);
}

// Both ends of the range pass: answer 90 with gap 5 accepts 85 to 95. Too few answers or a missing
// arm count as unsolved, while an empty planet list counts as solved.
bool SolarSystemClearCheck::Solved() const {
    if (planet.size() > answerZ.size()) return false;
    for (std::size_t i = 0; i < planet.size(); ++i) {
        const host::Object* arm = planet[i].get();
        if (!arm) return false;
        const float z = arm->LocalEulerAngles().z;
        if (z < answerZ[i] - gap || z > answerZ[i] + gap) return false;
    }
    return true;
}

void SolarSystemClearCheck::PointerUp() {
    if (Ready()) StartSequence(ClearCheck(), "ClearCheck");
}

host::Sequence SolarSystemClearCheck::ClearCheck() {
    // The angles are judged after the wait, not at the release, so a drag made meanwhile counts.
    co_await host::Seconds(delayTime);
    // Two releases inside one wait both reach this point: only the first may complete the model.
    if (!Ready() || !Solved()) co_return;
    PlaySound(kSolvedSound);
    // Either of these two switches makes Ready false, which is what turns a second pending check
    // away.
    astronomer::Switch(earthModel, true);
    astronomer::Switch(earth, false);
}

// ---- SolarSystemLoadPlanetSort -------------------------------------------------------------------

host::Sequence SolarSystemLoadPlanetSort::FirstFrame() {
    for (std::size_t i = 0; i < planets.size(); ++i) {
        host::Object* p = planets[i].get();
        if (!p) continue;
        // Later indices would be past the end as well, so one log line is enough and the loop
        // stops.
        if (i >= planetZ.size()) {
            host::Log("planetZ has no entry " + std::to_string(i));
            break;
        }
        const host::Vec3 e = p->LocalEulerAngles();
        p->SetLocalEulerAngles({e.x, e.y, planetZ[i]});
    }
    return {};
}

// ---- EarthModel ----------------------------------------------------------------------------------

host::Sequence EarthModel::FirstFrame() {
    StartSequence(ChangeEye(), "ChangeEye");
    return {};
}

// The waits line up the three turns. With changeTime 2, beforeTime 1 and afterTime 3, the eye
// appears at 3, the slowing starts at 6, and at 8 the earth objects go off and the eye becomes
// clickable.
host::Sequence EarthModel::ChangeEye() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    StartSequence(
        gm->RotateChangeSpeed(earth, startSpeed, targetSpeed, changeTime, beforeTime, afterTime, true));
    StartSequence(
        gm->RotateChangeSpeed(earthModel, startSpeed, targetSpeed, changeTime, beforeTime, afterTime, false));
    co_await host::Seconds(changeTime + beforeTime);
    // The manager may be gone after a wait, so it is fetched again before each further use.
    if (!(gm = Manager())) co_return;
    gm->ActiveOn(eye);
    // The eye must not take clicks while it is still fading in and turning.
    gm->ColliderOff(eye);
    StartSequence(gm->ObjectFadeIn(eye, afterTime));
    StartSequence(gm->RotateChangeSpeed(eye, targetSpeed, startSpeed, changeTime, afterTime, 0, true));
    co_await host::Seconds(afterTime);
    if (!(gm = Manager())) co_return;
    StartSequence(gm->RotateChangeSpeed(earth, targetSpeed, startSpeed, changeTime, 0, 0, true));
    StartSequence(gm->RotateChangeSpeed(earthModel, targetSpeed, startSpeed, changeTime, 0, 0, false));
    co_await host::Seconds(changeTime);
    if (!(gm = Manager())) co_return;
    gm->ColliderOn(eye);
    gm->ActiveOff(earth);
    gm->ActiveOff(earthModel);
}

}  // namespace game
