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
    int sfxNumber = 0;

    static void Describe(host::Schema<DrawerPhoto_ver2>& s) {
        using C = DrawerPhoto_ver2;
        s.Field("photos", &C::photos).MinLength(2);
        s.Field("delayTime", &C::delayTime);
        s.Field("flipTime", &C::flipTime);
        s.Field("sfxNumber", &C::sfxNumber).SoundEffect();
    }

    void Click() override;
    host::Sequence Flip(host::ObjectRef onPhoto, host::ObjectRef offPhoto);

private:
    host::SequenceHandle flip_;  // the running flip; empty when none runs
};

}  // namespace game
