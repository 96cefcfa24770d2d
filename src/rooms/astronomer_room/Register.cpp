/*
 * Hands the host's registry the component classes of this room, one Add per class, covering the
 * radio, the television, the planet scale and the solar system in a single call.
 */
#include "Registration.h"
#include "rooms/astronomer_room/PlanetScale.h"
#include "rooms/astronomer_room/Radio.h"
#include "rooms/astronomer_room/SolarSystem.h"
#include "rooms/astronomer_room/Television.h"

namespace game {

void RegisterAstronomerRoom(host::Registry& r) {
    r.Add<RadioBattery>();
    r.Add<RadioButton>();
    r.Add<TVButtonArrow>();
    r.Add<TVButtonOK>();
    r.Add<TVMoonColorChange>();
    r.Add<ScalePlanet>();
    r.Add<AstronomerRoomScale>();
    r.Add<SolarSystemDragRotate>();
    r.Add<SolarSystemClearCheck>();
    r.Add<SolarSystemLoadPlanetSort>();
    r.Add<EarthModel>();
}

}  // namespace game
