/*
 * Plays the timed scenes of two clickable cats. The pose objects' active flags serve as the civet
 * cat's state: a click picks feeding, dropping or refusal from the selected item and the full
 * pose, and feeding hands over to chewing. Each scene removes the cat's collider until it ends, so
 * a click cannot start a second one over it. Both cats share one drop motion.
 */
#include "rooms/biologist_room/Cats.h"

#include "core/Shared.h"
#include "rooms/biologist_room/BiologistSupport.h"

namespace game {

using biologist::InView;
using biologist::IsActive;

namespace {

constexpr float kNudgeY = -30, kNudgeTime = 1.0f;  // world units, seconds
constexpr float kFallY = -420, kFallTime = 0.6f;

// Entry `i` of an authored list; past its end an empty reference (switching it does nothing).
host::ObjectRef Entry(const std::vector<host::ObjectRef>& list, std::size_t i) {
    return i < list.size() ? list[i] : host::ObjectRef{};
}

// The shared drop: the nudge, then the fall; returns once the object has landed.
host::Sequence Drop(host::Component* owner, GameManager* gm, host::ObjectRef object) {
    // The move runs as a sequence of its own, so the wait must match its duration before the fall
    // begins. In all the object sinks 450 units in 1.6 s.
    owner->StartSequence(gm->Move_SmoothStep(object, 0, kNudgeY, kNudgeTime));
    co_await host::Seconds(kNudgeTime);
    owner->StartSequence(gm->Move_SpeedUp(object, 0, kFallY, kFallTime));
    co_await host::Seconds(kFallTime);
}

}  // namespace

// ---- CivetCat ----------------------------------------------------------------------------------

host::ObjectRef CivetCat::Pose(std::size_t i) const {
    return Entry(civetCats, i);
}

host::ObjectRef CivetCat::Droppings(std::size_t i) const {
    return Entry(catDroppings, i);
}

void CivetCat::Click() {
    auto* gm = Manager();
    if (!gm || !InView(*gm, nowPosition)) return;
    // The selected item decides first; the full pose is looked at only without it, and any other
    // state ends in a refusal.
    if (gm->inventory.inventorySelectString == itemString)
        StartSequence(OnCoffeeCherry(), "OnCoffeeCherry");
    else if (IsActive(Pose(2)))
        StartSequence(MakeDroppings(), "MakeDroppings");
    else
        StartSequence(Fail(), "Fail");
}

host::Sequence CivetCat::OnCoffeeCherry() {
    auto* gm = Manager();
    if (!gm) co_return;
    gm->ColliderOff(ObjectHandle());
    gm->useItem();
    gm->ActiveOff(Pose(0));
    gm->ActiveOn(Pose(1));
    gm->ActiveOn(coffeeCherry);
    PlaySound(kCherrySound);
    gm->ScreenArrowNone();
    co_await host::Seconds(1.0f);
    // The collider is still off here and the mouth still open; Eat relies on both and restores the
    // collider itself.
    StartSequence(Eat(), "Eat");
}

host::Sequence CivetCat::Eat() {
    auto* gm = Manager();
    if (!gm) co_return;
    gm->ActiveOff(coffeeCherry);
    PlaySound(eatSfxNumber);
    // Three repetitions with an eatTime of 0.2 chew for 1.2 s. Each cycle ends on the open mouth,
    // which is why Pose(1) is the one hidden after the loop; with zero repetitions the cat is full
    // at once.
    for (int i = 0; i < eatRepetitionsNumber; ++i) {
        gm->ActiveOn(Pose(0));
        gm->ActiveOff(Pose(1));
        co_await host::Seconds(eatTime);
        gm->ActiveOn(Pose(1));
        gm->ActiveOff(Pose(0));
        co_await host::Seconds(eatTime);
    }
    gm->ActiveOn(Pose(2));
    gm->ActiveOff(Pose(1));
    gm->ScreenArrowBottom();
    gm->ColliderOn(ObjectHandle());
}

host::Sequence CivetCat::MakeDroppings() {
    auto* gm = Manager();
    if (!gm) co_return;
    gm->ColliderOff(ObjectHandle());
    gm->ScreenArrowNone();
    PlaySound(fartSfxNumber);
    // Awaiting the drop keeps the landing sound and the swap of the two objects until the fall is
    // over.
    co_await Drop(this, gm, Droppings(0));
    PlaySound(dropDroppingsSfxNumber);
    gm->ActiveOff(Droppings(0));
    gm->ActiveOn(Droppings(1));
    // Leaving the full pose means another dropping needs another meal.
    gm->ActiveOff(Pose(2));
    gm->ActiveOn(Pose(0));
    gm->ColliderOn(ObjectHandle());
    gm->ScreenArrowBottom();
}

host::Sequence CivetCat::Fail() {
    auto* gm = Manager();
    if (!gm) co_return;
    gm->ColliderOff(ObjectHandle());
    PlaySound(failSFXNumber);
    gm->ActiveOff(Pose(0));
    gm->ActiveOn(Pose(1));
    co_await host::Seconds(failTime);
    gm->ActiveOff(Pose(1));
    gm->ActiveOn(Pose(0));
    gm->ColliderOn(ObjectHandle());
}

// ---- DollCat -----------------------------------------------------------------------------------

void DollCat::Click() {
    if (!IsActive(Entry(key, 0))) return;
    StartSequence(MakeKey(), "MakeKey");
}

host::Sequence DollCat::MakeKey() {
    auto* gm = Manager();
    if (!gm) co_return;
    gm->ColliderOff(ObjectHandle());
    gm->ScreenArrowNone();
    co_await Drop(this, gm, Entry(key, 0));
    PlaySound(keySfxNumber);
    // With key[0] inactive, Click turns later clicks away even though the collider comes back.
    gm->ActiveOff(Entry(key, 0));
    gm->ActiveOn(Entry(key, 1));
    gm->ColliderOn(ObjectHandle());
    gm->ScreenArrowBottom();
}

}  // namespace game
