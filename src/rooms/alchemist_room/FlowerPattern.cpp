/*
 * Grows the flowers, lets clicks toggle them between small and open, and checks the resulting
 * pattern. ChickenPoop brings up its two groups one flower at a time, with colliders off
 * meanwhile. FlowerSelect changes its own flower's size and angle, then runs Clear, which reads
 * the pattern back from the scale of each flower in the list. FlowerLoadScale brings flowers to
 * the sizes and angles given by its big flags. No separate record of the pattern is kept, so the
 * scales must land exactly on the values compared.
 */
#include "rooms/alchemist_room/FlowerPattern.h"

#include <algorithm>

#include "host/Host.h"
#include "navigation/NavigationSupport.h"
#include "rooms/alchemist_room/AlchemistSupport.h"

namespace game {

using alchemist::InView;
using alchemist::IsActive;
using alchemist::SetActive;
using alchemist::SetCollider;

// An index counts when the two flags differ, so a true answer asks for a flower that is not
// closed. Answer {true, false} with closed {false, true} gives 2; with closed {false, false} it
// gives 1. Entries beyond the shorter list are ignored.
int flowers::Matches(const std::vector<bool>& answer, const std::vector<bool>& closed) {
    int sum = 0;
    const std::size_t n = std::min(answer.size(), closed.size());
    for (std::size_t i = 0; i < n; ++i) sum += answer[i] != closed[i] ? 1 : 0;
    return sum;
}

// ---- ChickenPoop -------------------------------------------------------------------------------

host::Sequence ChickenPoop::FirstFrame() {
    StartSequence(Flowering(), "Flowering");
    co_return;
}

host::Sequence ChickenPoop::Flowering() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    // Tested after the delay, so a clearFlower activated during the wait still prevents the
    // growth.
    if (!gm || IsActive(clearFlower)) co_return;
    FlowerColliderOff();
    for (const auto* group : {&flowers1, &flowers2}) {
        const float gap = group == &flowers1 ? floweringDelayTime1 : floweringDelayTime2;
        for (const auto& flower : *group) {
            SetActive(flower, true);
            StartSequence(gm->ScaleChange(flower, 0.5f, 0.5f, floweringTime));
            StartSequence(gm->Rotate(flower, 0, 0, -180, floweringTime));
            // Waits only the gap, not floweringTime, so the growth of neighbouring flowers can
            // overlap.
            co_await host::Seconds(gap);
        }
    }
    FlowerColliderOn();
}

void ChickenPoop::FlowerColliderOn() {
    for (const auto* group : {&flowers1, &flowers2})
        for (const auto& flower : *group) SetCollider(flower, true);
}

void ChickenPoop::FlowerColliderOff() {
    for (const auto* group : {&flowers1, &flowers2})
        for (const auto& flower : *group) SetCollider(flower, false);
}

// ---- FlowerSelect ------------------------------------------------------------------------------

host::Sequence FlowerSelect::FirstFrame() {
    nav::EmptyToNull(nowPosition);
    co_return;
}

void FlowerSelect::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition) || flowers.empty() || !IsActive(flowers[0])) return;
    PlaySound(34);
    // Only the exact small scale opens; a flower at another size shrinks. The colliders are off
    // during a change, so clicks do not meet sizes in between.
    if (GetObject().LocalScale().x == smallScale)
        StartSequence(Big(), "Big");
    else
        StartSequence(Small(), "Small");
}

host::Sequence FlowerSelect::Big() {
    auto* gm = Manager();
    if (!gm) co_return;
    const host::ObjectRef self = ObjectHandle();
    const host::Vec3 s = GetObject().LocalScale();
    SetCollider(self, false);
    StartSequence(gm->Rotate(self, 0, 0, -180, changeScaleTime));
    StartSequence(
        gm->ScaleChange(self, flowers::kOpenScale - s.x, flowers::kOpenScale - s.y, changeScaleTime));
    co_await host::Seconds(changeScaleTime);
    SetCollider(self, true);
    StartSequence(Clear(), "Clear");
}

host::Sequence FlowerSelect::Small() {
    auto* gm = Manager();
    if (!gm) co_return;
    const host::ObjectRef self = ObjectHandle();
    const host::Vec3 s = GetObject().LocalScale();
    const float z = GetObject().LocalEulerAngles().z;
    SetCollider(self, false);
    StartSequence(gm->ScaleChange(self, smallScale - s.x, smallScale - s.y, changeScaleTime));
    // Turns to 180 degrees from whatever angle was read: 180 from 0, or 90 from 90.
    StartSequence(gm->Rotate(self, 0, 0, 180 - z, changeScaleTime));
    co_await host::Seconds(changeScaleTime);
    SetCollider(self, true);
    StartSequence(Clear(), "Clear");
}

host::Sequence FlowerSelect::Clear() {
    auto* gm = Manager();
    if (!gm) co_return;
    std::vector<bool> closed;
    for (const auto& flower : flowers) {
        const host::Object* o = flower.get();
        // A missing flower counts as not closed, which keeps the indexes in step with answer.
        closed.push_back(o && o->LocalScale().x == smallScale);
    }
    if (flowers::Matches(answer, closed) != flowers::kSolvedMatches) co_return;
    for (const auto& flower : flowers) SetCollider(flower, false);
    gm->ScreenArrowNone();
    co_await host::Seconds(changeScaleTime);
    SetActive(flowers[0], false);
    SetActive(clearOnFlower, true);
    SetActive(clearOnSeed, true);
}

// ---- FlowerLoadScale ---------------------------------------------------------------------------

host::Sequence FlowerLoadScale::FirstFrame() {
    StartSequence(Change(), "Change");
    co_return;
}

host::Sequence FlowerLoadScale::Change() {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    if (!gm) co_return;
    for (std::size_t i = 0; i < flowers.size(); ++i) {
        host::Object* o = flowers[i].get();
        if (!o) continue;
        // The first flower keeps the active state it has; the others are switched on.
        if (i != 0) o->SetActive(true);
        // A flower without an entry in big is treated as closed.
        const bool open = i < big.size() && big[i];
        const float scale = open ? flowers::kOpenScale : kClosedScale;
        const float angle = open ? 0.0f : 180.0f;
        const host::Vec3 s = o->LocalScale();
        // Changes are relative, so the difference is passed, and a flower already at its target
        // starts no change.
        if (s.x != scale) StartSequence(gm->ScaleChange(flowers[i], scale - s.x, scale - s.y, kTime));
        const float z = o->LocalEulerAngles().z;
        if (z != angle) StartSequence(gm->Rotate(flowers[i], 0, 0, angle - z, kTime));
    }
}

}  // namespace game
