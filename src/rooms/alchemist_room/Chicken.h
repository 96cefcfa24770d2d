// The chicken, the egg cup and the homunculus. The sleeping chicken wakes once birdseed is down,
// walks to it and pecks (ChickenMove, played once on its object's first frame); ChickenLoadPosChange
// puts it where the walk ends, since positions are not saved. The egg goes into the cup, the spoon
// cracks it, a click lifts the droppings out, and a liquid hatches it under the dropped lid into
// the homunculus, which wiggles when clicked.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// Pecks at the birdseed when clicked in its view.
class ChickenEat : public host::Component {
public:
    host::OptString nowPosition;  // the view where clicks count; empty: a room overview
    host::ObjectRef head;         // turned to peck
    host::ObjectRef birdseed;     // pecking only while it is active
    float headZ = 0;              // peck angle, degrees
    float eatTime = 0;            // half a peck, seconds

    OSSIVANE_FIELDS(ChickenEat, nowPosition, head, birdseed, headZ, eatTime);

    host::Sequence FirstFrame() override;
    void Click() override;
    host::Sequence Eat();
};

// The wake-up and the walk: plays once, on its object's first frame, and switches that object off
// in its last step.
class ChickenMove : public host::Component {
public:
    host::ObjectRef egg;                   // its collider goes on once the chicken has stood up
    host::ObjectRef chicken;               // the body (moved)
    host::ObjectRef head;                  // pecks
    std::vector<host::ObjectRef> legUp;    // the four upper leg parts
    std::vector<host::ObjectRef> legDown;  // the lower parts, one per upper part
    float wakeUpMoveX = 0, wakeUpMoveY = 0, wakeUpTime = 0;  // the body's rise, world units / s
    float delayTime1 = 0;                                    // pause after waking, seconds
    float moveX = 0, moveTime = 0;                           // the walk
    float legZ = 0;                                          // leg swing, degrees
    float delayTime2 = 0;                                    // pause after the walk, seconds
    float headZ = 0, eatTime = 0;                            // peck angle and half-peck time
    host::ObjectRef endBirdseed;                             // activated when the eating is done

    OSSIVANE_FIELDS(ChickenMove, egg, chicken, head, legUp, legDown, wakeUpMoveX, wakeUpMoveY, wakeUpTime,
                    delayTime1, moveX, moveTime, legZ, delayTime2, headZ, eatTime, endBirdseed);
    static void Describe(host::Schema<ChickenMove>& s) { s.Refine(&ChickenMove::legUp).MinLength(4); }

    host::Sequence FirstFrame() override;
    host::Sequence Play();

private:
    void WakeUP();
    host::Sequence Move();
    host::Sequence Working();
    host::Sequence Eat();
};

// The chicken at the end of its walk: (-21.2, 174.5, -2), every leg part straight.
class ChickenLoadPosChange : public host::Component {
public:
    host::ObjectRef chicken;
    std::vector<host::ObjectRef> legs;

    static constexpr host::Vec3 kStandingPlace{-21.2f, 174.5f, -2.0f};

    OSSIVANE_FIELDS(ChickenLoadPosChange, chicken, legs);

    host::Sequence FirstFrame() override;
};

class EggCup : public host::Component {
public:
    std::vector<std::string> itemString;  // [0] the egg, [1] the spoon, [2] the liquid
    std::vector<host::ObjectRef> eggs;    // [0] the whole egg in the cup, [1] the cracked egg
    host::ObjectRef chickenPoop;          // lifted out of the cracked egg by a click
    float chickenPoopMoveTargetY = 0, chickenPoopMoveTime = 0;  // its target local y, seconds
    host::ObjectRef liquid;                                     // shown when the liquid is poured
    host::SoundNumber tearSFXNumber;
    host::ObjectRef lid;        // drops and wobbles during the hatch
    host::ObjectRef tableZoom;  // the table's click area in the room overview
    host::ObjectRef eggCup;     // deactivated after the hatch
    host::ObjectRef homunculus;
    host::ObjectRef speechBubbleSpoon;

    OSSIVANE_FIELDS(EggCup, itemString, eggs, chickenPoop, chickenPoopMoveTargetY, chickenPoopMoveTime,
                    liquid, tearSFXNumber, lid, tableZoom, eggCup, homunculus, speechBubbleSpoon);
    static void Describe(host::Schema<EggCup>& s) {
        s.Refine(&EggCup::itemString).MinLength(3);
        s.Refine(&EggCup::eggs).MinLength(2);
    }

    void Click() override;
    host::Sequence Hatch();
    host::Sequence ChickenPoopUp();

private:
    host::Sequence Wobble();
};

class EggCupLid : public host::Component {
public:
    host::ObjectRef moveObject;   // the lid
    host::ObjectRef tear;         // while it is active, a lifted lid stays up
    float basicY = 0;             // the closed lid's local y
    float moveY = 0;              // lift, world units
    float moveTime = 0;           // seconds
    host::SoundNumber sfxNumber;  // when the lid lands

    OSSIVANE_FIELDS(EggCupLid, moveObject, tear, basicY, moveY, moveTime, sfxNumber);

    void Click() override;
    host::Sequence Up();
    host::Sequence DelaySFX();
};

class Homunculus : public host::Component {
public:
    host::OptString nowPosition;
    std::string itemString;  // while it is selected a click does not wiggle (its use is elsewhere)
    host::ObjectRef knife;   // no wiggle while it is active
    std::vector<host::ObjectRef> bodys;
    std::vector<float> moveZ;  // each part's swing, degrees
    float moveTime = 0;

    OSSIVANE_FIELDS(Homunculus, nowPosition, itemString, knife, bodys, moveZ, moveTime);

    host::Sequence FirstFrame() override;
    void Click() override;
    host::Sequence Move();
};

}  // namespace game
