/*
 * Adds the main hall's component types to the registry it is given; a further component of the
 * hall needs its header and its own Add line here.
 */
#include "Registration.h"
#include "rooms/main_hall/BookshelfGame.h"
#include "rooms/main_hall/Fishbowl.h"
#include "rooms/main_hall/HallCreatures.h"
#include "rooms/main_hall/HandModel.h"
#include "rooms/main_hall/RoomDoor.h"
#include "rooms/main_hall/Vent.h"

namespace game {

void RegisterMainHall(host::Registry& r) {
    r.Add<RoomDoor>();
    r.Add<BookshelfGame>();
    r.Add<BookshelfGameClear>();
    r.Add<Fish1>();
    r.Add<Fish2>();
    r.Add<FishbowlBubble>();
    r.Add<VentScrew>();
    r.Add<VentLid>();
    r.Add<MainHallPigeon>();
    r.Add<Earthworm>();
    r.Add<MouseEat>();
    r.Add<Magnet>();
    r.Add<HandModel>();
}

}  // namespace game
