#include "Registration.h"

namespace game {

void RegisterBehaviours(host::Registry& r) {
    (void)r;
}

}  // namespace game
