#include "navigation/ScreenArrow_Side.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "host/Math.h"
#include "navigation/NavigationSupport.h"

namespace game {

namespace {
constexpr const char* kDriftSequence = "smoothMouseDown";
constexpr float kLastWall = nav::kScreenWidth * static_cast<float>(nav::kWallCount - 1);
}  // namespace

host::Sequence SideArrow::FirstFrame() {
    upAsTrue = false;
    return {};
}

void SideArrow::RestartOtherArrow() {
    // Deactivating the other arrow stops any glide it is running.
    if (host::Object* other = OtherArrow().get()) {
        other->SetActive(false);
        other->SetActive(true);
    }
}

void SideArrow::PointerDown() {
    RestartOtherArrow();
    StopAllSequences();
    StartSequence(smoothMouseDown(), kDriftSequence);
}

void SideArrow::Click() {
    upAsTrue = true;
    StartSequence(CameraMoveTurn(false));
}

// The host sends the click of a release over the arrow before the release itself.
void SideArrow::PointerUp() {
    if (upAsTrue) {
        StartSequence(smoothMouseUpAs());
        upAsTrue = false;
    } else {
        StopSequence(kDriftSequence);
        StartSequence(smoothMouseUp());
    }
}

void SideArrow::EveryFrame() {
    const host::Key key = direction_ < 0 ? host::Key::Left : host::Key::Right;
    GameManager* gm = GameManager::instance;
    if (!gm || !nav::IsShown(GetObject()) || nav::FadeRunning(*gm) || !host::KeyPressed(key)) return;
    RestartOtherArrow();
    StopAllSequences();
    StartSequence(CameraMoveTurn(true));
    StartSequence(smoothMouseUpAs());
}

host::Sequence SideArrow::Glide(float offset) {
    host::Object& camera = co_await host::Bind(host::MainCamera());
    const float duration = kGlideTime;
    const host::Vec3 start = camera.LocalPosition();
    host::Vec3 end = start;
    const float x0 = start.x;
    for (int i = 0; i < nav::kWallCount; ++i) {
        const float wall = nav::kScreenWidth * static_cast<float>(i);
        if (wall - smoothMove <= x0 && x0 <= wall + smoothMove) end.x = wall + offset;
    }
    co_await host::Tween(duration, [&](float elapsed) {
        const float t = std::min(elapsed, duration);
        const float s = host::Clamp01(std::sin(t / duration * std::numbers::pi_v<float> / 2.0f));
        camera.SetLocalPosition(start + (end - start) * s);
    });
}

host::Sequence SideArrow::smoothMouseDown() {
    return Glide(static_cast<float>(direction_) * kDrift);
}

host::Sequence SideArrow::smoothMouseUp() {
    return Glide(0.0f);
}

// Started together with a turn: waits out the turn's fade, plus one frame so that it reads the
// camera after the jump, then glides onto the new wall.
host::Sequence SideArrow::smoothMouseUpAs() {
    co_await host::Seconds(kTurnFade);
    co_await host::NextFrame();
    co_await Glide(0.0f);
}

host::Sequence SideArrow::CameraMoveTurn(bool withDrift) {
    if (withDrift) StartSequence(smoothMouseDown(), kDriftSequence);
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(kTurnFade));
    co_await host::Seconds(kTurnFade);
    StopSequence(kDriftSequence);
    CameraSort();
    if ((gm = GameManager::instance)) StartSequence(gm->FadeOut(kTurnFade));
}

// The left arrow tests walls upward and moves down, the right arrow the reverse, so a turn never
// matches a second wall after its own move. Window bounds are inclusive; y and z are kept.
void SideArrow::CameraSort() {
    host::Object* camera = host::MainCamera();
    if (!camera) return;
    const host::Vec3 p = camera->Position();
    auto within = [&](float wall) {
        const float x = camera->Position().x;
        return wall - smoothMove <= x && x <= wall + smoothMove;
    };
    auto place = [&](float x) { camera->SetPosition({x, p.y, p.z}); };
    if (direction_ < 0) {
        if (-smoothMove <= p.x && p.x <= smoothMove) {
            place(0.0f);
            place(kLastWall + smoothMove);
            return;
        }
        for (int i = 1; i < nav::kWallCount; ++i) {
            const float wall = nav::kScreenWidth * static_cast<float>(i);
            if (within(wall)) {
                place(wall);
                place(wall - nav::kScreenWidth + smoothMove);
            }
        }
    } else {
        if (kLastWall - smoothMove <= p.x && p.x <= kLastWall + smoothMove) {
            place(kLastWall);
            place(-smoothMove);
            return;
        }
        for (int i = nav::kWallCount - 2; i >= 0; --i) {
            const float wall = nav::kScreenWidth * static_cast<float>(i);
            if (within(wall)) {
                place(wall);
                place(wall + nav::kScreenWidth - smoothMove);
            }
        }
    }
}

// ---- top arrow -----------------------------------------------------------------------------

bool ScreenArrow_Top::Ready() {
    GameManager* gm = GameManager::instance;
    return gm != nullptr && nav::IsShown(GetObject()) && !nav::FadeRunning(*gm);
}

void ScreenArrow_Top::Click() {
    if (Ready()) Work();
}

void ScreenArrow_Top::EveryFrame() {
    if ((host::KeyPressed(host::Key::Escape) || host::KeyPressed(host::Key::Up)) && Ready()) Work();
}

void ScreenArrow_Top::Work() {
    const host::OptString& now = GameManager::instance->nowPosition;
    int matches = 0;
    for (const std::string& place : longFadePlace)
        if (now && *now == place) ++matches;
    StartSequence(TopFade(matches > 0 ? 1.0f : 0.15f));
}

// The top arrow's tables hold no row for any view the game sets: views that show it bring their
// own way back. So the fade covers and uncovers the screen and nothing else changes.
host::Sequence ScreenArrow_Top::TopFade(float fadeTime) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(fadeTime));
    co_await host::Seconds(fadeTime);
    if ((gm = GameManager::instance)) StartSequence(gm->FadeOut(fadeTime));
}

}  // namespace game
