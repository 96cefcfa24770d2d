// The civet cat and the doll cat. The civet cat eats the coffee cherry it is given, chews, and
// when clicked full drops its droppings below it; clicked idle without the cherry it refuses. The
// doll cat drops its key when clicked. Both drops are the same motion: a nudge of 30 down over
// 1 s (ease-out), then a fall of 420 over 0.6 s (ease-in).
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class CivetCat : public host::Component {
public:
    host::OptString nowPosition;                // the view in which the cat reacts; empty: an overview
    std::string itemString;                     // the item the cat eats
    host::ObjectRef coffeeCherry;               // shown at the mouth while eating starts
    std::vector<host::ObjectRef> civetCats;     // poses: [0] idle, [1] mouth open, [2] full
    std::vector<host::ObjectRef> catDroppings;  // [0] inside the cat (falls), [1] lying below
    int eatRepetitionsNumber = 0;               // chewing cycles
    float eatTime = 0;                          // half a chewing cycle, seconds
    host::SoundNumber eatSfxNumber;
    float failTime = 0;  // how long a refusal lasts, seconds
    host::SoundNumber fartSfxNumber;
    host::SoundNumber dropDroppingsSfxNumber;
    host::SoundNumber failSFXNumber;

    static constexpr int kCherrySound = 5;  // the cherry reaching the mouth

    OSSIVANE_FIELDS(CivetCat, nowPosition, itemString, coffeeCherry, civetCats, catDroppings,
                    eatRepetitionsNumber, eatTime, eatSfxNumber, failTime, fartSfxNumber,
                    dropDroppingsSfxNumber, failSFXNumber);
    static void Describe(host::Schema<CivetCat>& s) {
        s.Refine(&CivetCat::civetCats).MinLength(3);
        s.Refine(&CivetCat::catDroppings).MinLength(2);
    }

    void Click() override;
    host::Sequence OnCoffeeCherry();
    host::Sequence Eat();
    host::Sequence MakeDroppings();
    host::Sequence Fail();

private:
    host::ObjectRef Pose(std::size_t i) const;
    host::ObjectRef Droppings(std::size_t i) const;
};

// Drops its key once: clicks count only while the key inside the doll, key[0], is active.
class DollCat : public host::Component {
public:
    std::vector<host::ObjectRef> key;  // [0] inside the doll (falls), [1] lying below
    host::SoundNumber keySfxNumber;    // when the key lands

    OSSIVANE_FIELDS(DollCat, key, keySfxNumber);
    static void Describe(host::Schema<DollCat>& s) { s.Refine(&DollCat::key).MinLength(2); }

    void Click() override;
    host::Sequence MakeKey();
};

}  // namespace game
