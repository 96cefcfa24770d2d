// Click-driven behaviours: small components that react to one pointer event on their own object's
// collider (press, release, click, drag, enter, leave) and move, turn, switch, sound or show the
// objects named in their fields. Every field is authored; nothing has a default but zero, false
// or empty. A sound number of 0 means no sound, except in OnClickSFX.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// Press and hold: moves `moveObject` every frame while the pointer is held on this object.
// Forward (`up` or `right`) raises x and y by speed x frame time x 100, capped at `maxX`/`maxY`;
// backward (`down` or `left`) lowers them, floored at `maxX`/`maxY`. The bound holds every frame,
// also on an axis whose speed is 0.
class OnClickDownMove : public host::Component {
public:
    bool up = false, down = false, right = false, left = false;
    host::ObjectRef moveObject;
    float moveX = 0, moveY = 0;  // hundredths of a unit per second
    float maxX = 0, maxY = 0;    // the far bound in the direction of travel

    OSSIVANE_FIELDS(OnClickDownMove, up, down, right, left, moveObject, moveX, moveY, maxX, maxY);

    void PointerDown() override;
    void PointerUp() override;

private:
    host::SequenceHandle moving_;
    host::Sequence MoveForward();
    host::Sequence MoveBackward();
};

// Click: (collider off at once,) after `delayTime` moves `moveObject` by (`moveX`, `moveY`) over
// `moveTime`.
class OnClickMove : public host::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    host::ObjectRef moveObject;
    float moveX = 0, moveY = 0;
    float moveTime = 0, delayTime = 0;

    OSSIVANE_FIELDS(OnClickMove, colliderOff, move_SmoothStep, move_SpeedUp, moveObject, moveX, moveY,
                    moveTime, delayTime);

    void Click() override;

private:
    host::Sequence MoveLater(float x, float y);
};

// Click: the move of OnClickMove, forward and back in turn. `returnMove` is the toggle (its authored
// value chooses the first direction); the sound plays at the click, the move after `delayTime`.
class OnClickMove_ReturnTrip : public host::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    host::ObjectRef moveObject;
    float moveX = 0, moveY = 0;
    float moveTime = 0, delayTime = 0;
    bool returnMove = false;
    host::SoundOrNone SoundNumber1, SoundNumber2;

    OSSIVANE_FIELDS(OnClickMove_ReturnTrip, colliderOff, move_SmoothStep, move_SpeedUp, moveObject, moveX,
                    moveY, moveTime, delayTime, returnMove, SoundNumber1, SoundNumber2);

    void Click() override;

private:
    host::Sequence MoveLater(float x, float y);
};

// Held switch: `onObjects` active while the pointer is held down on this object.
class OnClickObjectDownOnUpOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects;

    OSSIVANE_FIELDS(OnClickObjectDownOnUpOff, onObjects);

    void PointerDown() override;
    void PointerUp() override;
};

// Click: after `delayTime`, switches objects on and off, colliders on and off, tints opaque and
// transparent (colliders untouched), in that order, then plays `sfxNumber`.
class OnClickObjectOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> activeOnObjects, activeOffObjects;
    std::vector<host::ObjectRef> colliderOnObjects, colliderOffObjects;
    std::vector<host::ObjectRef> transparencyOnObjects, transparencyOffObjects;
    host::SoundOrNone sfxNumber;
    float delayTime = 0;

    OSSIVANE_FIELDS(OnClickObjectOnOff, activeOnObjects, activeOffObjects, colliderOnObjects,
                    colliderOffObjects, transparencyOnObjects, transparencyOffObjects, sfxNumber, delayTime);

    void Click() override;

private:
    host::Sequence SwitchLater();
};

// Click: (collider off at once,) after `delayTime` turns `rotateObject` by the three angles over
// `rotateTime`, then plays `sfxNumber`.
class OnClickRotate : public host::Component {
public:
    bool colliderOff = false, rotate_SmoothStep = false;
    host::ObjectRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0;  // degrees
    float rotateTime = 0, delayTime = 0;
    host::SoundOrNone sfxNumber;

    OSSIVANE_FIELDS(OnClickRotate, colliderOff, rotate_SmoothStep, rotateObject, rotateX, rotateY, rotateZ,
                    rotateTime, delayTime, sfxNumber);

    void Click() override;

private:
    host::Sequence RotateLater();
};

// A key turned in its lock: on click its collider goes off for good, it turns at once, and the
// sound plays.
class OnClickRotate_Key : public host::Component {
public:
    host::ObjectRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0, rotateTime = 0;
    host::SoundOrNone sfxNumber;

    OSSIVANE_FIELDS(OnClickRotate_Key, rotateObject, rotateX, rotateY, rotateZ, rotateTime, sfxNumber);

    void Click() override;
};

// Click: after `delayTime` plays `sfxNumber` (0 included). With `colliderOff`, the collider of
// `colliderOffObject` is off from the click until `colliderOffTimeControl` seconds before the
// sound's clip ends.
class OnClickSFX : public host::Component {
public:
    bool colliderOff = false;
    host::ObjectRef colliderOffObject;
    host::SoundNumber sfxNumber;
    float delayTime = 0, colliderOffTimeControl = 0;

    OSSIVANE_FIELDS(OnClickSFX, colliderOff, colliderOffObject, sfxNumber, delayTime, colliderOffTimeControl);

    void Click() override;
};

// Click: display text `textNumber` in the message line for `textTime` seconds.
class OnClickTextPrint : public host::Component {
public:
    host::TextNumber textNumber;
    float textTime = 0;

    OSSIVANE_FIELDS(OnClickTextPrint, textNumber, textTime);

    void Click() override;
};

// Drag: the object's local up direction follows the pointer, offset by `correction` degrees.
class OnDragRotate : public host::Component {
public:
    float correction = 0;  // degrees

    OSSIVANE_FIELDS(OnDragRotate, correction);

    void Created() override;
    void Drag() override;

private:
    host::ObjectRef camera_;  // the main camera, taken when created
};

// Release: turns the object about z to the nearest multiple of `interval` degrees, the short way,
// over `sortTime` (halves go to the even multiple).
class OnDragRotateSort : public host::Component {
public:
    float interval = 0;  // degrees
    float sortTime = 0;
    bool colliderOff = false;

    OSSIVANE_FIELDS(OnDragRotateSort, interval, sortTime, colliderOff);

    void PointerUp() override;

    // The turn, in degrees, that takes an angle `angle` in [0, 360) to the nearest multiple of
    // `interval`: k = angle / interval rounded half to even, offset = k x interval - angle, brought
    // into [-180, 180].
    static float SnapOffset(float angle, float interval);
};

// Hover: `image` active while the pointer is over this object.
class OnEnterActiveImage : public host::Component {
public:
    host::ObjectRef image;

    OSSIVANE_FIELDS(OnEnterActiveImage, image);

    void PointerEnter() override;
    void PointerExit() override;
};

// Hover: every object of `onObjects` active while the pointer is over this object.
class OnEnterObjectOnExitOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects;

    OSSIVANE_FIELDS(OnEnterObjectOnExitOnOff, onObjects);

    void PointerEnter() override;
    void PointerExit() override;
};

// A paper opened full screen: with `on`, the click shows `zoomPapaer` and hides the arrows;
// without, it hides `zoomPapaer` and sets the arrow mode by its code (1 bottom, 2 middle, 3 top,
// 4 none, anything else leaves the arrows).
class PaperZoomToggle : public host::Component {
public:
    bool on = false;
    host::ObjectRef zoomPapaer;
    int offArrowNumber_1Bottom_2Middle_3Top_4None = 0;
    host::SoundOrNone sfxNumber;

    OSSIVANE_FIELDS(PaperZoomToggle, on, zoomPapaer, offArrowNumber_1Bottom_2Middle_3Top_4None, sfxNumber);

    void Click() override;
};

// Click without the right item selected: a thought bubble (the player's own with `self`, else the
// pair `Bubbles` = bubble, image). With exactly `itemString` selected another component handles
// the click.
class ThoughtSpeechBubble : public host::Component {
public:
    bool self = false;
    std::string itemString;
    host::ObjectRef selfBubble;
    std::vector<host::ObjectRef> Bubbles;

    OSSIVANE_FIELDS(ThoughtSpeechBubble, self, itemString, selfBubble, Bubbles);
    static void Describe(host::Schema<ThoughtSpeechBubble>& s) {
        s.Refine(&ThoughtSpeechBubble::Bubbles).MinLength(2);
    }

    void Click() override;
};

}  // namespace game
