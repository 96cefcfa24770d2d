#include "Registration.h"

namespace game {

void RegisterBiologistRoom(host::Registry& r) {
    (void)r;
}

}  // namespace game
