/*
 * Switches between views and handles the camera, the arrow mode and the click ripple. The current
 * view is the game manager's nowPosition: CameraZoom, CameraMove and CameraSort compare their own
 * name with it at a click, and the first two then replace it with changePosition. Faded changes
 * run as sequences that start a fade-in, wait for it, make the change and start the fade-out. The
 * manager is looked up again after such waits, not carried over them.
 */
#include "navigation/CameraComponents.h"

#include <string>

#include "core/GameManager.h"
#include "host/Host.h"
#include "navigation/NavigationSupport.h"

namespace game {

// ---- CameraZoom ----------------------------------------------------------------------------

host::Sequence CameraZoom::FirstFrame() {
    // Both names are normalised: one is compared with the manager's view name and the other
    // becomes it, so an empty string in either would fail to match a null overview.
    nav::EmptyToNull(nowPosition);
    nav::EmptyToNull(changePosition);
    return {};
}

void CameraZoom::Click() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->nowPosition == nowPosition) StartSequence(ZoomC());
}

host::Sequence CameraZoom::ZoomC() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(kFadeTime));
    // Zoom waits until the fade-in has had its 0.15 s, so the background's jump happens behind the
    // fade.
    co_await host::Seconds(kFadeTime);
    Zoom();
    if ((gm = GameManager::instance)) StartSequence(gm->FadeOut(kFadeTime));
}

// The background keeps its z and its scale's z; only the back arrow's framings reset those.
void CameraZoom::Zoom() {
    // Zoom is also exposed as an operation and can run without ZoomC, so it tests for the manager
    // itself; it does not test the view.
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // Comes before the collider lists, so an entry for this object in colliderOnObjects has the
    // later word.
    if (colliderOff) gm->ColliderOff(ObjectHandle());
    gm->nowPosition = changePosition;
    if (host::Object* bg = backGround.get()) {
        bg->SetLocalPosition({moveX, moveY, bg->LocalPosition().z});
        bg->SetLocalScale({zoomX, zoomY, bg->LocalScale().z});
    }
    gm->ScreenArrowByCode(arrowNuber_Bottom1_Middle2_Top3_None4);
    // Within each pair the on list runs before the off list, so for an object named in both the
    // off call comes last.
    for (auto& o : onObjects) gm->ActiveOn(o);
    for (auto& o : offObjects) gm->ActiveOff(o);
    for (auto& o : transparencyOnObjects) gm->TransparencyOn(o, false);
    for (auto& o : transparencyOffObjects) gm->TransparencyOff(o, false);
    for (auto& o : colliderOnObjects) gm->ColliderOn(o);
    for (auto& o : colliderOffObjects) gm->ColliderOff(o);
}

// ---- CameraMove ----------------------------------------------------------------------------

host::Sequence CameraMove::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    nav::EmptyToNull(changePosition);
    return {};
}

// The view name changes at the click, also on the faded path; the music too.
void CameraMove::Click() {
    GameManager* gm = GameManager::instance;
    if (!gm || nowPosition != gm->nowPosition) return;
    if (fade)
        StartSequence(FadeMove());
    else
        Move();
    gm->nowPosition = changePosition;
    if (bgmChange) nav::PlayMusic(bgmNumber);
}

host::Sequence CameraMove::FadeMove() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(fadeTime));
    co_await host::Seconds(fadeTime);
    if (!(gm = GameManager::instance)) co_return;
    // The arrow mode and the manager's CameraSort belong to the faded path alone; without a fade,
    // Click goes straight to Move.
    ScreenArrow();
    gm->CameraSort();
    Move();
    StartSequence(gm->FadeOut(fadeTime));
}

void CameraMove::Move() {
    if (GameManager* gm = GameManager::instance)
        gm->CameraMove(static_cast<float>(moveX), static_cast<float>(moveY));
}

void CameraMove::ScreenArrow() {
    if (GameManager* gm = GameManager::instance) gm->ScreenArrowByCode(Arrow_Bottom1_Middle2_Top3_None4);
}

// ---- CameraSort ----------------------------------------------------------------------------

host::Sequence CameraSort::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    mainCamera = host::MainCamera();
    return {};
}

void CameraSort::Click() {
    GameManager* gm = GameManager::instance;
    // The view is tested at the click only; Sort acts after delayTime whichever view is current by
    // then.
    if (gm && gm->nowPosition == nowPosition) StartSequence(Sort());
}

host::Sequence CameraSort::Sort() {
    co_await host::Seconds(delayTime);
    // Objects and camera get the same local x and y but each keeps its own z, so their depth order
    // is unchanged.
    for (auto& ref : sortObjects)
        if (host::Object* o = ref.get()) o->SetLocalPosition({changePosX, changePosY, o->LocalPosition().z});
    if (host::Object* camera = mainCamera.get())
        camera->SetLocalPosition({changePosX, changePosY, camera->LocalPosition().z});
}

// ---- StartScreenArrowControl ---------------------------------------------------------------

void StartScreenArrowControl::Describe(host::Schema<StartScreenArrowControl>& s) {
    s.Tag("sets-arrow-mode");
}

host::Sequence StartScreenArrowControl::FirstFrame() {
    StartSequence(ArrowControl());
    return {};
}

host::Sequence StartScreenArrowControl::ArrowControl() {
    co_await host::Seconds(delayTime);
    // Looked up after the delay, so a manager that appears in the meantime is still found. With no
    // flag set, the arrow mode stays as it is.
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    if (bottom)
        gm->ScreenArrowBottom();
    else if (top)
        gm->ScreenArrowTop();
    else if (middle)
        gm->ScreenArrowMiddle();
    else if (none)
        gm->ScreenArrowNone();
}

// ---- MainCamera ----------------------------------------------------------------------------

namespace {
constexpr float kDebugRayLength = 2000.0f;
constexpr float kDebugRaySeconds = 5.0f;
constexpr float kPickDistance = 1000.0f;
// The ripple grows from scale 10 to 25 while it fades out, in a third of a second.
constexpr float kRippleSpeed = 3.0f;
constexpr float kRippleGrowth = 15.0f;
constexpr float kRippleStartScale = 10.0f;
constexpr float kRippleLinger = 0.5f;
}  // namespace

void MainCamera::EveryFrame() {
    if (!host::PointerPressed()) return;
    const host::Vec2 pointer = host::PointerScreen();
    const host::Ray ray = host::ScreenPointToRay(pointer);
    host::DebugRay(ray.origin, ray.direction * kDebugRayLength, {1, 0, 0, 1}, kDebugRaySeconds);
    // The hit serves only the log line below; the ripple appears whether or not something was hit.
    const host::Object* hit =
        host::Raycast2D({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, kPickDistance);
    // The depth passed is the negated local z of the camera: at z = -10 it is 10, the distance to
    // the plane z = 0 for a camera without a parent offset.
    if (onClickEffect)
        StartSequence(clickEffectC(host::ScreenToWorld(pointer, -GetObject().LocalPosition().z)));
    host::Log(hit ? "대상: " + hit->Name() : std::string("대상 없음"));
}

host::Sequence MainCamera::clickEffectC(host::Vec3 pos) {
    host::Object* original = clickEffect.get();
    if (!original) co_return;
    host::Object& ripple = co_await host::Bind(host::Copy(*original, pos, host::Quat{}));
    float current = 0;
    while (current < 1) {
        // Progress scales with frame time, so the duration does not depend on the frame rate. At
        // 0.1 s a frame, current goes 0.3, 0.6, 0.9, 1.2; the first step gives scale 14.5 and
        // alpha 0.7. It is not clamped, so the last step here gives scale 28 and alpha -0.2.
        current += host::DeltaTime() * kRippleSpeed;
        const float scale = current * kRippleGrowth + kRippleStartScale;
        ripple.SetLocalScale({scale, scale, 1});
        ripple.SetTint({1, 1, 1, 1 - current});
        co_await host::NextFrame();
    }
    // By now the tint's alpha is 0 or less, so the copy is already invisible while it waits to be
    // destroyed.
    host::Destroy(&ripple, kRippleLinger);
}

}  // namespace game
