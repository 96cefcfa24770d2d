#include "Registration.h"

namespace game {

void RegisterNavigation(host::Registry& r) {
    (void)r;
}

}  // namespace game
