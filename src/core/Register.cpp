#include "Registration.h"

namespace game {

void RegisterCore(host::Registry& r) {
    (void)r;
}

}  // namespace game
