// Using items on targets (UseItem, UseItem_FalseMoveReturn) and the drop-in bounce of an object
// that has just been put in place (PlacementBounce, PlacementBounceCustom).
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// A target that reacts, in one view, to a click with an accepted item selected.
class UseItem : public host::Component {
public:
    bool useItem = false;                 // a successful use uses the item up
    bool deleteObject = false;            // a successful use deactivates the target itself
    bool deleteCollider = false;          // a successful use switches the target's collider off
    host::OptString nowPosition;          // the view the target reacts in; empty or null: a room overview
    std::vector<std::string> itemString;  // the accepted item names
    host::SoundNumber trueSoundNumber;    // played on every success, whatever its value
    std::vector<host::ObjectRef> activeOnObject;
    std::vector<host::ObjectRef> activeOffObject;
    host::SoundOrNone falseSoundNumber;
    host::TextOrNone falseTextNumber;
    float falseTextTime = 0;
    std::vector<host::ObjectRef> bubbles;  // empty, or thought bubble frame and picture
    host::ObjectRef selfBubble;

    OSSIVANE_FIELDS(UseItem, useItem, deleteObject, deleteCollider, nowPosition, itemString, trueSoundNumber,
                    activeOnObject, activeOffObject, falseSoundNumber, falseTextNumber, falseTextTime,
                    bubbles, selfBubble);

    host::Sequence FirstFrame() override;
    void Click() override;

protected:
    enum class Outcome { OtherView, Used, Wrong };
    // The view test and the success steps; the caller gives the wrong feedback.
    Outcome TryUse();
    void WrongFeedback();
};

// UseItem that also rattles an object on a wrong attempt: it moves and turns by an offset and back.
class UseItem_FalseMoveReturn : public UseItem {
public:
    bool colliderOff = false;  // the rattling object's collider is off during the rattle
    bool move_SmoothStep = false;
    bool move_SpeedUp = false;
    bool rotate_SmoothStep = false;
    host::ObjectRef moveObject;
    float moveX = 0, moveY = 0;                   // local position offset
    float rotateX = 0, rotateY = 0, rotateZ = 0;  // local Euler angle offset, degrees
    float moveTime = 0;                           // seconds, each half

    OSSIVANE_FIELDS_FROM(UseItem_FalseMoveReturn, UseItem, colliderOff, move_SmoothStep, move_SpeedUp,
                         rotate_SmoothStep, moveObject, moveX, moveY, rotateX, rotateY, rotateZ, moveTime);

    void Click() override;

private:
    host::Sequence Rattle();
    // Starts the move and the turn of one half of the rattle on this component.
    void StartMotion(float dx, float dy, float rx, float ry, float rz);
    void StopMotion();

    host::SequenceHandle rattle_;
    host::SequenceHandle motionMove_, motionTurn_;
    host::Vec3 homePosition_, homeAngles_;  // where the running rattle returns the object to
};

// The drop-in shared by the two bounce components: raised by `drop`, the object falls back with
// growing speed over dropTime, rebounds by `rebound` at constant speed over reboundTime and falls
// back over reboundTime again, ending exactly where it stood.
class BounceIntoPlace : public host::Component {
protected:
    host::Sequence Bounce(host::ObjectRef target, bool colliderOff, float drop, float rebound, float dropTime,
                          float reboundTime);
};

// On its first frame, drops bounceObject into place from bounceY above with a small rebound.
class PlacementBounce : public BounceIntoPlace {
public:
    bool colliderOff = false;
    host::ObjectRef bounceObject;
    float bounceY = 0;        // drop height
    float bounceTime = 0.3f;  // seconds of the drop; the rebound takes as long again

    OSSIVANE_FIELDS(PlacementBounce, colliderOff, bounceObject, bounceY, bounceTime);

    host::Sequence FirstFrame() override;
};

// The same drop on its own object, with its own heights and times.
class PlacementBounceCustom : public BounceIntoPlace {
public:
    bool colliderOff = false;
    float bounceY1 = 0;     // drop height
    float bounceY2 = 0;     // rebound height
    float bounceTime1 = 0;  // seconds of the drop
    float bounceTime2 = 0;  // seconds of each half of the rebound

    OSSIVANE_FIELDS(PlacementBounceCustom, colliderOff, bounceY1, bounceY2, bounceTime1, bounceTime2);

    host::Sequence FirstFrame() override;
};

}  // namespace game
