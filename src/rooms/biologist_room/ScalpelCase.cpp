/*
 * Handles the scalpel case's buttons and lid and the frog board's completion check. Both puzzles
 * read their state from the scene, from pressed pictures or piece positions, each time they are
 * tested. The lid is separate: a click only plays its flight and then hides it.
 */
#include "rooms/biologist_room/ScalpelCase.h"

#include <algorithm>

#include "core/Shared.h"
#include "puzzles/common/PhotoJigsaw.h"
#include "rooms/biologist_room/BiologistSupport.h"

namespace game {

using biologist::IsActive;

// ---- ScalpelCaseButton -------------------------------------------------------------------------

void ScalpelCaseButton::Click() {
    if (auto* shadow = clickShadow.get()) shadow->SetActive(!shadow->ActiveSelf());
    PlaySound(sfxNumber);
    // The check must follow the toggle, since it reads this button's new state from its picture.
    ClearCheck();
}

void ScalpelCaseButton::ClearCheck() {
    if (clickShadows.size() < clearChecks_.size()) {
        host::Log("clickShadows has " + std::to_string(clickShadows.size()) + " entries, the answer " +
                  std::to_string(clearChecks_.size()));
        return;
    }
    // Every entry has to match, so a wrongly pressed button 2 blocks the case just as an unpressed
    // button 0 does.
    for (std::size_t i = 0; i < clearChecks_.size(); ++i)
        if (IsActive(clickShadows[i]) != clearChecks_[i]) return;
    auto* gm = Manager();
    if (!gm) return;
    PlaySound(kOpenSound);
    gm->ActiveOn(clearOnObejct);
    gm->ActiveOff(clearOffObject);
}

// ---- ScalpelCaseLid ----------------------------------------------------------------------------

void ScalpelCaseLid::Click() {
    StartSequence(Open(), "Open");
}

host::Sequence ScalpelCaseLid::Open() {
    auto* gm = Manager();
    if (!gm) co_return;
    const host::ObjectRef self = ObjectHandle();
    gm->ColliderOff(self);
    StartSequence(gm->Move(self, moveX, moveY, moveTime));
    StartSequence(gm->Rotate(self, 0, 0, rotateZ, moveTime));
    co_await host::Seconds(kSoundDelay);
    PlaySound(kFlySound);
    // A flight shorter than the sound's delay ends with the sound, never after a negative wait.
    const float rest = std::max(0.0f, moveTime - kSoundDelay);
    // A moveTime of 0.5 leaves 0.48 s to wait; one of 0.01 leaves none, and the lid goes at 0.02
    // s.
    if (rest > 0) co_await host::Seconds(rest);
    gm->ActiveOff(self);
}

// ---- FrogClear ---------------------------------------------------------------------------------

void FrogClear::PointerUp() {
    if (!IsActive(coin2GetPrevention) || IsActive(coin)) return;
    for (std::size_t i = 0; i < photoPieces.size(); ++i) {
        const host::Object* piece = photoPieces[i].get();
        // A missing piece or target fails the whole check instead of being skipped.
        if (!piece || i >= clearX.size() || i >= clearY.size()) return;
        const host::Vec3 p = piece->LocalPosition();
        if (!jigsaw::Within(p.x, clearX[i], gap) || !jigsaw::Within(p.y, clearY[i], gap)) return;
    }
    auto* gm = Manager();
    if (!gm) return;
    gm->ClearEffect();
    // The active coin also closes the guard above, so later releases give nothing.
    gm->ActiveOn(coin);
}

}  // namespace game
