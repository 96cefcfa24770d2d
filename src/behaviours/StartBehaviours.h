// Behaviours that act without a click. The Start* members act once, on their first frame (the first
// frame their object is active), the OnEnable* members at every activation of their object; each
// does its "at once" part, waits `delayTime` in a Sequence of its own, then acts. Placing one on an
// object that a puzzle activates later chains a further action to that activation.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// After `delayTime`: music `bgmNumber`.
class StartBGM : public host::Component {
public:
    host::MusicNumber bgmNumber;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartBGM, bgmNumber, delayTime);

    host::Sequence FirstFrame() override;
};

// After `delayTime`: collider of `colliderOffObject` off.
class StartColliderOff : public host::Component {
public:
    host::ObjectRef colliderOffObject;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartColliderOff, colliderOffObject, delayTime);

    host::Sequence FirstFrame() override;
};

// After `delayTime`: collider of `colliderOnObject` on.
class StartColliderOn : public host::Component {
public:
    host::ObjectRef colliderOnObject;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartColliderOn, colliderOnObject, delayTime);

    host::Sequence FirstFrame() override;
};

// Collider of `colliderObject` off at once, on after `delayTime`.
class StartColliderOff_On : public host::Component {
public:
    host::ObjectRef colliderObject;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartColliderOff_On, colliderObject, delayTime);

    host::Sequence FirstFrame() override;
};

// Collider of `colliderObject` on at once, off after `delayTime`.
class StartColliderOn_Off : public host::Component {
public:
    host::ObjectRef colliderObject;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartColliderOn_Off, colliderObject, delayTime);

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` moves `moveObject` by (`moveX`, `moveY`) over `moveTime`.
class StartMove : public host::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    host::ObjectRef moveObject;
    float moveX = 0, moveY = 0, moveTime = 0, delayTime = 0;

    OSSIVANE_FIELDS(StartMove, colliderOff, move_SmoothStep, move_SpeedUp, moveObject, moveX, moveY, moveTime,
                    delayTime);

    host::Sequence FirstFrame() override;
};

// After `delayTime`: sound `sfxNumber`, `changeObject` active, this component's own object inactive.
class StartObjectChange : public host::Component {
public:
    host::ObjectRef changeObject;
    host::SoundOrNone sfxNumber;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartObjectChange, changeObject, sfxNumber, delayTime);

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` sound `sfxNumber` and one fade of `fadeObject` over
// `fadeTime`, chosen by `fadeOut` and `smoothStep` and logged.
class StartObjectFadeInOut : public host::Component {
public:
    bool fadeOut = false, colliderOff = false, smoothStep = false;
    host::ObjectRef fadeObject;
    float fadeTime = 0;
    host::SoundOrNone sfxNumber;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartObjectFadeInOut, fadeOut, colliderOff, smoothStep, fadeObject, fadeTime, sfxNumber,
                    delayTime);

    host::Sequence FirstFrame() override;
};

// After `delayTime`: every `offObjects` entry inactive, then every `onObjects` entry active (an
// object in both lists ends active).
class StartObjectOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects, offObjects;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartObjectOnOff, onObjects, offObjects, delayTime);

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` turns `rotateObject` by the three angles over `rotateTime`.
class StartRotate : public host::Component {
public:
    bool colliderOff = false, rotate_SmoothStep = false;
    host::ObjectRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0, rotateTime = 0, delayTime = 0;

    OSSIVANE_FIELDS(StartRotate, colliderOff, rotate_SmoothStep, rotateObject, rotateX, rotateY, rotateZ,
                    rotateTime, delayTime);

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` grows the scale of `schaleChangeObject` by (`changeX`,
// `changeY`) over `changeTime`; with `colliderOff` the collider is on again as the change starts.
class StartScaleChange : public host::Component {
public:
    bool colliderOff = false;
    host::ObjectRef schaleChangeObject;
    float changeX = 0, changeY = 0, changeTime = 0, delayTime = 0;

    OSSIVANE_FIELDS(StartScaleChange, colliderOff, schaleChangeObject, changeX, changeY, changeTime,
                    delayTime);

    host::Sequence FirstFrame() override;
};

// OnClickSFX run on the first frame: after `delayTime` sound `sfxNumber` (0 included), the
// collider of `colliderOffObject` off until shortly before the clip ends.
class StartSFX : public host::Component {
public:
    bool colliderOff = false;
    host::ObjectRef colliderOffObject;
    host::SoundNumber sfxNumber;
    float delayTime = 0, colliderOffTimeControl = 0;

    OSSIVANE_FIELDS(StartSFX, colliderOff, colliderOffObject, sfxNumber, delayTime, colliderOffTimeControl);

    host::Sequence FirstFrame() override;
};

// A shake of `shakeObject` at once; with `loop`, shake after shake without a gap, for ever.
class StartShake : public host::Component {
public:
    bool loop = false;
    host::ObjectRef shakeObject;
    float shakeX = 0, shakeY = 0, shakeCycle = 0, shakeTime = 0;

    OSSIVANE_FIELDS(StartShake, loop, shakeObject, shakeX, shakeY, shakeCycle, shakeTime);

    host::Sequence FirstFrame() override;

private:
    host::Sequence ShakeForever();
};

// Each activation: collider of `colliderObject` off at once, on after `delayTime`.
class OnEnableColliderOff_On : public host::Component {
public:
    host::ObjectRef colliderObject;
    float delayTime = 0;

    OSSIVANE_FIELDS(OnEnableColliderOff_On, colliderObject, delayTime);

    host::Sequence Activated() override;
};

// Each activation, after `delayTime`: the first set flag of `fadeIn`, `fadeOut`,
// `fadeOut_SmoothStep` fades `fadeObject` over `fadeTime`; with none set, nothing.
class OnEnableObjectFadeInOut : public host::Component {
public:
    bool fadeIn = false, fadeOut = false, fadeOut_SmoothStep = false;
    host::ObjectRef fadeObject;
    float fadeTime = 0, delayTime = 0;

    OSSIVANE_FIELDS(OnEnableObjectFadeInOut, fadeIn, fadeOut, fadeOut_SmoothStep, fadeObject, fadeTime,
                    delayTime);

    host::Sequence Activated() override;
};

// Each activation, after `delayTime`: every `onObjects` entry active, then every `offObjects` entry
// inactive (an object in both lists ends inactive: the opposite of StartObjectOnOff).
class OnEnableObjectOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects, offObjects;
    float delayTime = 0;

    OSSIVANE_FIELDS(OnEnableObjectOnOff, onObjects, offObjects, delayTime);

    host::Sequence Activated() override;
};

}  // namespace game
