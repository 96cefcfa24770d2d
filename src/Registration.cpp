#include "Registration.h"

namespace game {

void RegisterAllComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    host::Registry& r = host::Components();
    RegisterCore(r);
    RegisterNavigation(r);
    RegisterInventory(r);
    RegisterPersistence(r);
    RegisterFlow(r);
    RegisterBehaviours(r);
    RegisterPuzzlesCommon(r);
    RegisterMainHall(r);
    RegisterAlchemistRoom(r);
    RegisterAstronomerRoom(r);
    RegisterBiologistRoom(r);
    RegisterLastRoom(r);
}

}  // namespace game
