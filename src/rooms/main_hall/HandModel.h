// The model hand. Each finger cycles through its four poses, one pose per click in the view, while
// the puzzle is unsolved (entry 0 of `middleFinger` active). After each click, while `frameHand` is
// active, five active poses of `answerFinders` solve it: the white flash, and the middle finger
// changes (entry 0 off, entry 1 on). The open hand (`textFingers` all active) is only logged.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class HandModel : public host::Component {
public:
    static constexpr int kClickSound = 11;
    static constexpr int kAnswerCount = 5;  // compared with the count, whatever the list's length
    static constexpr const char* kOpenHandLog = "업적이었던 것";

    host::OptString nowPosition;
    host::ObjectRef frameHand;
    std::vector<host::ObjectRef> fingers;  // this finger's four poses, one active
    std::vector<host::ObjectRef> answerFinders;
    std::vector<host::ObjectRef> middleFinger;  // before (0) and after (1) the solve
    std::vector<host::ObjectRef> textFingers;

    OSSIVANE_FIELDS(HandModel, nowPosition, frameHand, fingers, answerFinders, middleFinger, textFingers);
    static void Describe(host::Schema<HandModel>& s) {
        s.Refine(&HandModel::fingers).MinLength(4);
        s.Refine(&HandModel::middleFinger).MinLength(2);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

    // The pose after `active` (the first active pose, or -1 for none) in the cycle 0 1 2 3 0;
    // -1 stays -1.
    static int NextPose(int active, int poses);

private:
    void ChangeFinder();
    void UnlockAchievement();
    void ClearCheck();
    void Clear();
};

}  // namespace game
