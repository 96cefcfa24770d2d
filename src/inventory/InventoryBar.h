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

    OSSIVANE_FIELDS(InventoryScript, choise, number, inventorys, inventorys_choise);
    static void Describe(host::Schema<InventoryScript>& s) {
        s.Refine(&InventoryScript::inventorys).MinLength(10);
        s.Refine(&InventoryScript::inventorys_choise).MinLength(10);
        s.SameLength(&InventoryScript::inventorys, &InventoryScript::inventorys_choise);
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

    OSSIVANE_FIELDS(InventoryMove, arrow, inventory, moveX, moveTime);

    void Click() override;
    host::Sequence Slide();
};

}  // namespace game
