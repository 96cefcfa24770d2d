/*
 * Two click handlers pass a hand back and forth over one offset. Clicking the hand either gives it
 * the selected inventory item or moves it by kIntoHole and then enables the hole. Clicking the
 * hole turns held items into rewards and moves the hand by the negated offset. What is held lives
 * in the objects' active flags.
 */
#include "rooms/alchemist_room/MouseHole.h"

#include <algorithm>

#include "host/Host.h"
#include "navigation/NavigationSupport.h"
#include "rooms/alchemist_room/AlchemistSupport.h"

namespace game {

using alchemist::InView;
using alchemist::IsActive;
using alchemist::Selected;
using alchemist::SetActive;
using alchemist::SetCollider;

// ---- MouseHole ---------------------------------------------------------------------------------

host::Sequence MouseHole::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    co_return;
}

void MouseHole::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition)) return;
    if (!IsActive(hand)) {
        gm->TextPrint(gm->DisplayText(handActiveOffTextNumber), handActiveOffTextTime);
        return;
    }
    // The shorter list sets the number of pairs, so an item without a reward keeps its state.
    const std::size_t n = std::min(items.size(), rewards.size());
    for (std::size_t i = 0; i < n; ++i)
        if (IsActive(items[i])) {
            SetActive(items[i], false);
            SetActive(rewards[i], true);
        }
    // The hand moves by an offset, not to a place, so a second click during the move would carry
    // it too far.
    SetCollider(ObjectHandle(), false);
    StartSequence(MoveHand(), "MoveHand");
}

host::Sequence MouseHole::MoveHand() {
    auto* gm = Manager();
    if (!gm) co_return;
    SetCollider(ObjectHandle(), false);
    StartSequence(gm->Move(hand, -mousehole::kIntoHole.x, -mousehole::kIntoHole.y, 0.1f, true));
    // The wait outlasts the 0.1 move by 0.05, so the collider comes on once the hand is at rest.
    co_await host::Seconds(0.15f);
    SetCollider(hand, true);
}

// ---- MouseHoleHand -----------------------------------------------------------------------------

host::Sequence MouseHoleHand::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    co_return;
}

void MouseHoleHand::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition)) return;
    bool taken = false;
    const std::size_t n = std::min(itemStrings.size(), items.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Selected(*gm, itemStrings[i])) {
            PlaySound(5);
            SetActive(items[i], true);
            gm->useItem();
            StartSequence(HandColliderDelay(), "HandColliderDelay");
            taken = true;
        }
    // A click that gave the hand something leaves it outside; only a click that matched nothing
    // sends it in.
    if (taken) return;
    StartSequence(gm->Move(ObjectHandle(), mousehole::kIntoHole.x, mousehole::kIntoHole.y, 0.1f, true));
    StartSequence(colliderOnDelay(), "colliderOnDelay");
}

host::Sequence MouseHoleHand::HandColliderDelay() {
    const host::ObjectRef self = ObjectHandle();
    SetCollider(self, false);
    co_await host::Seconds(0.8f);
    SetCollider(self, true);
}

host::Sequence MouseHoleHand::colliderOnDelay() {
    co_await host::Seconds(0.15f);
    SetCollider(mouseHole, true);
}

}  // namespace game
