// Inventory (Part 3.1): the plain record of the ten inventory slots, owned by the game manager
// (GameManager::inventory), created on the game manager's first frame.
#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/Ref.h"

namespace game {

struct Inventory {
    static constexpr int kSlots = 10;

    // Entry k: the item name of slot k's item; null where slot k is empty.
    std::vector<host::OptString> haveItem;
    // Entry (l, k): the display name of slot k's item in language l; null where the slot is empty.
    // The game manager sizes it (length of textArr) x 10 on its first frame.
    std::vector<std::vector<host::OptString>> haveItemNames;
    // Slot of the selected item, or of the item selected last; 10 (no slot) until the first selection.
    int inventorySelectInt = kSlots;
    // Item name of the selected item; null: nothing selected.
    host::OptString inventorySelectString;
    // Entry k: the item image shown in slot k; empty where the slot is empty.
    std::vector<host::ObjectRef> itemImages;

    Inventory() : haveItem(kSlots), itemImages(kSlots) {}

    static void Describe(host::Schema<Inventory>& s) {
        s.Field("haveItem", &Inventory::haveItem);
        s.Field("haveItemNames", &Inventory::haveItemNames);
        s.Field("inventorySelectInt", &Inventory::inventorySelectInt);
        s.Field("inventorySelectString", &Inventory::inventorySelectString);
        s.Field("itemImages", &Inventory::itemImages);
    }
};

}  // namespace game
