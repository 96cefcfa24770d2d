#include "Registration.h"

namespace game {

void RegisterPersistence(host::Registry& r) {
    (void)r;
}

}  // namespace game
