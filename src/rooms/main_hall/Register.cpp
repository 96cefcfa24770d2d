#include "Registration.h"
#include "rooms/main_hall/BookshelfGame.h"
#include "rooms/main_hall/Fishbowl.h"
#include "rooms/main_hall/HallCreatures.h"
#include "rooms/main_hall/HandModel.h"
#include "rooms/main_hall/RoomDoor.h"
#include "rooms/main_hall/Vent.h"

namespace game {

void RegisterMainHall(host::Registry& r) {
    r.Add<RoomDoor>("RoomDoor");
    r.Add<BookshelfGame>("BookshelfGame");
    r.Add<BookshelfGameClear>("BookshelfGameClear");
    r.Add<Fish1>("Fish1");
    r.Add<Fish2>("Fish2");
    r.Add<FishbowlBubble>("FishbowlBubble");
    r.Add<VentScrew>("VentScrew");
    r.Add<VentLid>("VentLid");
    r.Add<MainHallPigeon>("MainHallPigeon");
    r.Add<Earthworm>("Earthworm");
    r.Add<MouseEat>("MouseEat");
    r.Add<Magnet>("Magnet");
    r.Add<HandModel>("HandModel");
}

}  // namespace game
