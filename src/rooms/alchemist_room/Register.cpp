/*
 * Hands the host's registry the component classes of this room, one Add per class, so that a
 * single call covers the flower bed, the mouse hole trade and the rest. It keeps no state of its
 * own.
 */
#include "Registration.h"
#include "rooms/alchemist_room/Centrifuge.h"
#include "rooms/alchemist_room/Chicken.h"
#include "rooms/alchemist_room/DrawerPhoto.h"
#include "rooms/alchemist_room/FlowerPattern.h"
#include "rooms/alchemist_room/MouseHole.h"

namespace game {

void RegisterAlchemistRoom(host::Registry& r) {
    r.Add<ChickenEat>();
    r.Add<ChickenMove>();
    r.Add<ChickenLoadPosChange>();
    r.Add<EggCup>();
    r.Add<EggCupLid>();
    r.Add<Homunculus>();
    r.Add<ChickenPoop>();
    r.Add<FlowerSelect>();
    r.Add<FlowerLoadScale>();
    r.Add<MouseHole>();
    r.Add<MouseHoleHand>();
    r.Add<CentrifugeOpenDoor>();
    r.Add<Centrifuge1>();
    r.Add<Centrifuge2>();
    r.Add<DrawerPhoto_ver2>();
}

}  // namespace game
