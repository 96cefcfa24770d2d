#include "Registration.h"

namespace game {

void RegisterInventory(host::Registry& r) {
    (void)r;
}

}  // namespace game
