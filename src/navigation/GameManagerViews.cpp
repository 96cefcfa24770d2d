// The game manager's view operations: the five arrow modes, the camera steps (at once and behind
// a fade), the snap of the camera onto a wall, and the reset of a zoomed background.
#include <array>
#include <cstddef>

#include "core/GameManager.h"
#include "host/Host.h"
#include "navigation/NavigationSupport.h"

namespace game {

namespace {

constexpr std::size_t kArrowCount = 6;
// Side arrows: the turn between walls runs as Sequences of their components.
constexpr std::size_t kLeftArrow = 2;
constexpr std::size_t kRightArrow = 3;
// Half the width of the window around a wall in which CameraSort snaps the camera onto it.
constexpr float kSnapWindow = 100.0f;

// Shows the arrows whose flag is set and hides the others. Hidden arrows go first, in index
// order (every tint, then every collider), then the shown ones in the same way. Arrows are
// never deactivated here: a hidden arrow is an invisible object without a live collider.
void ApplyArrowMode(GameManager& gm, const std::array<bool, kArrowCount>& shown) {
    auto each = [&](bool wantShown, auto&& action) {
        for (std::size_t i = 0; i < kArrowCount; ++i)
            if (shown[i] == wantShown)
                if (host::Object* arrow = nav::Element(gm.screenArrow, i, "screenArrow")) action(*arrow);
    };
    each(false, [](host::Object& a) { a.SetTint({1, 1, 1, 0}); });
    each(false, [](host::Object& a) { a.SetColliderEnabled(false); });
    each(true, [](host::Object& a) { a.SetTint({1, 1, 1, 1}); });
    each(true, [](host::Object& a) { a.SetColliderEnabled(true); });
}

}  // namespace

void GameManager::ScreenArrowTop() {
    ApplyArrowMode(*this, {true, false, false, false, false, false});
}
void GameManager::ScreenArrowBottom() {
    ApplyArrowMode(*this, {false, true, false, false, false, false});
}
void GameManager::ScreenArrowMiddle() {
    ApplyArrowMode(*this, {false, false, true, true, false, false});
}
void GameManager::ScreenArrowScroll() {
    ApplyArrowMode(*this, {false, false, false, false, true, true});
}
void GameManager::ScreenArrowNone() {
    ApplyArrowMode(*this, {false, false, false, false, false, false});
}

void GameManager::ScreenArrowByCode(int arrowNumber) {
    switch (arrowNumber) {
        case 1:
            ScreenArrowBottom();
            break;
        case 2:
            ScreenArrowMiddle();
            break;
        case 3:
            ScreenArrowTop();
            break;
        case 4:
            ScreenArrowNone();
            break;
        default:
            break;  // any other code keeps the current mode
    }
}

void GameManager::CameraMove(float x, float y) {
    CameraSort();
    host::Object* camera = host::MainCamera();
    if (!camera) return;
    const host::Vec3 p = camera->Position();
    camera->SetPosition({p.x + nav::kScreenWidth * x, p.y + nav::kScreenHeight * y, p.z});
}

void GameManager::CameraMove(float x, float y, float time) {
    StartSequence(CameraMoveFade(x, y, time));
}

host::Sequence GameManager::CameraMoveFade(float x, float y, float time) {
    StartSequence(FadeIn(time));
    co_await host::Seconds(time);
    CameraMove(x, y);
    StartSequence(FadeOut(time));
}

void GameManager::CameraSort() {
    // Deactivating the side arrows stops every pan Sequence they run; their tint and collider
    // state is kept.
    host::Object* left = nav::Element(screenArrow, kLeftArrow, "screenArrow");
    host::Object* right = nav::Element(screenArrow, kRightArrow, "screenArrow");
    if (left) left->SetActive(false);
    if (right) right->SetActive(false);
    if (left) left->SetActive(true);
    if (right) right->SetActive(true);

    host::Object* camera = host::MainCamera();
    if (!camera) return;
    const host::Vec3 start = camera->LocalPosition();
    for (int i = 0; i < nav::kWallCount; ++i) {
        const float wall = nav::kScreenWidth * static_cast<float>(i);
        const float x = camera->LocalPosition().x;
        if (wall - kSnapWindow <= x && x <= wall + kSnapWindow)
            camera->SetLocalPosition({wall, start.y, start.z});
    }
}

void GameManager::ResetBackGround(host::ObjectRef backGround) {
    host::Object* bg = backGround.get();
    if (!bg) return;
    bg->SetLocalPosition({0, 0, 0});
    bg->SetLocalScale({1, 1, 1});
}

}  // namespace game
