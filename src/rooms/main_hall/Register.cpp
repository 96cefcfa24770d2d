#include "Registration.h"
#include "rooms/main_hall/RoomDoor.h"

namespace game {

void RegisterMainHall(host::Registry& r) {
    r.Add<RoomDoor>("RoomDoor");
}

}  // namespace game
