/*
 * Registers no component types and leaves the registry as it is.
 */
#include "Registration.h"

namespace game {

void RegisterLastRoom(host::Registry& r) {
    (void)r;
}

}  // namespace game
