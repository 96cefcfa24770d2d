// The flower bed. Each flower is open (local scale 0.8, z angle 0) or closed (scale `smallScale`,
// z angle 180, hanging upside down); a flower counts as closed when its scale x equals
// `smallScale` exactly. ChickenPoop grows the bed in, FlowerSelect switches one flower and checks
// the pattern, FlowerLoadScale sets every flower to an authored state (after a load).
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

namespace flowers {

constexpr float kOpenScale = 0.8f;

// The number of flowers that show what the answer asks for: answer[i] true asks for an open
// flower, and closed[i] tells whether flower i is closed. The bed is solved at exactly
// kSolvedMatches.
int Matches(const std::vector<bool>& answer, const std::vector<bool>& closed);
constexpr int kSolvedMatches = 10;

}  // namespace flowers

class ChickenPoop : public host::Component {
public:
    std::vector<host::ObjectRef> flowers1, flowers2;         // the two groups that grow in
    host::ObjectRef clearFlower;                             // when it is active the bed does not grow again
    float delayTime = 0;                                     // wait before growing, seconds
    float floweringTime = 0;                                 // how long each flower takes to open
    float floweringDelayTime1 = 0, floweringDelayTime2 = 0;  // gap between flowers of each group

    OSSIVANE_FIELDS(ChickenPoop, flowers1, flowers2, clearFlower, delayTime, floweringTime,
                    floweringDelayTime1, floweringDelayTime2);
    OSSIVANE_OPERATIONS(FlowerColliderOn, FlowerColliderOff);

    host::Sequence FirstFrame() override;
    host::Sequence Flowering();
    void FlowerColliderOn();
    void FlowerColliderOff();
};

class FlowerSelect : public host::Component {
public:
    host::OptString nowPosition;           // the view in which flowers react
    std::vector<bool> answer;              // per flower: true must be open, false must be closed
    std::vector<host::ObjectRef> flowers;  // every flower in answer order; clicks need flowers[0] active
    float smallScale = 0;                  // scale of a closed flower
    float changeScaleTime = 0;             // one switch, seconds
    host::ObjectRef clearOnFlower;
    host::ObjectRef clearOnSeed;

    OSSIVANE_FIELDS(FlowerSelect, nowPosition, answer, flowers, smallScale, changeScaleTime, clearOnFlower,
                    clearOnSeed);
    static void Describe(host::Schema<FlowerSelect>& s) { s.Refine(&FlowerSelect::flowers).MinLength(1); }

    host::Sequence FirstFrame() override;
    void Click() override;
    host::Sequence Big();
    host::Sequence Small();
    host::Sequence Clear();
};

class FlowerLoadScale : public host::Component {
public:
    static constexpr float kClosedScale = 0.5f;
    static constexpr float kTime = 0.5f;

    std::vector<bool> big;  // per flower: true = open
    std::vector<host::ObjectRef> flowers;
    float delayTime = 0;

    OSSIVANE_FIELDS(FlowerLoadScale, big, flowers, delayTime);

    host::Sequence FirstFrame() override;
    host::Sequence Change();
};

}  // namespace game
