#include "Registration.h"

namespace game {

void RegisterAlchemistRoom(host::Registry& r) {
    (void)r;
}

}  // namespace game
