/*
 * Runs the television screen from its two buttons and tints the moon pictures. Neither button
 * holds progress in a member: the arrow rewrites the active flags of `moons`, and OK reads them
 * together with those of `dates` to start one of three timed sequences. Each sequence takes the
 * buttons' colliders away before its first wait and changes the picture halfway through the
 * glitch.
 */
#include "rooms/astronomer_room/Television.h"

#include "core/Shared.h"
#include "rooms/astronomer_room/RoomSupport.h"

namespace game {

// ---- TVButtonArrow -------------------------------------------------------------------------------

void TVButtonArrow::Click() {
    PlaySound(kButtonSound);
    if (astronomer::IsActive(moon)) ChangeMoon();
}

void TVButtonArrow::ChangeMoon() {
    const std::size_t p = astronomer::LastActive(moons, 0);
    astronomer::Switch(astronomer::At(moons, p, "moons"), false);
    // Phase 3 gives way to 4; from 7, p + 1 is 8, which is not below kPhases, so phase 0 is shown.
    astronomer::Switch(astronomer::At(moons, p + 1 < kPhases ? p + 1 : 0, "moons"), true);
}

// ---- TVButtonOK ----------------------------------------------------------------------------------

void TVButtonOK::ButtonColliderOn() {
    astronomer::SetColliders(buttons, true);
}

void TVButtonOK::ButtonColliderOff() {
    astronomer::SetColliders(buttons, false);
}

void TVButtonOK::Click() {
    if (!astronomer::IsActive(moon)) {
        PlaySound(kButtonSound);
        return;
    }
    for (std::size_t d = 0; d < kDates; ++d) {
        const host::ObjectRef date = astronomer::At(dates, d, "dates");
        // Both must hold: date 2, for instance, needs moons[6] active. With no such pair the loop
        // runs out and the answer counts as wrong.
        if (!astronomer::IsActive(date) || !astronomer::IsActive(astronomer::At(moons, kAnswers[d], "moons")))
            continue;
        // The last date has no successor, so dates[d + 1] must not be looked up for it.
        if (d + 1 == kDates)
            StartSequence(LastSelect(), "LastSelect");
        else
            StartSequence(TrueSelect(date, astronomer::At(dates, d + 1, "dates")), "TrueSelect");
        return;
    }
    StartSequence(FalseSelect(), "FalseSelect");
}

host::Sequence TVButtonOK::TrueSelect(host::ObjectRef answerDate, host::ObjectRef nextDate) {
    ButtonColliderOff();
    astronomer::Switch(glitch, true);
    PlaySound(kGlitchSound);
    // With a glitchTime of 1 the dates change at 0.5 s, while the glitch still covers the screen.
    co_await host::Seconds(glitchTime / 2);
    astronomer::Switch(answerDate, false);
    astronomer::Switch(nextDate, true);
    co_await host::Seconds(glitchTime / 2);
    ButtonColliderOn();
    astronomer::Switch(glitch, false);
}

host::Sequence TVButtonOK::LastSelect() {
    astronomer::Switch(glitch, true);
    ButtonColliderOff();
    PlaySound(kGlitchSound);
    co_await host::Seconds(glitchTime / 2);
    astronomer::Switch(astronomer::At(dates, kDates - 1, "dates"), false);
    astronomer::Switch(moon, false);
    astronomer::Switch(password, true);
    co_await host::Seconds(glitchTime / 2);
    astronomer::Switch(glitch, false);  // the buttons stay without colliders
}

host::Sequence TVButtonOK::FalseSelect() {
    ButtonColliderOff();
    astronomer::Switch(glitch, true);
    PlaySound(kGlitchSound);
    co_await host::Seconds(glitchTime / 2);
    // A wrong answer on date 0 leaves that date showing.
    astronomer::Switch(astronomer::At(dates, 0, "dates"), true);
    for (std::size_t d = 1; d < kDates; ++d) astronomer::Switch(astronomer::At(dates, d, "dates"), false);
    co_await host::Seconds(glitchTime / 2);
    astronomer::Switch(glitch, false);
    ButtonColliderOn();
}

// ---- TVMoonColorChange ---------------------------------------------------------------------------

host::Sequence TVMoonColorChange::Activated() {
    for (const auto& ref : moons)
        if (host::Object* o = ref.get()) o->SetTint({1, color, 0, 1});
    return {};
}

}  // namespace game
