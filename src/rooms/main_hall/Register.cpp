#include "Registration.h"

namespace game {

void RegisterMainHall(host::Registry& r) {
    (void)r;
}

}  // namespace game
