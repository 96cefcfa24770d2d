// Combination dial locks. A dial is a vertical strip of digits seen through a window; its state is
// only the strip's local y: digit d shows at defaultY_up + d x moveY, and defaultY_down =
// defaultY_up + 10 x moveY shows 0 again (the strip carries a 0 at both ends). Every arrow button
// names all the lock's dials, so any arrow can run the check after its roll.
//
//   MatchPasswordArrow       an arrow of a lock that opens itself (fade, camera, view, objects)
//   MatchPasswordArrow_Zoom  an arrow of a lock whose opening is activating its `clear` object
//   MatchPasswordClear_Zoom  an opening run on its first frame (the first activation of its object)
#pragma once

#include <cstddef>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

namespace dial {

// The digit a strip at `stripY` shows, read in single precision: q = (stripY - defaultY_up) / moveY,
// 10 reads as 0, and the digit is q truncated toward zero (a strip between two digits reads as
// the lower one).
int ReadDigit(float stripY, float defaultY_up, float moveY);

}  // namespace dial

class MatchPasswordArrow : public host::Component {
public:
    // The fixed dial geometry of these locks.
    static constexpr float moveY = 539.6f;           // height of one digit step
    static constexpr float moveTime = 0.3f;          // seconds of one roll
    static constexpr float defaultY_up = -2743.0f;   // strip y of the lower 0
    static constexpr float defaultY_down = 2653.0f;  // strip y of the upper 0

    bool up = false;           // true rolls the strip up (digit + 1), false down
    int order = 0;             // index in dialNumbers of the dial this arrow rolls
    host::ObjectRef setArrow;  // the dial's other arrow, off together with this one during a roll
    std::vector<host::ObjectRef> dialNumbers;
    std::vector<int> answer;
    std::vector<host::ObjectRef> ifClearOn;  // compared only while all are active
    host::OptString clearChangePosition;     // view after opening; empty or null: a room overview
    int clearArrow_1Bottom_2Middle_3Top = 0;
    float clearCameraPosX = 0, clearCameraPosY = 0;
    host::ObjectRef clearBackground;  // may be unset
    float clearBackgroundPosX = 0, clearBackgroundPosY = 0;
    float clearBackgroundScaleX = 0, clearBackgroundScaleY = 0;
    std::vector<host::ObjectRef> clearOnObjects, clearOffObjects;
    std::vector<host::ObjectRef> buttons;  // every arrow of the lock

    OSSIVANE_FIELDS(MatchPasswordArrow, up, order, setArrow, dialNumbers, answer, ifClearOn,
                    clearChangePosition, clearArrow_1Bottom_2Middle_3Top, clearCameraPosX, clearCameraPosY,
                    clearBackground, clearBackgroundPosX, clearBackgroundPosY, clearBackgroundScaleX,
                    clearBackgroundScaleY, clearOnObjects, clearOffObjects, buttons);
    static void Describe(host::Schema<MatchPasswordArrow>& s) {
        s.SameLength(&MatchPasswordArrow::dialNumbers, &MatchPasswordArrow::answer);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence DialMove();
    void ClearCheck();
    host::Sequence Clear();
};

class MatchPasswordArrow_Zoom : public host::Component {
public:
    host::ObjectRef clear;  // the solved marker; inactive while unsolved
    bool up = false;
    int order = 0;
    host::ObjectRef setArrow;
    std::vector<host::ObjectRef> dialNumbers;
    std::vector<host::ObjectRef> ifClearOn;
    std::vector<int> answer;
    // Dial geometry, authored per lock.
    float moveY = 539.6f;
    float moveTime = 0.3f;
    float defaultY_up = -2743.0f;
    float defaultY_down = 2653.0f;

    OSSIVANE_FIELDS(MatchPasswordArrow_Zoom, clear, up, order, setArrow, dialNumbers, ifClearOn, answer,
                    moveY, moveTime, defaultY_up, defaultY_down);
    static void Describe(host::Schema<MatchPasswordArrow_Zoom>& s) {
        s.SameLength(&MatchPasswordArrow_Zoom::dialNumbers, &MatchPasswordArrow_Zoom::answer);
    }

    void Click() override;

private:
    host::Sequence DialMove();
    void ClearCheck();
    void Clear();
};

class MatchPasswordClear_Zoom : public host::Component {
public:
    host::OptString clearChangePosition;   // empty or null: a room overview
    int clearArrow_1Up_2Middle_3Down = 0;  // 1 bottom arrow, 2 side arrows, 3 top arrow, else none
    host::ObjectRef clearZoomBackGround;
    float clearBackGroundX = 0, clearBackGroundY = 0;
    float clearBackGroundScaleX = 0, clearBackGroundScaleY = 0;
    std::vector<host::ObjectRef> clearOnObjects, clearOffObjects;
    std::vector<host::ObjectRef> clearCollierOnObjects, clearCollierOffObjects;

    OSSIVANE_FIELDS(MatchPasswordClear_Zoom, clearChangePosition, clearArrow_1Up_2Middle_3Down,
                    clearZoomBackGround, clearBackGroundX, clearBackGroundY, clearBackGroundScaleX,
                    clearBackGroundScaleY, clearOnObjects, clearOffObjects, clearCollierOnObjects,
                    clearCollierOffObjects);
    static void Describe(host::Schema<MatchPasswordClear_Zoom>& s) { s.Tag("sets-arrow-mode"); }

    host::Sequence FirstFrame() override;

private:
    host::Sequence Clear();
};

}  // namespace game
