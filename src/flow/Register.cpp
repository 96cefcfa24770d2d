#include "Registration.h"

namespace game {

void RegisterFlow(host::Registry& r) {
    (void)r;
}

}  // namespace game
