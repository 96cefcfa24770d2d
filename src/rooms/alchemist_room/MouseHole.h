// The mouse hole trade. A small hand reaches out of the hole; it takes an item, goes back into the
// hole when clicked again, and comes out holding each taken item's reward when the hole is
// clicked. What the hand holds is scene state: MouseHoleHand.items[i] active means it holds item
// i, MouseHole.items[i] names the same objects, MouseHole.rewards[i] is what item i becomes.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

namespace mousehole {
// From the hand's place out of the hole to its place inside it, local units.
constexpr host::Vec2 kIntoHole{234.2f, 258.8f};
}  // namespace mousehole

class MouseHole : public host::Component {
public:
    host::OptString nowPosition;
    std::vector<host::ObjectRef> items;    // what the hand can hold
    std::vector<host::ObjectRef> rewards;  // what each becomes, same order
    host::ObjectRef hand;
    host::TextNumber handActiveOffTextNumber;  // shown when the hand is absent
    float handActiveOffTextTime = 0;           // seconds

    OSSIVANE_FIELDS(MouseHole, nowPosition, items, rewards, hand, handActiveOffTextNumber,
                    handActiveOffTextTime);

    host::Sequence FirstFrame() override;
    void Click() override;
    host::Sequence MoveHand();
};

class MouseHoleHand : public host::Component {
public:
    host::OptString nowPosition;
    host::ObjectRef mouseHole;
    std::vector<std::string> itemStrings;  // the inventory items the hand takes
    std::vector<host::ObjectRef> items;    // what the hand shows holding each of them, same order

    OSSIVANE_FIELDS(MouseHoleHand, nowPosition, mouseHole, itemStrings, items);

    host::Sequence FirstFrame() override;
    void Click() override;
    host::Sequence HandColliderDelay();
    host::Sequence colliderOnDelay();
};

}  // namespace game
