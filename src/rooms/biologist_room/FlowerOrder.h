// The flower plant: each flower bobs when clicked, and the colours clicked in the order pink,
// red, purple, yellow, purple make the red flower give way to the coffee cherry. Progress is the
// active flags of five shared marker objects (markers 0 to 3 are steps done); a wrong colour
// clears them, pink always starts the order anew.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class BiologistRoomFlower : public host::Component {
public:
    bool pink = false, red = false, yellow = false, purple = false;  // the colour; the first true counts
    float rotateZ = 0;                                               // the bob's turn, degrees
    float scaleXY = 0;                                               // the bob's growth of the scale
    float rotateTime = 0;                                            // half the bob, seconds
    std::vector<host::ObjectRef> flowerOrderChecks;                  // the five progress markers
    host::ObjectRef redFlower;    // the order counts only while it is active
    host::ObjectRef luwakCherry;  // activated on success

    static constexpr int kBobSound = 34;

    OSSIVANE_FIELDS(BiologistRoomFlower, pink, red, yellow, purple, rotateZ, scaleXY, rotateTime,
                    flowerOrderChecks, redFlower, luwakCherry);
    static void Describe(host::Schema<BiologistRoomFlower>& s) {
        s.Refine(&BiologistRoomFlower::flowerOrderChecks).MinLength(5);
    }

    void Click() override;
    host::Sequence Rotate();
    void ClearCheck();

private:
    void FalseSelect();
    bool Marker(std::size_t i) const;
    void SetMarker(std::size_t i, bool active);
};

}  // namespace game
