// A two-sided photo that flips over when clicked: the side shown narrows to nothing, then the other
// side widens from nothing. The component sits on a holder that stays active; the sides are its
// children (a flip deactivates one of them).
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class DrawerPhoto_ver2 : public host::Component {
public:
    std::vector<host::ObjectRef> photos;  // the two sides
    float delayTime = 0, flipTime = 0;    // seconds; a full-width side narrows in flipTime
    host::SoundNumber sfxNumber;

    OSSIVANE_FIELDS(DrawerPhoto_ver2, photos, delayTime, flipTime, sfxNumber);
    static void Describe(host::Schema<DrawerPhoto_ver2>& s) {
        s.Refine(&DrawerPhoto_ver2::photos).MinLength(2);
    }

    void Click() override;
    host::Sequence Flip(host::ObjectRef onPhoto, host::ObjectRef offPhoto);

private:
    host::SequenceHandle flip_;  // the running flip; empty when none runs
};

}  // namespace game
