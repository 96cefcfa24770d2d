#include "navigation/ScreenArrowScroll.h"

#include <algorithm>

#include "core/GameManager.h"
#include "host/Math.h"
#include "navigation/NavigationSupport.h"

namespace game {

// ---- continuous pan ------------------------------------------------------------------------

// The arrow is shown and no fade runs. Presses, releases and keys outside the gate are ignored.
bool ScrollArrow::Gate() {
    GameManager* gm = GameManager::instance;
    return gm != nullptr && nav::IsShown(GetObject()) && !nav::FadeRunning(*gm);
}

// A pan interrupted by deactivation leaves no stale flag behind.
host::Sequence ScrollArrow::Activated() {
    isMouseDown = false;
    isKeydown = false;
    return {};
}

void ScrollArrow::StartPan() {
    moveSequence.Stop();  // never two pans at once: the older one could not be stopped any more
    moveSequence = StartSequence(MoveObject(), "MoveObject");
}

void ScrollArrow::PointerDown() {
    if (!Gate()) return;
    isMouseDown = true;
    if (!isKeydown) StartPan();
}

void ScrollArrow::PointerUp() {
    if (!Gate()) return;
    isMouseDown = false;
    if (!isKeydown) moveSequence.Stop();
}

// While pointer and key are both held, the pan runs until both are let go.
void ScrollArrow::EveryFrame() {
    if (!Gate()) return;
    if (host::KeyHeld(key_) && !isMouseDown) {
        if (!isKeydown) {
            isKeydown = true;
            StartPan();
        }
    } else if (host::KeyReleased(key_) && isKeydown) {
        isKeydown = false;
        if (!isMouseDown) moveSequence.Stop();
    }
}

// The camera follows moveObject's x, clamped to [minX, maxX]. A pan never outlives its arrow: the
// release that would stop it is ignored while the arrow is hidden or a fade runs (a door taking
// the player into a room), so the pan ends by itself at the first step in which its arrow is not
// shown, before it writes, and the camera stays where the door put it.
host::Sequence ScrollArrow::MoveObject() {
    while (true) {
        if (!nav::IsShown(GetObject())) {
            isMouseDown = false;
            isKeydown = false;
            co_return;
        }
        host::Object* mover = moveObject.get();
        host::Object* camera = host::MainCamera();
        if (!mover || !camera) co_return;
        const float x = std::clamp(mover->LocalPosition().x + moveSpeed * host::DeltaTime(), minX, maxX);
        const host::Vec3 c = camera->LocalPosition();
        camera->SetLocalPosition({x, c.y, c.z});
        const host::Vec3 m = mover->LocalPosition();
        mover->SetLocalPosition({x, m.y, m.z});
        co_await host::NextFrame();
    }
}

// ---- step arrows ---------------------------------------------------------------------------

// Shown, no fade, and no step running (mainHallFade is active during a step).
bool StepArrow::Gate() {
    GameManager* gm = GameManager::instance;
    if (!gm || !nav::IsShown(GetObject()) || nav::FadeRunning(*gm)) return false;
    const host::Object* lock = mainHallFade.get();
    return !(lock && lock->ActiveSelf());
}

// The camera has room for a step toward this arrow's end.
bool StepArrow::BeforeEnd(float cameraX) const {
    return direction_ < 0 ? cameraX > Limit() : cameraX < Limit();
}

void StepArrow::TryStep() {
    const host::Object* camera = host::MainCamera();
    if (camera && Gate() && BeforeEnd(camera->LocalPosition().x)) StartSequence(Move());
}

void StepArrow::Click() {
    TryStep();
}

void StepArrow::EveryFrame() {
    if (host::KeyPressed(direction_ < 0 ? host::Key::Left : host::Key::Right)) TryStep();
}

host::Sequence StepArrow::Move() {
    const host::ObjectRef camera = host::MainCamera();
    if (!camera) co_return;
    const float before = camera->LocalPosition().x;
    if (host::Object* lock = mainHallFade.get()) lock->SetActive(true);
    const host::SequenceHandle cameraStep = StartSequence(Move_SmoothStep(camera, moveX, 0, moveTime));
    const host::SequenceHandle shadowStep =
        StartSequence(Move_SmoothStep(mainHallshadow, moveX, 0, moveTime));
    if (host::Object* other = anotherArrow.get(); other && !other->ActiveSelf()) {
        other->SetTint({1, 1, 1, 1});
        other->SetActive(true);
    }
    // This step reaches the end: the arrow turns invisible now and is deactivated when it ends.
    const bool reachesEnd = direction_ < 0 ? before <= Limit() - moveX : before >= Limit() - moveX;
    if (reachesEnd) GetObject().SetTint({1, 1, 1, 0});
    co_await host::Seconds(moveTime);
    if (host::Object* lock = mainHallFade.get()) lock->SetActive(false);
    if (GetObject().GetSprite() && GetObject().Tint().a == 0.0f) {
        // Summed frame times can leave the eased moves a frame short of moveTime; deactivating
        // this arrow stops its Sequences, so let them land on the end first.
        co_await host::AllEnded(cameraStep, shadowStep);
        GetObject().SetActive(false);
    }
}

host::Sequence StepArrow::Move_SmoothStep(host::ObjectRef obj, float x, float y, float lerpTime) {
    host::Object& o = co_await host::Bind(obj);
    const host::Vec3 start = o.LocalPosition();
    const host::Vec3 end = start + host::Vec3{x, y, 0};
    co_await host::Tween(lerpTime, [&](float elapsed) {
        const float t = std::min(elapsed, lerpTime) / lerpTime;
        const float s = host::Clamp01(t * t * (3.0f - 2.0f * t));
        o.SetLocalPosition(start + (end - start) * s);
    });
}

}  // namespace game
