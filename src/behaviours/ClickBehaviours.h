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

    static void Describe(host::Schema<OnClickDownMove>& s) {
        s.Field("up", &OnClickDownMove::up);
        s.Field("down", &OnClickDownMove::down);
        s.Field("right", &OnClickDownMove::right);
        s.Field("left", &OnClickDownMove::left);
        s.Field("moveObject", &OnClickDownMove::moveObject);
        s.Field("moveX", &OnClickDownMove::moveX);
        s.Field("moveY", &OnClickDownMove::moveY);
        s.Field("maxX", &OnClickDownMove::maxX);
        s.Field("maxY", &OnClickDownMove::maxY);
    }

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

    static void Describe(host::Schema<OnClickMove>& s) {
        s.Field("colliderOff", &OnClickMove::colliderOff);
        s.Field("move_SmoothStep", &OnClickMove::move_SmoothStep);
        s.Field("move_SpeedUp", &OnClickMove::move_SpeedUp);
        s.Field("moveObject", &OnClickMove::moveObject);
        s.Field("moveX", &OnClickMove::moveX);
        s.Field("moveY", &OnClickMove::moveY);
        s.Field("moveTime", &OnClickMove::moveTime);
        s.Field("delayTime", &OnClickMove::delayTime);
    }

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
    int SoundNumber1 = 0, SoundNumber2 = 0;

    static void Describe(host::Schema<OnClickMove_ReturnTrip>& s) {
        using C = OnClickMove_ReturnTrip;
        s.Field("colliderOff", &C::colliderOff);
        s.Field("move_SmoothStep", &C::move_SmoothStep);
        s.Field("move_SpeedUp", &C::move_SpeedUp);
        s.Field("moveObject", &C::moveObject);
        s.Field("moveX", &C::moveX);
        s.Field("moveY", &C::moveY);
        s.Field("moveTime", &C::moveTime);
        s.Field("delayTime", &C::delayTime);
        s.Field("returnMove", &C::returnMove);
        s.Field("SoundNumber1", &C::SoundNumber1).SoundEffect();
        s.Field("SoundNumber2", &C::SoundNumber2).SoundEffect();
    }

    void Click() override;

private:
    host::Sequence MoveLater(float x, float y);
};

// Held switch: `onObjects` active while the pointer is held down on this object.
class OnClickObjectDownOnUpOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects;

    static void Describe(host::Schema<OnClickObjectDownOnUpOff>& s) {
        s.Field("onObjects", &OnClickObjectDownOnUpOff::onObjects);
    }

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
    int sfxNumber = 0;
    float delayTime = 0;

    static void Describe(host::Schema<OnClickObjectOnOff>& s) {
        using C = OnClickObjectOnOff;
        s.Field("activeOnObjects", &C::activeOnObjects);
        s.Field("activeOffObjects", &C::activeOffObjects);
        s.Field("colliderOnObjects", &C::colliderOnObjects);
        s.Field("colliderOffObjects", &C::colliderOffObjects);
        s.Field("transparencyOnObjects", &C::transparencyOnObjects);
        s.Field("transparencyOffObjects", &C::transparencyOffObjects);
        s.Field("sfxNumber", &C::sfxNumber).SoundEffect();
        s.Field("delayTime", &C::delayTime);
    }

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
    int sfxNumber = 0;

    static void Describe(host::Schema<OnClickRotate>& s) {
        using C = OnClickRotate;
        s.Field("colliderOff", &C::colliderOff);
        s.Field("rotate_SmoothStep", &C::rotate_SmoothStep);
        s.Field("rotateObject", &C::rotateObject);
        s.Field("rotateX", &C::rotateX);
        s.Field("rotateY", &C::rotateY);
        s.Field("rotateZ", &C::rotateZ);
        s.Field("rotateTime", &C::rotateTime);
        s.Field("delayTime", &C::delayTime);
        s.Field("sfxNumber", &C::sfxNumber).SoundEffect();
    }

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
    int sfxNumber = 0;

    static void Describe(host::Schema<OnClickRotate_Key>& s) {
        using C = OnClickRotate_Key;
        s.Field("rotateObject", &C::rotateObject);
        s.Field("rotateX", &C::rotateX);
        s.Field("rotateY", &C::rotateY);
        s.Field("rotateZ", &C::rotateZ);
        s.Field("rotateTime", &C::rotateTime);
        s.Field("sfxNumber", &C::sfxNumber).SoundEffect();
    }

    void Click() override;
};

// Click: after `delayTime` plays `sfxNumber` (0 included). With `colliderOff`, the collider of
// `colliderOffObject` is off from the click until `colliderOffTimeControl` seconds before the
// sound's clip ends.
class OnClickSFX : public host::Component {
public:
    bool colliderOff = false;
    host::ObjectRef colliderOffObject;
    int sfxNumber = 0;
    float delayTime = 0, colliderOffTimeControl = 0;

    static void Describe(host::Schema<OnClickSFX>& s) {
        s.Field("colliderOff", &OnClickSFX::colliderOff);
        s.Field("colliderOffObject", &OnClickSFX::colliderOffObject);
        s.Field("sfxNumber", &OnClickSFX::sfxNumber).SoundEffect();
        s.Field("delayTime", &OnClickSFX::delayTime);
        s.Field("colliderOffTimeControl", &OnClickSFX::colliderOffTimeControl);
    }

    void Click() override;
};

// Click: display text `textNumber` in the message line for `textTime` seconds.
class OnClickTextPrint : public host::Component {
public:
    int textNumber = 0;
    float textTime = 0;

    static void Describe(host::Schema<OnClickTextPrint>& s) {
        s.Field("textNumber", &OnClickTextPrint::textNumber).DisplayText();
        s.Field("textTime", &OnClickTextPrint::textTime);
    }

    void Click() override;
};

// Drag: the object's local up direction follows the pointer, offset by `correction` degrees.
class OnDragRotate : public host::Component {
public:
    float correction = 0;  // degrees

    static void Describe(host::Schema<OnDragRotate>& s) { s.Field("correction", &OnDragRotate::correction); }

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

    static void Describe(host::Schema<OnDragRotateSort>& s) {
        s.Field("interval", &OnDragRotateSort::interval);
        s.Field("sortTime", &OnDragRotateSort::sortTime);
        s.Field("colliderOff", &OnDragRotateSort::colliderOff);
    }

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

    static void Describe(host::Schema<OnEnterActiveImage>& s) {
        s.Field("image", &OnEnterActiveImage::image);
    }

    void PointerEnter() override;
    void PointerExit() override;
};

// Hover: every object of `onObjects` active while the pointer is over this object.
class OnEnterObjectOnExitOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects;

    static void Describe(host::Schema<OnEnterObjectOnExitOnOff>& s) {
        s.Field("onObjects", &OnEnterObjectOnExitOnOff::onObjects);
    }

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
    int sfxNumber = 0;

    static void Describe(host::Schema<PaperZoomToggle>& s) {
        s.Field("on", &PaperZoomToggle::on);
        s.Field("zoomPapaer", &PaperZoomToggle::zoomPapaer);
        s.Field("offArrowNumber_1Bottom_2Middle_3Top_4None",
                &PaperZoomToggle::offArrowNumber_1Bottom_2Middle_3Top_4None);
        s.Field("sfxNumber", &PaperZoomToggle::sfxNumber).SoundEffect();
    }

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

    static void Describe(host::Schema<ThoughtSpeechBubble>& s) {
        s.Field("self", &ThoughtSpeechBubble::self);
        s.Field("itemString", &ThoughtSpeechBubble::itemString);
        s.Field("selfBubble", &ThoughtSpeechBubble::selfBubble);
        s.Field("Bubbles", &ThoughtSpeechBubble::Bubbles).MinLength(2);
    }

    void Click() override;
};

}  // namespace game
