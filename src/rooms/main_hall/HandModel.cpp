/*
 * Turns a click on a finger into its next pose and then checks the whole hand. A pose is only
 * which object of a list is active; no index is stored, so ChangeFinder finds it anew from the
 * flags. The checks follow the change so that they count the new pose, and Clear switches off the
 * object that Click tests, which ends the clicking.
 */
#include "rooms/main_hall/HandModel.h"

#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"
#include "rooms/main_hall/HallSupport.h"

namespace game {

int HandModel::NextPose(int active, int poses) {
    // Also keeps the remainder below from dividing by zero. From the last of four poses, (3 + 1) %
    // 4 leads back to 0.
    if (active < 0 || poses <= 0) return -1;
    return (active + 1) % poses;
}

host::Sequence HandModel::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void HandModel::Click() {
    if (!hall::InView(nowPosition) || !hall::IsActive(hall::Entry(middleFinger, 0, "middleFinger"))) return;
    PlaySound(kClickSound);
    ChangeFinder();
    UnlockAchievement();
    if (hall::IsActive(frameHand)) ClearCheck();
}

void HandModel::ChangeFinder() {
    constexpr int kPoses = 4;
    int active = -1;
    for (int i = 0; i < kPoses && active < 0; ++i)
        if (hall::IsActive(hall::Entry(fingers, static_cast<std::size_t>(i), "fingers"))) active = i;
    const int next = NextPose(active, kPoses);
    if (next < 0) return;
    // Plain indexing stays in range here, because `active` was set from an entry found in the
    // list.
    hall::SetActive(fingers[static_cast<std::size_t>(active)], false);
    hall::SetActive(hall::Entry(fingers, static_cast<std::size_t>(next), "fingers"), true);
}

void HandModel::UnlockAchievement() {
    if (hall::CountActive(textFingers) == static_cast<int>(textFingers.size())) host::Log(kOpenHandLog);
}

void HandModel::ClearCheck() {
    if (hall::CountActive(answerFinders) == kAnswerCount) Clear();
}

void HandModel::Clear() {
    if (GameManager* gm = Manager()) gm->ClearEffect();
    hall::SetActive(hall::Entry(middleFinger, 0, "middleFinger"), false);
    hall::SetActive(hall::Entry(middleFinger, 1, "middleFinger"), true);
}

}  // namespace game
