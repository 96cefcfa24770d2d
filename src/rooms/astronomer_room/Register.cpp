#include "Registration.h"

namespace game {

void RegisterAstronomerRoom(host::Registry& r) {
    (void)r;
}

}  // namespace game
