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
    int bgmNumber = 0;
    float delayTime = 0;

    static void Describe(host::Schema<StartBGM>& s) {
        s.Field("bgmNumber", &StartBGM::bgmNumber).Music();
        s.Field("delayTime", &StartBGM::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// After `delayTime`: collider of `colliderOffObject` off.
class StartColliderOff : public host::Component {
public:
    host::ObjectRef colliderOffObject;
    float delayTime = 0;

    static void Describe(host::Schema<StartColliderOff>& s) {
        s.Field("colliderOffObject", &StartColliderOff::colliderOffObject);
        s.Field("delayTime", &StartColliderOff::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// After `delayTime`: collider of `colliderOnObject` on.
class StartColliderOn : public host::Component {
public:
    host::ObjectRef colliderOnObject;
    float delayTime = 0;

    static void Describe(host::Schema<StartColliderOn>& s) {
        s.Field("colliderOnObject", &StartColliderOn::colliderOnObject);
        s.Field("delayTime", &StartColliderOn::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// Collider of `colliderObject` off at once, on after `delayTime`.
class StartColliderOff_On : public host::Component {
public:
    host::ObjectRef colliderObject;
    float delayTime = 0;

    static void Describe(host::Schema<StartColliderOff_On>& s) {
        s.Field("colliderObject", &StartColliderOff_On::colliderObject);
        s.Field("delayTime", &StartColliderOff_On::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// Collider of `colliderObject` on at once, off after `delayTime`.
class StartColliderOn_Off : public host::Component {
public:
    host::ObjectRef colliderObject;
    float delayTime = 0;

    static void Describe(host::Schema<StartColliderOn_Off>& s) {
        s.Field("colliderObject", &StartColliderOn_Off::colliderObject);
        s.Field("delayTime", &StartColliderOn_Off::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` moves `moveObject` by (`moveX`, `moveY`) over `moveTime`.
class StartMove : public host::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    host::ObjectRef moveObject;
    float moveX = 0, moveY = 0, moveTime = 0, delayTime = 0;

    static void Describe(host::Schema<StartMove>& s) {
        s.Field("colliderOff", &StartMove::colliderOff);
        s.Field("move_SmoothStep", &StartMove::move_SmoothStep);
        s.Field("move_SpeedUp", &StartMove::move_SpeedUp);
        s.Field("moveObject", &StartMove::moveObject);
        s.Field("moveX", &StartMove::moveX);
        s.Field("moveY", &StartMove::moveY);
        s.Field("moveTime", &StartMove::moveTime);
        s.Field("delayTime", &StartMove::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// After `delayTime`: sound `sfxNumber`, `changeObject` active, this component's own object inactive.
class StartObjectChange : public host::Component {
public:
    host::ObjectRef changeObject;
    int sfxNumber = 0;
    float delayTime = 0;

    static void Describe(host::Schema<StartObjectChange>& s) {
        s.Field("changeObject", &StartObjectChange::changeObject);
        s.Field("sfxNumber", &StartObjectChange::sfxNumber).SoundEffect();
        s.Field("delayTime", &StartObjectChange::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` sound `sfxNumber` and one fade of `fadeObject` over
// `fadeTime`, chosen by `fadeOut` and `smoothStep` and logged.
class StartObjectFadeInOut : public host::Component {
public:
    bool fadeOut = false, colliderOff = false, smoothStep = false;
    host::ObjectRef fadeObject;
    float fadeTime = 0;
    int sfxNumber = 0;
    float delayTime = 0;

    static void Describe(host::Schema<StartObjectFadeInOut>& s) {
        using C = StartObjectFadeInOut;
        s.Field("fadeOut", &C::fadeOut);
        s.Field("colliderOff", &C::colliderOff);
        s.Field("smoothStep", &C::smoothStep);
        s.Field("fadeObject", &C::fadeObject);
        s.Field("fadeTime", &C::fadeTime);
        s.Field("sfxNumber", &C::sfxNumber).SoundEffect();
        s.Field("delayTime", &C::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// After `delayTime`: every `offObjects` entry inactive, then every `onObjects` entry active (an
// object in both lists ends active).
class StartObjectOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects, offObjects;
    float delayTime = 0;

    static void Describe(host::Schema<StartObjectOnOff>& s) {
        s.Field("onObjects", &StartObjectOnOff::onObjects);
        s.Field("offObjects", &StartObjectOnOff::offObjects);
        s.Field("delayTime", &StartObjectOnOff::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` turns `rotateObject` by the three angles over `rotateTime`.
class StartRotate : public host::Component {
public:
    bool colliderOff = false, rotate_SmoothStep = false;
    host::ObjectRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0, rotateTime = 0, delayTime = 0;

    static void Describe(host::Schema<StartRotate>& s) {
        s.Field("colliderOff", &StartRotate::colliderOff);
        s.Field("rotate_SmoothStep", &StartRotate::rotate_SmoothStep);
        s.Field("rotateObject", &StartRotate::rotateObject);
        s.Field("rotateX", &StartRotate::rotateX);
        s.Field("rotateY", &StartRotate::rotateY);
        s.Field("rotateZ", &StartRotate::rotateZ);
        s.Field("rotateTime", &StartRotate::rotateTime);
        s.Field("delayTime", &StartRotate::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// (Collider off at once,) after `delayTime` grows the scale of `schaleChangeObject` by (`changeX`,
// `changeY`) over `changeTime`; with `colliderOff` the collider is on again as the change starts.
class StartScaleChange : public host::Component {
public:
    bool colliderOff = false;
    host::ObjectRef schaleChangeObject;
    float changeX = 0, changeY = 0, changeTime = 0, delayTime = 0;

    static void Describe(host::Schema<StartScaleChange>& s) {
        s.Field("colliderOff", &StartScaleChange::colliderOff);
        s.Field("schaleChangeObject", &StartScaleChange::schaleChangeObject);
        s.Field("changeX", &StartScaleChange::changeX);
        s.Field("changeY", &StartScaleChange::changeY);
        s.Field("changeTime", &StartScaleChange::changeTime);
        s.Field("delayTime", &StartScaleChange::delayTime);
    }

    host::Sequence FirstFrame() override;
};

// OnClickSFX run on the first frame: after `delayTime` sound `sfxNumber` (0 included), the
// collider of `colliderOffObject` off until shortly before the clip ends.
class StartSFX : public host::Component {
public:
    bool colliderOff = false;
    host::ObjectRef colliderOffObject;
    int sfxNumber = 0;
    float delayTime = 0, colliderOffTimeControl = 0;

    static void Describe(host::Schema<StartSFX>& s) {
        s.Field("colliderOff", &StartSFX::colliderOff);
        s.Field("colliderOffObject", &StartSFX::colliderOffObject);
        s.Field("sfxNumber", &StartSFX::sfxNumber).SoundEffect();
        s.Field("delayTime", &StartSFX::delayTime);
        s.Field("colliderOffTimeControl", &StartSFX::colliderOffTimeControl);
    }

    host::Sequence FirstFrame() override;
};

// A shake of `shakeObject` at once; with `loop`, shake after shake without a gap, for ever.
class StartShake : public host::Component {
public:
    bool loop = false;
    host::ObjectRef shakeObject;
    float shakeX = 0, shakeY = 0, shakeCycle = 0, shakeTime = 0;

    static void Describe(host::Schema<StartShake>& s) {
        s.Field("loop", &StartShake::loop);
        s.Field("shakeObject", &StartShake::shakeObject);
        s.Field("shakeX", &StartShake::shakeX);
        s.Field("shakeY", &StartShake::shakeY);
        s.Field("shakeCycle", &StartShake::shakeCycle);
        s.Field("shakeTime", &StartShake::shakeTime);
    }

    host::Sequence FirstFrame() override;

private:
    host::Sequence ShakeForever();
};

// Each activation: collider of `colliderObject` off at once, on after `delayTime`.
class OnEnableColliderOff_On : public host::Component {
public:
    host::ObjectRef colliderObject;
    float delayTime = 0;

    static void Describe(host::Schema<OnEnableColliderOff_On>& s) {
        s.Field("colliderObject", &OnEnableColliderOff_On::colliderObject);
        s.Field("delayTime", &OnEnableColliderOff_On::delayTime);
    }

    host::Sequence Activated() override;
};

// Each activation, after `delayTime`: the first set flag of `fadeIn`, `fadeOut`,
// `fadeOut_SmoothStep` fades `fadeObject` over `fadeTime`; with none set, nothing.
class OnEnableObjectFadeInOut : public host::Component {
public:
    bool fadeIn = false, fadeOut = false, fadeOut_SmoothStep = false;
    host::ObjectRef fadeObject;
    float fadeTime = 0, delayTime = 0;

    static void Describe(host::Schema<OnEnableObjectFadeInOut>& s) {
        using C = OnEnableObjectFadeInOut;
        s.Field("fadeIn", &C::fadeIn);
        s.Field("fadeOut", &C::fadeOut);
        s.Field("fadeOut_SmoothStep", &C::fadeOut_SmoothStep);
        s.Field("fadeObject", &C::fadeObject);
        s.Field("fadeTime", &C::fadeTime);
        s.Field("delayTime", &C::delayTime);
    }

    host::Sequence Activated() override;
};

// Each activation, after `delayTime`: every `onObjects` entry active, then every `offObjects` entry
// inactive (an object in both lists ends inactive: the opposite of StartObjectOnOff).
class OnEnableObjectOnOff : public host::Component {
public:
    std::vector<host::ObjectRef> onObjects, offObjects;
    float delayTime = 0;

    static void Describe(host::Schema<OnEnableObjectOnOff>& s) {
        s.Field("onObjects", &OnEnableObjectOnOff::onObjects);
        s.Field("offObjects", &OnEnableObjectOnOff::offObjects);
        s.Field("delayTime", &OnEnableObjectOnOff::delayTime);
    }

    host::Sequence Activated() override;
};

}  // namespace game
