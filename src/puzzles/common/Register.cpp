#include "Registration.h"

namespace game {

void RegisterPuzzlesCommon(host::Registry& r) {
    (void)r;
}

}  // namespace game
