/*
 * Adds the room's flower, cat, scalpel case and frog board components to the registry, so the host
 * knows their types.
 */
#include "Registration.h"
#include "rooms/biologist_room/Cats.h"
#include "rooms/biologist_room/FlowerOrder.h"
#include "rooms/biologist_room/ScalpelCase.h"

namespace game {

void RegisterBiologistRoom(host::Registry& r) {
    r.Add<BiologistRoomFlower>();
    r.Add<CivetCat>();
    r.Add<DollCat>();
    r.Add<ScalpelCaseButton>();
    r.Add<ScalpelCaseLid>();
    r.Add<FrogClear>();
}

}  // namespace game
