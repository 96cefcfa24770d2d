/*
 * Registers the three MatchPassword components and the three Photo components with the host's
 * registry in one call.
 */
#include "Registration.h"
#include "puzzles/common/DialLock.h"
#include "puzzles/common/PhotoJigsaw.h"

namespace game {

void RegisterPuzzlesCommon(host::Registry& r) {
    r.Add<MatchPasswordArrow>();
    r.Add<MatchPasswordArrow_Zoom>();
    r.Add<MatchPasswordClear_Zoom>();
    r.Add<PhotoFrame>();
    r.Add<PhotoPiece>();
    r.Add<PhotoPieceClear>();
}

}  // namespace game
