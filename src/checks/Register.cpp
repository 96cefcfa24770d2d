/*
 * Registers the game's components, expectations and content rules with the host; repeated calls do
 * nothing.
 */
#include "Registration.h"
#include "checks/Checks.h"

namespace host {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    game::RegisterAllComponents();
    game::RegisterExpectations(Checks());
    game::RegisterContentRules(Checks());
}

}  // namespace host
