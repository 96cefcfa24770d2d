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
    int falseTextNumber = 0;  // display text of a wrong attempt; 0: none
    float falseStringTime = 0;
    int falseSFXNumber = 0;  // sound effect of a wrong attempt; 0: none
    std::vector<host::ObjectRef> falseOnObjects;
    std::vector<host::ObjectRef> falseOffObjects;
    std::vector<host::ObjectRef> bubbles;  // empty, or thought bubble frame and picture
    host::ObjectRef selfBubble;            // picture for the player's own bubble, or none

    template <class T>
    static void DescribeShared(host::Schema<T>& s) {
        s.template Field<bool>("useItem", &T::useItem);
        s.template Field<host::OptString>("needItemString", &T::needItemString);
        s.template Field<std::vector<std::string>>("itemName", &T::itemName).MinLength(1);
        s.template Field<host::ObjectRef>("itemImage", &T::itemImage);
        s.template Field<std::vector<host::ObjectRef>>("onObjects", &T::onObjects);
        s.template Field<std::vector<host::ObjectRef>>("offObjects", &T::offObjects);
        s.template Field<int>("falseTextNumber", &T::falseTextNumber).DisplayText();
        s.template Field<float>("falseStringTime", &T::falseStringTime);
        s.template Field<int>("falseSFXNumber", &T::falseSFXNumber).SoundEffect();
        s.template Field<std::vector<host::ObjectRef>>("falseOnObjects", &T::falseOnObjects);
        s.template Field<std::vector<host::ObjectRef>>("falseOffObjects", &T::falseOffObjects);
        s.template Field<std::vector<host::ObjectRef>>("bubbles", &T::bubbles);
        s.template Field<host::ObjectRef>("selfBubble", &T::selfBubble);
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
    static void Describe(host::Schema<GetItem>& s) { DescribeShared(s); }
    void Click() override;
};

class GetItemExtension : public ItemPickup {
public:
    bool noPlaySFX = false;          // no pick-up sound
    bool noActiveOff = false;        // the item's object stays active after the pick-up
    bool noPrintItemString = false;  // the item's name is not shown
    int SFXNumber = 0;               // the pick-up sound

    static void Describe(host::Schema<GetItemExtension>& s) {
        DescribeShared(s);
        s.Field("noPlaySFX", &GetItemExtension::noPlaySFX);
        s.Field("noActiveOff", &GetItemExtension::noActiveOff);
        s.Field("noPrintItemString", &GetItemExtension::noPrintItemString);
        s.Field("SFXNumber", &GetItemExtension::SFXNumber).SoundEffect();
    }
    void Click() override;
};

// On a clickable object: slides `item` to a local target; neither can be clicked meanwhile.
class ItemMove : public host::Component {
public:
    host::ObjectRef item;
    float itemTargetX = 0;
    float itemTargetY = 0;
    float moveTime = 0;  // seconds

    static void Describe(host::Schema<ItemMove>& s) {
        s.Field("item", &ItemMove::item);
        s.Field("itemTargetX", &ItemMove::itemTargetX);
        s.Field("itemTargetY", &ItemMove::itemTargetY);
        s.Field("moveTime", &ItemMove::moveTime);
    }

    void Click() override;

private:
    host::Sequence MoveItem();
};

}  // namespace game
