/*
 * Runs the pointer handlers of the click behaviours. A handler either acts at once or starts a
 * sequence that waits for its delay and then acts, mostly through the game manager. Sequences
 * fetch the manager again after a wait instead of keeping the pointer from the click, and without
 * a manager the steps that need it are skipped.
 */
#include "behaviours/ClickBehaviours.h"

#include <algorithm>
#include <cmath>

#include "behaviours/BehaviourSupport.h"
#include "host/Host.h"

namespace game {

using behaviours::PlaySoundIfAny;

namespace behaviours {

// The second wait starts when the sound does. With a delay of 0.5, a clip of 2 seconds and a
// control of 0.3, the collider goes off at 0, the sound plays at 0.5 and the collider returns at
// 0.5 + 1.7 = 2.2 seconds.
host::Sequence SoundWithBusyCollider(host::ObjectRef object, bool colliderOff, int sfxNumber, float delayTime,
                                     float colliderOffTimeControl) {
    if (colliderOff)
        if (auto* gm = Manager()) gm->ColliderOff(object);
    co_await host::Seconds(delayTime);
    PlaySound(sfxNumber);
    co_await host::Seconds(SoundLength(sfxNumber) - colliderOffTimeControl);
    if (colliderOff)
        if (auto* gm = Manager()) gm->ColliderOn(object);
}

}  // namespace behaviours

// ---- OnClickDownMove ---------------------------------------------------------------------------

void OnClickDownMove::PointerDown() {
    // Ends a movement still running from an earlier press, so that two loops never push the object
    // together.
    moving_.Stop();
    moving_ = {};
    // Forward wins when flags of both directions are set; with none set, nothing starts.
    if (up || right)
        moving_ = StartSequence(MoveForward());
    else if (down || left)
        moving_ = StartSequence(MoveBackward());
}

void OnClickDownMove::PointerUp() {
    // The move loops have no exit of their own, even at the bound, so stopping the handle is what
    // ends them on release.
    moving_.Stop();
    moving_ = {};
}

host::Sequence OnClickDownMove::MoveForward() {
    host::Object& o = co_await host::Bind(moveObject);
    for (;;) {
        const float step = host::DeltaTime() * 100;
        host::Vec3 p = o.LocalPosition();
        // With moveX 0.03 and a frame of 0.02 seconds, step is 2 and x rises by 0.06; from 4.98
        // with maxX 5 it lands on 5, not 5.04. An object already past the bound is pulled back to
        // it on the first frame.
        p.x = std::min(p.x + moveX * step, maxX);
        p.y = std::min(p.y + moveY * step, maxY);
        o.SetLocalPosition(p);
        co_await host::NextFrame();
    }
}

host::Sequence OnClickDownMove::MoveBackward() {
    host::Object& o = co_await host::Bind(moveObject);
    for (;;) {
        const float step = host::DeltaTime() * 100;
        host::Vec3 p = o.LocalPosition();
        // Speeds are authored positive for this direction too, and maxX and maxY now act as lower
        // limits: from 1.04 with a change of 0.06 and maxX 1, x becomes 1.
        p.x = std::max(p.x - moveX * step, maxX);
        p.y = std::max(p.y - moveY * step, maxY);
        o.SetLocalPosition(p);
        co_await host::NextFrame();
    }
}

// ---- OnClickMove, OnClickMove_ReturnTrip ---------------------------------------------------------

void OnClickMove::Click() {
    auto* gm = Manager();
    if (!gm) return;
    // Switched off here and not in MoveLater, so the collider is already off during the delay; the
    // move itself receives the same flag later.
    if (colliderOff) gm->ColliderOff(moveObject);
    StartSequence(MoveLater(moveX, moveY));
}

host::Sequence OnClickMove::MoveLater(float x, float y) {
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager())
        StartSequence(behaviours::ChosenMove(*gm, moveObject, x, y, moveTime, move_SmoothStep, move_SpeedUp,
                                             colliderOff));
}

void OnClickMove_ReturnTrip::Click() {
    auto* gm = Manager();
    if (!gm) return;
    if (colliderOff) gm->ColliderOff(moveObject);
    // The toggle flips at the click, not when the move ends, so a second click during the delay
    // already starts the opposite move. With moveX 3 the clicks pass 3, then -3, then 3 again.
    if (!returnMove) {
        StartSequence(MoveLater(moveX, moveY));
        PlaySoundIfAny(SoundNumber1);
        returnMove = true;
    } else {
        StartSequence(MoveLater(-moveX, -moveY));
        PlaySoundIfAny(SoundNumber2);
        returnMove = false;
    }
}

host::Sequence OnClickMove_ReturnTrip::MoveLater(float x, float y) {
    co_await host::Seconds(delayTime);
    if (auto* gm = Manager())
        StartSequence(behaviours::ChosenMove(*gm, moveObject, x, y, moveTime, move_SmoothStep, move_SpeedUp,
                                             colliderOff));
}

// ---- switches ------------------------------------------------------------------------------------

void OnClickObjectDownOnUpOff::PointerDown() {
    if (auto* gm = Manager())
        for (auto& o : onObjects) gm->ActiveOn(o);
}

void OnClickObjectDownOnUpOff::PointerUp() {
    if (auto* gm = Manager())
        for (auto& o : onObjects) gm->ActiveOff(o);
}

void OnClickObjectOnOff::Click() {
    StartSequence(SwitchLater());
}

host::Sequence OnClickObjectOnOff::SwitchLater() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    // Each off list runs after its on list, so an object named in both gets the off call last.
    for (auto& o : activeOnObjects) gm->ActiveOn(o);
    for (auto& o : activeOffObjects) gm->ActiveOff(o);
    for (auto& o : colliderOnObjects) gm->ColliderOn(o);
    for (auto& o : colliderOffObjects) gm->ColliderOff(o);
    for (auto& o : transparencyOnObjects) gm->TransparencyOn(o, false);
    for (auto& o : transparencyOffObjects) gm->TransparencyOff(o, false);
    PlaySoundIfAny(sfxNumber);
}

// ---- turns ---------------------------------------------------------------------------------------

void OnClickRotate::Click() {
    auto* gm = Manager();
    if (!gm) return;
    if (colliderOff) gm->ColliderOff(rotateObject);
    StartSequence(RotateLater());
}

host::Sequence OnClickRotate::RotateLater() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    StartSequence(behaviours::ChosenRotate(*gm, rotateObject, rotateX, rotateY, rotateZ, rotateTime,
                                           rotate_SmoothStep, colliderOff));
    // The turn is started but not awaited, so the sound begins along with it and not after
    // rotateTime.
    PlaySoundIfAny(sfxNumber);
}

void OnClickRotate_Key::Click() {
    auto* gm = Manager();
    if (!gm) return;
    gm->ColliderOff(rotateObject);
    StartSequence(gm->Rotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime));
    PlaySoundIfAny(sfxNumber);
}

// ---- sound and text ------------------------------------------------------------------------------

void OnClickSFX::Click() {
    StartSequence(behaviours::SoundWithBusyCollider(colliderOffObject, colliderOff, sfxNumber, delayTime,
                                                    colliderOffTimeControl));
}

void OnClickTextPrint::Click() {
    if (auto* gm = Manager()) gm->TextPrint(gm->DisplayText(textNumber), textTime);
}

// ---- dragging a dial -----------------------------------------------------------------------------

void OnDragRotate::Created() {
    camera_ = host::MainCamera();
}

void OnDragRotate::Drag() {
    host::Object* camera = camera_.get();
    if (!camera) camera = host::MainCamera();  // a camera made after this component
    if (!camera) return;
    host::Object& self = GetObject();
    const host::Vec3 position = self.Position();
    // The distance along z from the camera to the object puts the converted pointer in the
    // object's own plane, so dx and dy compare like with like.
    const float depth = position.z - camera->Position().z;
    const host::Vec3 pointer = host::ScreenToWorld(host::PointerScreen(), depth);
    const float dx = pointer.x - position.x;
    const float dy = pointer.y - position.y;
    constexpr float kRadToDeg = 57.29578f;
    // atan2 measures from the x axis while the object's up is the y axis, hence the 90 taken off.
    // With no correction, a pointer straight above gives 90 - 90 = 0 and one to the right gives
    // -90. Any x and y rotation is set to 0.
    self.SetEulerAngles({0, 0, std::atan2(dy, dx) * kRadToDeg - 90 + correction});
}

// `interval` is a divisor and must not be 0. For angle 350 and interval 45, q is about 7.78, k
// becomes 8 and the offset is 360 - 350 = 10.
float OnDragRotateSort::SnapOffset(float angle, float interval) {
    const float q = angle / interval;
    float k = std::floor(q);
    const float fraction = q - k;
    // Exact halves go to the even k: with interval 90, angle 45 stays at k 0 (offset -45), while
    // 135 moves from k 1 to 2 (offset 45).
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(k, 2.0f) != 0)) k += 1;
    float offset = k * interval - angle;
    // Matters only for intervals above 360, as the offset is at most half an interval: angle 300
    // with interval 500 gives 200, which becomes -160.
    if (offset > 180) offset -= 360;
    if (offset < -180) offset += 360;
    return offset;
}

void OnDragRotateSort::PointerUp() {
    auto* gm = Manager();
    if (!gm) return;
    const float angle = GetObject().LocalEulerAngles().z;
    const float offset = SnapOffset(angle, interval);
    // The offset is a turn relative to the present angle, not a target: at 100 degrees with
    // interval 30 it is -10.
    StartSequence(gm->Rotate_SmoothStep(ObjectHandle(), 0, 0, offset, sortTime, colliderOff));
}

// ---- hover ---------------------------------------------------------------------------------------

void OnEnterActiveImage::PointerEnter() {
    if (auto* gm = Manager()) gm->ActiveOn(image);
}

void OnEnterActiveImage::PointerExit() {
    if (auto* gm = Manager()) gm->ActiveOff(image);
}

void OnEnterObjectOnExitOnOff::PointerEnter() {
    if (auto* gm = Manager())
        for (auto& o : onObjects) gm->ActiveOn(o);
}

void OnEnterObjectOnExitOnOff::PointerExit() {
    if (auto* gm = Manager())
        for (auto& o : onObjects) gm->ActiveOff(o);
}

// ---- paper and bubbles ---------------------------------------------------------------------------

void PaperZoomToggle::Click() {
    auto* gm = Manager();
    if (!gm) return;
    // The click never changes `on`, so one component only opens or only closes; doing both takes
    // two of them.
    if (on) {
        gm->ActiveOn(zoomPapaer);
        gm->ScreenArrowNone();
    } else {
        gm->ActiveOff(zoomPapaer);
        gm->ScreenArrowByCode(offArrowNumber_1Bottom_2Middle_3Top_4None);
    }
    PlaySoundIfAny(sfxNumber);
}

void ThoughtSpeechBubble::Click() {
    auto* gm = Manager();
    if (!gm) return;
    // No selection (null) never equals a name, not even the empty one.
    if (gm->inventory.inventorySelectString == itemString) return;
    if (self) {
        gm->SelfThoughtSpeechBubble(selfBubble);
        return;
    }
    // Checked before indexing the pair below; entries past the second are ignored, and with `self`
    // the list is not looked at.
    if (Bubbles.size() < 2) {
        host::Log("ThoughtSpeechBubble on " + GetObject().Path() + ": Bubbles needs a bubble and an image");
        return;
    }
    gm->ThoughtSpeechBubble(Bubbles[0], Bubbles[1]);
}

}  // namespace game
