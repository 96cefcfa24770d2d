/*
 * Plays two scripted fish swims and the bubbles of a click as timed sequences. A step starts a
 * movement and then waits out that movement's seconds itself, so the two run side by side and
 * their times must agree. The game manager supplies the movements; it is fetched again after a
 * wait before it is used, and a swim that finds none stops where it is. FirstFrame starts the
 * swims, while Click starts one Bubble sequence for each bubble.
 */
#include "rooms/main_hall/Fishbowl.h"

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"
#include "rooms/main_hall/HallSupport.h"

namespace game {

namespace {

// One leg of a swim: `fish` moves from where it stands now to (x, y) over `time`, eased or
// linear. The move runs on `owner`, the fish's own component.
void Leg(host::Component& owner, GameManager& gm, float x, float y, float time, bool eased) {
    // The moves take a distance, so the target is turned into one here: a fish at x 2 with target
    // 5 is sent 3. Callers wait out a leg before starting the next, since a position read in
    // mid-leg would give the wrong distance.
    const host::Vec3 p = owner.GetObject().LocalPosition();
    const host::ObjectRef fish = owner.ObjectHandle();
    if (eased)
        owner.StartSequence(gm.Move_SmoothStep(fish, x - p.x, y - p.y, time));
    else
        owner.StartSequence(gm.Move(fish, x - p.x, y - p.y, time));
}

// Started right after Leg, so that the fish turns about z while it swims.
void Turn(host::Component& owner, GameManager& gm, float z, float time) {
    owner.StartSequence(gm.Rotate(owner.ObjectHandle(), 0, 0, z, time));
}

// The end of a swim: the resting fish on, the swimming one off (this is the swim's last step).
void Finish(host::Component& owner, const host::ObjectRef& afterFish) {
    // Both switches fall in one step with no wait between them. With `afterFish` missing the first
    // does nothing and the swimming fish still goes off.
    hall::SetActive(afterFish, true);
    owner.GetObject().SetActive(false);
}

}  // namespace

// ---- Fish1 -----------------------------------------------------------------------------------

host::Sequence Fish1::FirstFrame() {
    // Placed before Move starts, because the first leg measures its distance from the position it
    // finds. Without `beforeFish` the swim begins at the authored place.
    if (const host::Object* start = beforeFish.get()) GetObject().SetLocalPosition(start->LocalPosition());
    StartSequence(Move(), "Move");
    return {};
}

host::Sequence Fish1::Move() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    Leg(*this, *gm, targetX1, targetY1, moveTime1, true);
    // The rest at the end of the leg is part of the same wait: 2 s of movement and a delay of 0.5
    // s make 2.5 s.
    co_await host::Seconds(moveTime1 + delayTime1);
    if (!(gm = Manager())) co_return;
    Leg(*this, *gm, targetX2, targetY2, moveTime2, true);
    Turn(*this, *gm, rotateZ2, moveTime2);
    co_await host::Seconds(moveTime2);
    if (!(gm = Manager())) co_return;
    // The one linear leg of this swim; the other four are eased.
    Leg(*this, *gm, targetX3, targetY3, moveTime3, false);
    Turn(*this, *gm, rotateZ3, moveTime3);
    co_await host::Seconds(moveTime3);
    if (!(gm = Manager())) co_return;
    Leg(*this, *gm, targetX4, targetY4, moveTime4, true);
    Turn(*this, *gm, rotateZ4, moveTime4);
    co_await host::Seconds(moveTime4 + delayTiem4);
    if (!(gm = Manager())) co_return;
    Leg(*this, *gm, targetX5, targetY5, moveTime5, true);
    co_await host::Seconds(moveTime5);
    Finish(*this, afterFish);
}

// ---- Fish2 -----------------------------------------------------------------------------------

host::Sequence Fish2::FirstFrame() {
    StartSequence(Move(), "Move");
    return {};
}

host::Sequence Fish2::Move() {
    co_await host::Seconds(delayTime);
    GameManager* gm = Manager();
    if (!gm) co_return;
    Leg(*this, *gm, targetX0, targetY0, moveTime0, true);
    co_await host::Seconds(moveTime0 + delayTime0);
    if (!(gm = Manager())) co_return;
    Leg(*this, *gm, targetX1, targetY1, moveTime1, false);
    co_await host::Seconds(moveTime1);
    if (!(gm = Manager())) co_return;
    Leg(*this, *gm, targetX2, targetY2, moveTime2, true);
    // The turn is shorter than the leg: with `moveTime2` at 3 s it takes 2.25 s, and the fish
    // swims the last 0.75 s at its final angle. `moveTime2` has to stay above kTurnEndsEarly to
    // leave the turn a positive time.
    Turn(*this, *gm, kLastTurn, moveTime2 - kTurnEndsEarly);
    co_await host::Seconds(moveTime2);
    Finish(*this, afterFish);
}

// ---- FishbowlBubble --------------------------------------------------------------------------

void FishbowlBubble::Describe(host::Schema<FishbowlBubble>& s) {
    s.Refine(&FishbowlBubble::itemString).MinLength(2);
}

host::Sequence FishbowlBubble::FirstFrame() {
    // The view gate compares optional names, and an empty string does not equal null, so this has
    // to run before a click can match the overview.
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void FishbowlBubble::Click() {
    GameManager* gm = Manager();
    if (!gm) return;
    // The size test keeps a list of fewer than two items from being read past its end.
    for (std::size_t i = 0; i < 2 && i < itemString.size(); ++i)
        if (hall::Selected(*gm, itemString[i])) return;
    if (!hall::InView(nowPosition)) return;
    PlaySound(sfxNumber);
    // Each draw comes before the bubble it allows, and each bubble draws its own scale and offsets
    // as it starts, so a seeded run draws in one fixed order.
    MakeBubbles([] { return host::RandomRange(kFewestBubbles, kMostBubbles + 1); },
                [this] { StartSequence(Bubble(), "Bubble"); });
}

host::Sequence FishbowlBubble::Bubble() {
    GameManager* gm = Manager();
    host::Object* original = bubble.get();
    if (!gm || !original) co_return;
    host::Vec3 at = host::ScreenToWorld(host::PointerScreen(), 0);
    at.z = 0;
    host::Object* copy = host::Copy(*original, at, host::Quat{});
    if (!copy) co_return;
    copy->SetActive(true);
    // Parented before the offsets are added, so they count in the parent's local units.
    if (host::Object* parent = parentObject.get()) copy->SetParent(parent, true);
    const float s = startScale + host::RandomRange(-randomScale, randomScale);
    copy->SetLocalScale({s, s, 1});
    host::Vec3 p = copy->LocalPosition();
    p.x += host::RandomRange(-randomPos, randomPos);
    copy->SetLocalPosition(p);
    p.y += host::RandomRange(-randomPos, randomPos);
    copy->SetLocalPosition(p);
    const host::ObjectRef ref = copy->Ref();
    // The change is measured from `startScale`, not from the drawn `s`: a start of 0.5 and an end
    // of 1 pass 0.5 even for a bubble drawn at 0.6.
    StartSequence(gm->ScaleChange(ref, endScale - startScale, endScale - startScale, bubbleTime));
    StartSequence(gm->Move_SpeedUp(ref, 0, moveY, bubbleTime));
    co_await host::Seconds(bubbleTime);
    // Looked up through the reference, because the copy may have gone during the wait.
    if (host::Object* done = ref.get()) host::Destroy(done);
}

}  // namespace game
