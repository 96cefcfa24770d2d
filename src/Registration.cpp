/*
 * Fills a registry area by area, and fills the shared one only on the first request.
 */
#include "Registration.h"

namespace game {

void RegisterGame(host::Registry& r) {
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

void RegisterAllComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call returns at once.
    done = true;
    RegisterGame(host::Components());
}

}  // namespace game
