#include "Registration.h"
#include "rooms/astronomer_room/PlanetScale.h"
#include "rooms/astronomer_room/Radio.h"
#include "rooms/astronomer_room/SolarSystem.h"
#include "rooms/astronomer_room/Television.h"

namespace game {

void RegisterAstronomerRoom(host::Registry& r) {
    r.Add<RadioBattery>("RadioBattery");
    r.Add<RadioButton>("RadioButton");
    r.Add<TVButtonArrow>("TVButtonArrow");
    r.Add<TVButtonOK>("TVButtonOK");
    r.Add<TVMoonColorChange>("TVMoonColorChange");
    r.Add<ScalePlanet>("ScalePlanet");
    r.Add<AstronomerRoomScale>("AstronomerRoomScale");
    r.Add<SolarSystemDragRotate>("SolarSystemDragRotate");
    r.Add<SolarSystemClearCheck>("SolarSystemClearCheck");
    r.Add<SolarSystemLoadPlanetSort>("SolarSystemLoadPlanetSort");
    r.Add<EarthModel>("EarthModel");
}

}  // namespace game
