/*
 * Runs the radio's signals and judges button presses against a level that is read from the `order`
 * markers, not kept in a member. A right or wrong press switches markers, slides the antenna by an
 * offset, waits out the same moveTime and then flashes the pulses for the level reached. The first
 * signal comes from RadioBattery, once the shared completeness test passes.
 */
#include "rooms/astronomer_room/Radio.h"

#include <string>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "rooms/astronomer_room/RoomSupport.h"

namespace game {

namespace {

// Missing parts count as inactive. The antenna is tested first, so a short battery list is not
// logged while the antenna is off.
bool RadioComplete(const std::vector<host::ObjectRef>& batterys, const host::ObjectRef& antenna) {
    return astronomer::IsActive(antenna) && astronomer::IsActive(astronomer::At(batterys, 0, "batterys")) &&
           astronomer::IsActive(astronomer::At(batterys, 1, "batterys"));
}

}  // namespace

// ---- RadioBattery --------------------------------------------------------------------------------

host::Sequence RadioBattery::FirstFrame() {
    if (RadioComplete(batterys, antenna)) StartSequence(Play(), "Play");
    return {};
}

host::Sequence RadioBattery::Play() {
    // The buttons stay blocked through both waits, so that a press cannot change the level under
    // the first signal.
    astronomer::SetColliders(buttons, false);
    co_await host::Seconds(delayTime);
    PlaySound(kPulseSound);
    astronomer::Switch(antennaEffect, true);
    co_await host::Seconds(effectTime);
    astronomer::Switch(antennaEffect, false);
    astronomer::SetColliders(buttons, true);
}

// ---- RadioButton ---------------------------------------------------------------------------------

bool RadioButton::Complete() const {
    return RadioComplete(batterys, antenna);
}

int RadioButton::GetNowLevel() const {
    return static_cast<int>(astronomer::LastActive(order, 0));
}

void RadioButton::ButtonColliderOff() {
    astronomer::SetColliders(buttons, false);
}

void RadioButton::ButtonColliderOn() {
    astronomer::SetColliders(buttons, true);
}

void RadioButton::Click() {
    PlaySound(kButtonSound);
    if (!Complete()) return;
    const int level = GetNowLevel();
    host::Log(std::to_string(level));
    const auto at = static_cast<std::size_t>(level);
    // With four answers, a right press at levels 0 to 2 goes on and at level 3 finishes. A level
    // past the end of `answer` is treated as a wrong press.
    if (at < answer.size() && answer[at] == buttonNumber) {
        if (at + 1 == answer.size())
            StartSequence(LastLevel(), "LastLevel");
        else
            StartSequence(NextLevel(level), "NextLevel");
    } else {
        StartSequence(ResetLevel(), "ResetLevel");
    }
}

// Callers await this, so the buttons come back only after the last gap; a count of 0 returns at
// once.
host::Sequence RadioButton::Pulses(int count) {
    for (int i = 0; i < count; ++i) {
        PlaySound(kPulseSound);
        astronomer::Switch(antennaEffect, true);
        co_await host::Seconds(effectTime);
        astronomer::Switch(antennaEffect, false);
        co_await host::Seconds(effectDelayTime);
    }
}

host::Sequence RadioButton::NextLevel(int nowLevel) {
    GameManager* gm = Manager();
    if (!gm) co_return;
    const auto at = static_cast<std::size_t>(nowLevel);
    ButtonColliderOff();
    astronomer::Switch(astronomer::At(order, at, "order"), false);
    astronomer::Switch(astronomer::At(order, at + 1, "order"), true);
    StartSequence(gm->Move_SmoothStep(antenna, 0, kStep, moveTime));
    co_await host::Seconds(moveTime);
    // The markers have already moved on, so this is the new level: leaving level 0 with answer[1]
    // at 3 flashes three pulses.
    const auto next = static_cast<std::size_t>(GetNowLevel());
    co_await Pulses(next < answer.size() ? answer[next] : 0);
    ButtonColliderOn();
}

host::Sequence RadioButton::ResetLevel() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    ButtonColliderOff();
    // From level 2, markers 0 and 2 are on together for a moment; the last active one is 2, and
    // switching it off leaves 0.
    astronomer::Switch(astronomer::At(order, 0, "order"), true);
    // The level the player was on; at level 0 that is the first marker itself, so none stays on.
    astronomer::Switch(astronomer::At(order, static_cast<std::size_t>(GetNowLevel()), "order"), false);
    const host::Object* a = antenna.get();
    const float y = a ? a->LocalPosition().y : kBottom;
    // The move takes an offset, so the distance is worked out from the present height: at y -5 it
    // is -25.
    StartSequence(gm->Move_SmoothStep(antenna, 0, kBottom - y, moveTime));
    co_await host::Seconds(moveTime);
    co_await Pulses(1);
    ButtonColliderOn();
}

host::Sequence RadioButton::LastLevel() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    ButtonColliderOff();
    astronomer::Switch(astronomer::At(order, static_cast<std::size_t>(GetNowLevel()), "order"), false);
    StartSequence(gm->Move_SmoothStep(antenna, 0, kStep, moveTime));
    co_await host::Seconds(moveTime);
    // An inactive antenna also makes Complete false, so a later press would only play the button
    // sound.
    astronomer::Switch(antenna, false);
    astronomer::Switch(reward, true);
}

}  // namespace game
