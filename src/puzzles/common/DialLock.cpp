#include "puzzles/common/DialLock.h"

#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"

namespace game {

namespace {

constexpr int kOpeningSound = 4;

// True when every object of the list is active (its own flag); an empty list is always true.
bool AllActive(const std::vector<host::ObjectRef>& objects) {
    for (auto& ref : objects) {
        const host::Object* o = ref.get();
        if (!o || !o->ActiveSelf()) return false;
    }
    return true;
}

// Counts the dials that show their answer digit, logging the running count after each dial.
int CountMatchingDials(const std::vector<host::ObjectRef>& dials, const std::vector<int>& answer,
                       float defaultY_up, float moveY) {
    int count = 0;
    for (std::size_t i = 0; i < dials.size(); ++i) {
        const host::Object* d = dials[i].get();
        if (!d)
            host::Log("dial " + std::to_string(i) + " is missing");
        else if (i >= answer.size())
            host::Log("no answer for dial " + std::to_string(i));
        else if (dial::ReadDigit(d->LocalPosition().y, defaultY_up, moveY) == answer[i])
            ++count;
        host::Log("count: " + std::to_string(count));
    }
    return count;
}

// The arrow mode after an opening: 1 bottom, 2 side arrows, 3 top; anything else leaves none.
void ArrowsAfterOpening(GameManager& gm, int code) {
    if (code >= 1 && code <= 3) gm.ScreenArrowByCode(code);
}

void EmptyToNull(host::OptString& view) {
    if (view && view->empty()) view.reset();
}

// The screen fades of an opening run on the game manager, which stays active: an opening that
// switches off the object carrying it still uncovers the screen.
void StartFade(GameManager& gm, host::Sequence fade) {
    gm.StartSequence(std::move(fade));
}

// One roll of a dial: this arrow and its partner stop taking clicks, a dial standing at one end of
// its strip (within `atEnd`) jumps to the other end, the dial rolls one digit, and one frame after
// the roll both arrows take clicks again. It runs nested in a Sequence of `arrow`, which therefore
// outlives it.
host::Sequence RollDial(host::Component* arrow, host::ObjectRef dialRef, host::ObjectRef setArrow, bool up,
                        float defaultY_up, float defaultY_down, float moveY, float moveTime, float atEnd) {
    GameManager* gm = Manager();
    if (!gm) co_return;
    gm->ColliderOff(setArrow);
    gm->ColliderOff(arrow->ObjectHandle());
    if (host::Object* d = dialRef.get()) {
        host::Vec3 p = d->LocalPosition();
        if (up && std::fabs(p.y - defaultY_down) <= atEnd) {
            p.y = defaultY_up;
            d->SetLocalPosition(p);
        } else if (!up && std::fabs(p.y - defaultY_up) <= atEnd) {
            p.y = defaultY_down;
            d->SetLocalPosition(p);
        }
        arrow->StartSequence(gm->Move_SmoothStep(dialRef, 0, up ? moveY : -moveY, moveTime));
    }
    co_await host::Seconds(moveTime);
    co_await host::NextFrame();
    if (!(gm = Manager())) co_return;
    gm->ColliderOn(setArrow);
    gm->ColliderOn(arrow->ObjectHandle());
}

}  // namespace

int dial::ReadDigit(float stripY, float defaultY_up, float moveY) {
    float q = (stripY - defaultY_up) / moveY;
    if (q == 10.0f) q = 0.0f;
    return static_cast<int>(q);
}

// ---- MatchPasswordArrow --------------------------------------------------------------------------

host::Sequence MatchPasswordArrow::FirstFrame() {
    EmptyToNull(clearChangePosition);
    return {};
}

void MatchPasswordArrow::Click() {
    StartSequence(DialMove());
}

host::Sequence MatchPasswordArrow::DialMove() {
    if (!Manager()) co_return;
    if (order < 0 || static_cast<std::size_t>(order) >= dialNumbers.size()) {
        host::Log("MatchPasswordArrow on " + GetObject().Path() + ": no dial " + std::to_string(order));
        co_return;
    }
    // This lock reads its ends exactly.
    co_await RollDial(this, dialNumbers[static_cast<std::size_t>(order)], setArrow, up, defaultY_up,
                      defaultY_down, moveY, moveTime, 0.0f);
    if (!Manager()) co_return;
    if (AllActive(ifClearOn)) ClearCheck();
}

void MatchPasswordArrow::ClearCheck() {
    const int count = CountMatchingDials(dialNumbers, answer, defaultY_up, moveY);
    if (static_cast<std::size_t>(count) == dialNumbers.size()) StartSequence(Clear());
}

host::Sequence MatchPasswordArrow::Clear() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    for (auto& b : buttons) gm->ColliderOff(b);
    gm->ScreenArrowNone();
    co_await host::Seconds(0.15f);
    PlaySound(kOpeningSound);
    co_await host::Seconds(0.9f);
    if (!(gm = Manager())) co_return;
    StartFade(*gm, gm->FadeIn(0.15f));
    co_await host::Seconds(0.15f);
    if (!(gm = Manager())) co_return;
    gm->nowPosition = clearChangePosition;
    if (host::Object* camera = host::MainCamera())
        camera->SetLocalPosition({clearCameraPosX, clearCameraPosY, -1000});
    if (host::Object* bg = clearBackground.get()) {
        host::Vec3 p = bg->LocalPosition();
        bg->SetLocalPosition({clearBackgroundPosX, clearBackgroundPosY, p.z});
        host::Vec3 s = bg->LocalScale();
        bg->SetLocalScale({clearBackgroundScaleX, clearBackgroundScaleY, s.z});
    }
    for (auto& d : dialNumbers) gm->ActiveOff(d);
    ArrowsAfterOpening(*gm, clearArrow_1Bottom_2Middle_3Top);
    for (auto& o : clearOnObjects) gm->ActiveOn(o);
    for (auto& o : clearOffObjects) gm->ActiveOff(o);
    StartFade(*gm, gm->FadeOut(0.15f));
}

// ---- MatchPasswordArrow_Zoom ---------------------------------------------------------------------

void MatchPasswordArrow_Zoom::Click() {
    if (const host::Object* solved = clear.get(); solved && solved->ActiveSelf()) return;
    StartSequence(DialMove());
}

host::Sequence MatchPasswordArrow_Zoom::DialMove() {
    if (!Manager()) co_return;
    if (order < 0 || static_cast<std::size_t>(order) >= dialNumbers.size()) {
        host::Log("MatchPasswordArrow_Zoom on " + GetObject().Path() + ": no dial " + std::to_string(order));
        co_return;
    }
    constexpr float kAt = 0.1f;  // "at an end" tolerance of these locks, inclusive
    co_await RollDial(this, dialNumbers[static_cast<std::size_t>(order)], setArrow, up, defaultY_up,
                      defaultY_down, moveY, moveTime, kAt);
    if (!Manager()) co_return;
    if (AllActive(ifClearOn)) ClearCheck();
}

void MatchPasswordArrow_Zoom::ClearCheck() {
    const int count = CountMatchingDials(dialNumbers, answer, defaultY_up, moveY);
    if (static_cast<std::size_t>(count) == dialNumbers.size()) Clear();
}

void MatchPasswordArrow_Zoom::Clear() {
    GameManager* gm = Manager();
    if (!gm) return;
    gm->ScreenArrowNone();
    gm->ActiveOn(clear);
    PlaySound(kOpeningSound);
}

// ---- MatchPasswordClear_Zoom ---------------------------------------------------------------------

host::Sequence MatchPasswordClear_Zoom::FirstFrame() {
    EmptyToNull(clearChangePosition);
    return Clear();
}

host::Sequence MatchPasswordClear_Zoom::Clear() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    gm->ScreenArrowNone();
    co_await host::Seconds(0.7f);
    if (!(gm = Manager())) co_return;
    StartFade(*gm, gm->FadeIn(0.15f));
    co_await host::Seconds(0.15f);
    if (!(gm = Manager())) co_return;
    gm->nowPosition = clearChangePosition;
    if (host::Object* bg = clearZoomBackGround.get()) {
        bg->SetLocalPosition({clearBackGroundX, clearBackGroundY, 0});
        bg->SetLocalScale({clearBackGroundScaleX, clearBackGroundScaleY, 1});
    } else {
        host::Log("MatchPasswordClear_Zoom on " + GetObject().Path() + ": no clearZoomBackGround");
    }
    ArrowsAfterOpening(*gm, clearArrow_1Up_2Middle_3Down);
    for (auto& o : clearOnObjects) gm->ActiveOn(o);
    for (auto& o : clearOffObjects) gm->ActiveOff(o);
    for (auto& o : clearCollierOnObjects) gm->ColliderOn(o);
    for (auto& o : clearCollierOffObjects) gm->ColliderOff(o);
    StartFade(*gm, gm->FadeOut(0.15f));
}

}  // namespace game
