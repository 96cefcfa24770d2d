/*
 * Both components run an endless coroutine that starts one relative turn, sleeps for as long as
 * that turn should last, then starts the next. The turns are chained by equal times alone, since
 * the loop does not wait on the turn itself.
 */
#include "behaviours/KeepMotions.h"

#include "behaviours/BehaviourSupport.h"
#include "host/Host.h"

namespace game {

host::Sequence KeepRotate::FirstFrame() {
    if (!startRotate) return {};
    return TurnForever();
}

void KeepRotate::Click() {
    if (!startRotate) StartSequence(TurnForever());
}

host::Sequence KeepRotate::TurnForever() {
    for (;;) {
        // The manager is looked up anew each cycle; without one, that turn is skipped but the wait
        // still paces the loop.
        if (auto* gm = Manager())
            StartSequence(
                behaviours::ChosenRotate(*gm, rotateObject, 0, 0, rotateZ, rotateCycle, smoothStep, false));
        co_await host::Seconds(rotateCycle);
    }
}

host::Sequence KeepShakeRotate::FirstFrame() {
    if (!startShake) return {};
    return SwingForever();
}

void KeepShakeRotate::Click() {
    if (!startShake) StartSequence(SwingForever());
}

void KeepShakeRotate::Swing(float degrees, float seconds) {
    if (auto* gm = Manager())
        StartSequence(behaviours::ChosenRotate(*gm, rotateObject, 0, 0, degrees, seconds, smoothStep, false));
}

host::Sequence KeepShakeRotate::SwingForever() {
    co_await host::Seconds(delayTime);
    Swing(moveZ, time / 2);
    co_await host::Seconds(time / 2);
    for (;;) {
        // With `moveZ` 10 the first half swing ends at +10, this one goes by -20 to -10, and the
        // next by +20 back to +10.
        Swing(-2 * moveZ, time);
        co_await host::Seconds(time);
        Swing(2 * moveZ, time);
        co_await host::Seconds(time);
    }
}

}  // namespace game
