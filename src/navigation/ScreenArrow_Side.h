// The side arrows turn between the four walls of a room (x = 0, 3840, 7680, 11520), wrapping
// from wall 0 to wall 3 and back. A press lets the view drift 100 units toward the arrow's side;
// a release over the arrow (a click) covers the screen, jumps to the next wall `smoothMove` short
// of it and glides the rest; a release elsewhere glides back. Left / Right Arrow do the same
// while the arrow is shown and no fade runs.
//
// The top arrow is built like the bottom arrow, with Escape / Up Arrow; its tables hold no row
// for any view the game sets, so it only covers and uncovers the screen.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Host.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// What the two side arrows share; they differ in their direction, key and partner field.
class SideArrow : public host::Component {
public:
    // Window around a wall, in world units: the camera stands at wall i while its x is within
    // `smoothMove` of 3840 · i. Also the length of the glide that ends a turn. Must lie in
    // [100, 1920) so that the press drift stays inside the window and no x is in two windows.
    float smoothMove = 0;
    bool upAsTrue = false;  // set by a click, read by the release that follows it

    static constexpr float kDrift = 100.0f;  // how far a press lets the view drift
    static constexpr float kGlideTime = 1.0f;
    static constexpr float kTurnFade = 0.15f;

    host::Sequence FirstFrame() override;
    void PointerDown() override;
    void Click() override;
    void PointerUp() override;
    void EveryFrame() override;

protected:
    // direction: -1 for the left arrow, +1 for the right arrow.
    explicit SideArrow(int direction) : direction_(direction) {}
    virtual host::ObjectRef OtherArrow() const = 0;

    // Glides (sine ease-out over one second) from the camera's local position to the wall whose
    // window holds its x, plus `offset`. A camera in no window stays where it is.
    host::Sequence Glide(float offset);
    host::Sequence smoothMouseDown();
    host::Sequence smoothMouseUp();
    host::Sequence smoothMouseUpAs();
    // The turn behind the fade; `withDrift` also starts the press drift first (key presses).
    host::Sequence CameraMoveTurn(bool withDrift);
    // The turn itself: the camera jumps to the neighbouring wall, `smoothMove` short of it.
    void CameraSort();

private:
    void RestartOtherArrow();
    int direction_;
};

class ScreenArrow_Left : public SideArrow {
public:
    host::ObjectRef RightArrow;
    ScreenArrow_Left() : SideArrow(-1) {}
    OSSIVANE_FIELDS(ScreenArrow_Left, smoothMove, RightArrow);

protected:
    host::ObjectRef OtherArrow() const override { return RightArrow; }
};

class ScreenArrow_Right : public SideArrow {
public:
    host::ObjectRef leftArrow;
    ScreenArrow_Right() : SideArrow(1) {}
    OSSIVANE_FIELDS(ScreenArrow_Right, smoothMove, leftArrow);

protected:
    host::ObjectRef OtherArrow() const override { return leftArrow; }
};

class ScreenArrow_Top : public host::Component {
public:
    std::vector<std::string> longFadePlace;

    OSSIVANE_FIELDS(ScreenArrow_Top, longFadePlace);
    void Click() override;
    void EveryFrame() override;

private:
    bool Ready();
    void Work();
    host::Sequence TopFade(float fadeTime);
};

}  // namespace game
