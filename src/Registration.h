// The one explicit registration of every game component class, one line per class, called once
// before any scene loads.
#pragma once

#include "host/Registry.h"

namespace game {

void RegisterCore(host::Registry& r);
void RegisterNavigation(host::Registry& r);
void RegisterInventory(host::Registry& r);
void RegisterPersistence(host::Registry& r);
void RegisterFlow(host::Registry& r);
void RegisterBehaviours(host::Registry& r);
void RegisterPuzzlesCommon(host::Registry& r);
void RegisterMainHall(host::Registry& r);
void RegisterAlchemistRoom(host::Registry& r);
void RegisterAstronomerRoom(host::Registry& r);
void RegisterBiologistRoom(host::Registry& r);
void RegisterLastRoom(host::Registry& r);

// Every game class into `r` (a test's own registry, with its own classes added after).
void RegisterGame(host::Registry& r);

// Every game class into host::Components(); a second call does nothing.
void RegisterAllComponents();

}  // namespace game
