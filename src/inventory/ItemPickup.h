// Picking items up: GetItem and GetItemExtension put the clicked item into the lowest empty
// inventory slot (optionally only while a given item is selected, optionally in exchange for it);
// ItemMove slides an item within the scene before it can be taken.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// What GetItem and GetItemExtension share: the authored fields and the pick-up itself.
class ItemPickup : public host::Component {
public:
    bool useItem = false;               // the pick-up uses up the selected item (an exchange)
    host::OptString needItemString;     // item that must be selected; empty or null: no condition
    std::vector<std::string> itemName;  // display name per language; entry 0 is the item name
    host::ObjectRef itemImage;          // the item's image in the inventory bar
    std::vector<host::ObjectRef> onObjects;
    std::vector<host::ObjectRef> offObjects;
    host::TextOrNone falseTextNumber;  // display text of a wrong attempt
    float falseStringTime = 0;
    host::SoundOrNone falseSFXNumber;  // sound effect of a wrong attempt
    std::vector<host::ObjectRef> falseOnObjects;
    std::vector<host::ObjectRef> falseOffObjects;
    std::vector<host::ObjectRef> bubbles;  // empty, or thought bubble frame and picture
    host::ObjectRef selfBubble;            // picture for the player's own bubble, or none

    OSSIVANE_FIELDS(ItemPickup, useItem, needItemString, itemName, itemImage, onObjects, offObjects,
                    falseTextNumber, falseStringTime, falseSFXNumber, falseOnObjects, falseOffObjects,
                    bubbles, selfBubble);
    // Also for the classes made from this one.
    template <class T>
    static void Describe(host::Schema<T>& s) {
        s.Refine(&ItemPickup::itemName).MinLength(1);
    }

    host::Sequence FirstFrame() override;

protected:
    struct PickUpStyle {
        bool deactivateSelf = true;
        bool playSound = true;
        int soundNumber = 0;
        bool printName = true;
    };
    // The whole click: the pick-up when the condition holds, else the wrong feedback.
    void ClickWith(const PickUpStyle& style);

private:
    bool ConditionHolds() const;
    void PickUp(const PickUpStyle& style);
    void WrongFeedback();
};

class GetItem : public ItemPickup {
public:
    OSSIVANE_FIELDS_FROM(GetItem, ItemPickup);
    void Click() override;
};

class GetItemExtension : public ItemPickup {
public:
    bool noPlaySFX = false;          // no pick-up sound
    bool noActiveOff = false;        // the item's object stays active after the pick-up
    bool noPrintItemString = false;  // the item's name is not shown
    host::SoundNumber SFXNumber;     // the pick-up sound

    OSSIVANE_FIELDS_FROM(GetItemExtension, ItemPickup, noPlaySFX, noActiveOff, noPrintItemString, SFXNumber);
    void Click() override;
};

// On a clickable object: slides `item` to a local target; neither can be clicked meanwhile.
class ItemMove : public host::Component {
public:
    host::ObjectRef item;
    float itemTargetX = 0;
    float itemTargetY = 0;
    float moveTime = 0;  // seconds

    OSSIVANE_FIELDS(ItemMove, item, itemTargetX, itemTargetY, moveTime);

    void Click() override;

private:
    host::Sequence MoveItem();
};

}  // namespace game
