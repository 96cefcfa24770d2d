#include "Registration.h"
#include "puzzles/common/DialLock.h"
#include "puzzles/common/PhotoJigsaw.h"

namespace game {

void RegisterPuzzlesCommon(host::Registry& r) {
    r.Add<MatchPasswordArrow>("MatchPasswordArrow");
    r.Add<MatchPasswordArrow_Zoom>("MatchPasswordArrow_Zoom");
    r.Add<MatchPasswordClear_Zoom>("MatchPasswordClear_Zoom");
    r.Add<PhotoFrame>("PhotoFrame");
    r.Add<PhotoPiece>("PhotoPiece");
    r.Add<PhotoPieceClear>("PhotoPieceClear");
}

}  // namespace game
