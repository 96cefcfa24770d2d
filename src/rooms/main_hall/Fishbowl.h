// The fishbowl: two scripted swims and the bubbles. Fish1 and Fish2 each swim a fixed path of legs
// once, from their object's first activation, then switch their "after" object on and their own
// object off (in the last step, so a swim whose object is saved replays from its start on a load:
// the goldfish starts from `beforeFish`, the silverfish from its authored place). A leg to (X, Y)
// in T moves the fish by (X, Y) less its position at the start of the leg, so it ends on (X, Y).
// FishbowlBubble lets 3 to 5 bubbles rise from the pointer when the bowl is clicked in its view
// without one of its two items selected.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class Fish1 : public host::Component {
public:
    host::ObjectRef beforeFish;  // its local position is the swim's start
    host::ObjectRef afterFish;
    float targetX1 = 0, targetY1 = 0, moveTime1 = 0, delayTime1 = 0;
    float targetX2 = 0, targetY2 = 0, rotateZ2 = 0, moveTime2 = 0;
    float targetX3 = 0, targetY3 = 0, rotateZ3 = 0, moveTime3 = 0;
    float targetX4 = 0, targetY4 = 0, rotateZ4 = 0, moveTime4 = 0, delayTiem4 = 0;
    float targetX5 = 0, targetY5 = 0, moveTime5 = 0;

    OSSIVANE_FIELDS(Fish1, beforeFish, afterFish, targetX1, targetY1, moveTime1, delayTime1, targetX2,
                    targetY2, rotateZ2, moveTime2, targetX3, targetY3, rotateZ3, moveTime3, targetX4,
                    targetY4, rotateZ4, moveTime4, delayTiem4, targetX5, targetY5, moveTime5);

    host::Sequence FirstFrame() override;

private:
    host::Sequence Move();
};

class Fish2 : public host::Component {
public:
    static constexpr float kLastTurn = -40.0f;      // degrees, in the last leg
    static constexpr float kTurnEndsEarly = 0.75f;  // seconds before the last leg's move ends

    host::ObjectRef afterFish;
    float delayTime = 0;  // before the first leg
    float targetX0 = 0, targetY0 = 0, moveTime0 = 0, delayTime0 = 0;
    float targetX1 = 0, targetY1 = 0, moveTime1 = 0;
    float targetX2 = 0, targetY2 = 0, moveTime2 = 0;

    OSSIVANE_FIELDS(Fish2, afterFish, delayTime, targetX0, targetY0, moveTime0, delayTime0, targetX1,
                    targetY1, moveTime1, targetX2, targetY2, moveTime2);

    host::Sequence FirstFrame() override;

private:
    host::Sequence Move();
};

class FishbowlBubble : public host::Component {
public:
    static constexpr int kFewestBubbles = 3, kMostBubbles = 5;

    host::OptString nowPosition;
    std::vector<std::string> itemString;  // two items; with either selected the bowl does not bubble
    host::ObjectRef bubble;               // template of one bubble
    host::ObjectRef parentObject;         // new bubbles are placed under it
    float randomPos = 0;                  // largest random offset, each axis
    float randomScale = 0;                // largest random change of the start scale
    float startScale = 0, endScale = 0;
    float moveY = 0;              // rise of a bubble, relative
    float bubbleTime = 0;         // lifetime of a bubble, seconds
    host::SoundNumber sfxNumber;  // played whatever its value

    OSSIVANE_FIELDS(FishbowlBubble, nowPosition, itemString, bubble, parentObject, randomPos, randomScale,
                    startScale, endScale, moveY, bubbleTime, sfxNumber);
    static void Describe(host::Schema<FishbowlBubble>& s);

    host::Sequence FirstFrame() override;
    void Click() override;

    // The bubbles of one click: before each bubble a draw (a whole number from 3 to 5); `start`
    // runs while the number of bubbles started is below the number just drawn. Returns how many
    // started: 3 with probability 1/3, 4 with 4/9, 5 with 2/9.
    template <class Draw, class Start>
    static int MakeBubbles(Draw draw, Start start) {
        int started = 0;
        while (started < draw()) {
            start();
            ++started;
        }
        return started;
    }

private:
    host::Sequence Bubble();
};

}  // namespace game
