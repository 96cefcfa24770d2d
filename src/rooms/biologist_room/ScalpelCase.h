// The scalpel case and the frog board. The case's lid flies off when clicked; its nine press
// buttons each toggle, and the case opens on the press that leaves exactly the answer's buttons
// pressed. The frog board's pieces are dragged as photo pieces; the release that leaves every
// piece within `gap` of its target gives the coin, once: only while the coin is absent and the
// gate object is active.
#pragma once

#include <array>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class ScalpelCaseButton : public host::Component {
public:
    // Which buttons must be pressed, in the order of `clickShadows`. Fixed, not authored; held from
    // the moment the component is made, so a press on any frame reads the answer.
    static constexpr std::array<bool, 9> kAnswer = {true, true, false, true, false, true, true, false, true};
    static constexpr int kOpenSound = 3;

    host::ObjectRef clickShadow;                // this button's pressed picture: active while pressed
    std::vector<host::ObjectRef> clickShadows;  // every button's pressed picture, in answer order
    host::SoundNumber sfxNumber;                // a press
    host::ObjectRef clearOnObejct;              // activated when solved
    host::ObjectRef clearOffObject;             // deactivated when solved

    OSSIVANE_FIELDS(ScalpelCaseButton, clickShadow, clickShadows, sfxNumber, clearOnObejct, clearOffObject);
    static void Describe(host::Schema<ScalpelCaseButton>& s) {
        s.Refine(&ScalpelCaseButton::clickShadows).MinLength(kAnswer.size());
    }

    void Click() override;
    void ClearCheck();

private:
    std::array<bool, 9> clearChecks_ = kAnswer;
};

// The lid's flight: a linear move and turn over `moveTime`, the sound at 0.02 s, gone at the end.
class ScalpelCaseLid : public host::Component {
public:
    static constexpr float kSoundDelay = 0.02f;  // seconds
    static constexpr int kFlySound = 65;

    float moveX = 0, moveY = 0;  // world units
    float rotateZ = 0;           // degrees
    float moveTime = 0;          // seconds

    OSSIVANE_FIELDS(ScalpelCaseLid, moveX, moveY, rotateZ, moveTime);

    void Click() override;
    host::Sequence Open();
};

// The completion check of the frog board, run at each release after a press on its own object.
class FrogClear : public host::Component {
public:
    std::vector<host::ObjectRef> photoPieces;
    std::vector<float> clearX, clearY;   // each piece's target local position
    float gap = 0;                       // tolerance on each axis, inclusive
    host::ObjectRef coin;                // the reward; the check runs only while it is inactive
    host::ObjectRef coin2GetPrevention;  // the gate; the check runs only while it is active

    OSSIVANE_FIELDS(FrogClear, photoPieces, clearX, clearY, gap, coin, coin2GetPrevention);
    static void Describe(host::Schema<FrogClear>& s) {
        s.SameLength(&FrogClear::photoPieces, &FrogClear::clearX, &FrogClear::clearY);
    }

    void PointerUp() override;
};

}  // namespace game
