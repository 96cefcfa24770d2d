// The inventory bar's components: the slot frames (selecting, deselecting and moving items) and
// the two page arrows that slide the bar between its pages.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

// On every slot frame, normal and highlighted. Reacts to clicks only.
class InventoryScript : public host::Component {
public:
    bool choise = false;                             // true on a highlighted frame
    int number = 0;                                  // slot number 0 ... 9
    std::vector<host::ObjectRef> inventorys;         // the ten normal frames
    std::vector<host::ObjectRef> inventorys_choise;  // the ten highlighted frames

    static void Describe(host::Schema<InventoryScript>& s) {
        s.Field("choise", &InventoryScript::choise);
        s.Field("number", &InventoryScript::number);
        s.Field("inventorys", &InventoryScript::inventorys).MinLength(10);
        s.Field("inventorys_choise", &InventoryScript::inventorys_choise).MinLength(10);
    }

    void Click() override;

private:
    void ClickNormalFrame();
    void ClickHighlightedFrame();
    void Select(int slot);
    void ShowNormal(int slot);
    void ShowHighlighted(int slot);
};

// On each page arrow: slides the bar by moveX, then hands over to the other arrow.
class InventoryMove : public host::Component {
public:
    host::ObjectRef arrow;      // the other page arrow
    host::ObjectRef inventory;  // the bar
    float moveX = 0;            // world units along the bar's x; negative towards the second page
    float moveTime = 0;         // seconds

    static void Describe(host::Schema<InventoryMove>& s) {
        s.Field("arrow", &InventoryMove::arrow);
        s.Field("inventory", &InventoryMove::inventory);
        s.Field("moveX", &InventoryMove::moveX);
        s.Field("moveTime", &InventoryMove::moveTime);
    }

    void Click() override;
    host::Sequence Slide();
};

}  // namespace game
