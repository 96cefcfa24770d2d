#include "Registration.h"
#include "rooms/alchemist_room/Centrifuge.h"
#include "rooms/alchemist_room/Chicken.h"
#include "rooms/alchemist_room/DrawerPhoto.h"
#include "rooms/alchemist_room/FlowerPattern.h"
#include "rooms/alchemist_room/MouseHole.h"

namespace game {

void RegisterAlchemistRoom(host::Registry& r) {
    r.Add<ChickenEat>("ChickenEat");
    r.Add<ChickenMove>("ChickenMove");
    r.Add<ChickenLoadPosChange>("ChickenLoadPosChange");
    r.Add<EggCup>("EggCup");
    r.Add<EggCupLid>("EggCupLid");
    r.Add<Homunculus>("Homunculus");
    r.Add<ChickenPoop>("ChickenPoop");
    r.Add<FlowerSelect>("FlowerSelect");
    r.Add<FlowerLoadScale>("FlowerLoadScale");
    r.Add<MouseHole>("MouseHole");
    r.Add<MouseHoleHand>("MouseHoleHand");
    r.Add<CentrifugeOpenDoor>("CentrifugeOpenDoor");
    r.Add<Centrifuge1>("Centrifuge1");
    r.Add<Centrifuge2>("Centrifuge2");
    r.Add<DrawerPhoto_ver2>("DrawerPhoto_ver2");
}

}  // namespace game
