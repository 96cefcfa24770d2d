// The main hall's scroll arrows pan the camera sideways between two authored limits: no fade, no
// walls, no wrap. Two interchangeable pairs exist and the scene picks one:
//   ScreenArrowScroll_Left / _Right: a continuous pan while the pointer or the arrow key is held;
//   ScreenArrowScroll_Left_ver2 / _Right_ver2: one smooth step per click or key press; each hides
//   itself at its end of the panorama and brings the other one back.
#pragma once

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Host.h"
#include "host/Object.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// The continuous pan. The two arrows differ only in their key (and the sign of `moveSpeed`).
class ScrollArrow : public host::Component {
public:
    host::ObjectRef moveObject;         // travels with the camera; its local x is the pan's reference
    float moveSpeed = 0;                // world units per second, signed: negative pans left
    float maxX = 0, minX = 0;           // limits of the camera's local x
    bool isMouseDown = false;           // the pointer holds this arrow
    bool isKeydown = false;             // the arrow key holds this arrow and drives the pan
    host::SequenceHandle moveSequence;  // the running pan, so that a release can stop it

    host::Sequence Activated() override;
    void PointerDown() override;
    void PointerUp() override;
    void EveryFrame() override;

protected:
    explicit ScrollArrow(host::Key key) : key_(key) {}

private:
    bool Gate();
    void StartPan();
    host::Sequence MoveObject();
    host::Key key_;
};

class ScreenArrowScroll_Left : public ScrollArrow {
public:
    ScreenArrowScroll_Left() : ScrollArrow(host::Key::Left) {}
    OSSIVANE_FIELDS(ScreenArrowScroll_Left, moveObject, moveSpeed, maxX, minX);
};

class ScreenArrowScroll_Right : public ScrollArrow {
public:
    ScreenArrowScroll_Right() : ScrollArrow(host::Key::Right) {}
    OSSIVANE_FIELDS(ScreenArrowScroll_Right, moveObject, moveSpeed, maxX, minX);
};

// One step per click or key press. `limit` is minX for the left arrow and maxX for the right.
class StepArrow : public host::Component {
public:
    float moveX = 0;                 // signed step in world units
    float moveTime = 0;              // seconds per step
    host::ObjectRef mainHallshadow;  // moved along with the camera
    host::ObjectRef mainHallFade;    // active while a step runs; locks both step arrows
    host::ObjectRef anotherArrow;    // the opposite step arrow

    void Click() override;
    void EveryFrame() override;

    // Moves obj's local position by (x, y) over lerpTime seconds, eased by the cubic smoothstep
    // (not the game manager's sine-eased move of the same name).
    host::Sequence Move_SmoothStep(host::ObjectRef obj, float x, float y, float lerpTime);

protected:
    // direction: -1 for the left arrow (stops at minX), +1 for the right arrow (stops at maxX).
    explicit StepArrow(int direction) : direction_(direction) {}
    virtual float Limit() const = 0;

private:
    bool Gate();
    bool BeforeEnd(float cameraX) const;
    void TryStep();
    host::Sequence Move();
    int direction_;
};

class ScreenArrowScroll_Left_ver2 : public StepArrow {
public:
    float minX = 0;
    ScreenArrowScroll_Left_ver2() : StepArrow(-1) {}
    OSSIVANE_FIELDS(ScreenArrowScroll_Left_ver2, minX, moveX, moveTime, mainHallshadow, mainHallFade,
                    anotherArrow);

protected:
    float Limit() const override { return minX; }
};

class ScreenArrowScroll_Right_ver2 : public StepArrow {
public:
    float maxX = 0;
    ScreenArrowScroll_Right_ver2() : StepArrow(1) {}
    OSSIVANE_FIELDS(ScreenArrowScroll_Right_ver2, maxX, moveX, moveTime, mainHallshadow, mainHallFade,
                    anotherArrow);

protected:
    float Limit() const override { return maxX; }
};

}  // namespace game
