// Components that open views and set up the camera:
//   CameraZoom    opens a zoom view: moves and scales a room background, switches objects;
//   CameraMove    opens a close-up screen (or any place) by a camera step of whole screens;
//   CameraSort    puts the camera and a set of objects at one position after a delay;
//   StartScreenArrowControl sets the arrow mode once, a moment after the scene starts;
//   MainCamera    sits on the camera: logs what each press hits and can show a click ripple.
// The first three react only in their own view: their `nowPosition` must equal the game
// manager's. An empty authored name means a room overview (null), and two nulls are equal.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class CameraZoom : public host::Component {
public:
    bool colliderOff = true;  // switch this object's own collider off when zooming
    host::OptString nowPosition;
    host::OptString changePosition;
    host::ObjectRef backGround;
    float moveX = 0, moveY = 0;  // the background's new local x and y
    float zoomX = 0, zoomY = 0;  // the background's new local scale in x and y
    int arrowNuber_Bottom1_Middle2_Top3_None4 = 0;
    std::vector<host::ObjectRef> onObjects, offObjects;
    std::vector<host::ObjectRef> transparencyOnObjects, transparencyOffObjects;
    std::vector<host::ObjectRef> colliderOnObjects, colliderOffObjects;

    static constexpr float kFadeTime = 0.15f;

    OSSIVANE_FIELDS(CameraZoom, colliderOff, nowPosition, changePosition, backGround, moveX, moveY, zoomX,
                    zoomY, arrowNuber_Bottom1_Middle2_Top3_None4, onObjects, offObjects,
                    transparencyOnObjects, transparencyOffObjects, colliderOnObjects, colliderOffObjects);
    OSSIVANE_OPERATIONS(Zoom);
    host::Sequence FirstFrame() override;
    void Click() override;
    // The zoom itself, without fade.
    void Zoom();

private:
    host::Sequence ZoomC();
};

class CameraMove : public host::Component {
public:
    bool fade = true;  // behind a fade (and then set the arrow mode), or at once
    float fadeTime = 0;
    bool bgmChange = false;
    host::OptString nowPosition;
    host::OptString changePosition;
    host::MusicNumber bgmNumber;
    int moveX = 0, moveY = 0;                  // the camera step, in screens
    int Arrow_Bottom1_Middle2_Top3_None4 = 0;  // applied only on the faded path

    OSSIVANE_FIELDS(CameraMove, fade, fadeTime, bgmChange, nowPosition, changePosition, bgmNumber, moveX,
                    moveY, Arrow_Bottom1_Middle2_Top3_None4);
    OSSIVANE_OPERATIONS(Move, ScreenArrow);
    host::Sequence FirstFrame() override;
    void Click() override;
    void Move();
    void ScreenArrow();

private:
    host::Sequence FadeMove();
};

class CameraSort : public host::Component {
public:
    host::OptString nowPosition;
    std::vector<host::ObjectRef> sortObjects;
    float changePosX = 0, changePosY = 0;  // the common target local x and y
    float delayTime = 0.15f;
    host::ObjectRef mainCamera;  // cached on the first frame

    OSSIVANE_FIELDS(CameraSort, nowPosition, sortObjects, changePosX, changePosY, delayTime);
    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence Sort();
};

class StartScreenArrowControl : public host::Component {
public:
    // The first one set wins, in this order: bottom, top, middle, none.
    bool bottom = false, top = false, middle = false, none = false;
    float delayTime = 0;

    OSSIVANE_FIELDS(StartScreenArrowControl, bottom, top, middle, none, delayTime);
    static void Describe(host::Schema<StartScreenArrowControl>& s);
    host::Sequence FirstFrame() override;

private:
    host::Sequence ArrowControl();
};

class MainCamera : public host::Component {
public:
    bool onClickEffect = false;
    host::ObjectRef clickEffect;  // the ripple's template

    OSSIVANE_FIELDS(MainCamera, onClickEffect, clickEffect);
    void EveryFrame() override;

private:
    host::Sequence clickEffectC(host::Vec3 pos);
};

}  // namespace game
