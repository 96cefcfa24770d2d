/*
 * Flips the photo in one sequence per click. Click stops the running flip and chooses the
 * direction by whether photos[0] is active; Flip then swaps the sides at zero width.
 */
#include "rooms/alchemist_room/DrawerPhoto.h"

#include <cmath>

#include "host/Host.h"
#include "rooms/alchemist_room/AlchemistSupport.h"

namespace game {

using alchemist::IsActive;
using alchemist::SetActive;

void DrawerPhoto_ver2::Click() {
    if (photos.size() < 2) return;
    // Only the flip stops: the narrowing or widening it started runs on to its end.
    flip_.Stop();
    flip_ = {};
    if (IsActive(photos[0]))
        flip_ = StartSequence(Flip(photos[1], photos[0]), "Flip");
    else
        flip_ = StartSequence(Flip(photos[0], photos[1]), "Flip");
    PlaySound(sfxNumber);
}

host::Sequence DrawerPhoto_ver2::Flip(host::ObjectRef onPhoto, host::ObjectRef offPhoto) {
    co_await host::Seconds(delayTime);
    auto* gm = Manager();
    host::Object* off = offPhoto.get();
    if (!gm || !off) co_return;
    const float sx = off->LocalScale().x;
    // The time follows the width left: at scale 0.5 with flipTime 0.4 it is 0.2 s. The absolute
    // value keeps the wait positive for a mirrored side.
    const float narrowing = std::fabs(sx) * flipTime;
    StartSequence(gm->ScaleChange_SmoothStep(offPhoto, -sx, 0, narrowing));
    co_await host::Seconds(narrowing);
    SetActive(offPhoto, false);
    SetActive(onPhoto, true);
    if (auto* on = onPhoto.get()) on->SetLocalScale({0, 1, 1});
    StartSequence(gm->ScaleChange_SmoothStep(onPhoto, 1, 0, flipTime));
    co_await host::Seconds(flipTime);
    flip_ = {};
}

}  // namespace game
