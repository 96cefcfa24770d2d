// Inventory: the plain record of the ten inventory slots, owned by the game manager
// (GameManager::inventory), created on the game manager's first frame.
//
// Slot layout in the bar's local frame: slots 0-4 form the first page at x 0, slots 5-9 the second
// page at x 930; within a page the slots run from y 1260 down in steps of 730.
#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/Math.h"
#include "host/Ref.h"

namespace game {

struct Inventory {
    static constexpr int kSlots = 10;
    static constexpr int kSlotsPerPage = 5;
    static constexpr float kSecondPageX = 930;
    static constexpr float kTopSlotY = 1260;
    static constexpr float kSlotStepY = 730;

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

    OSSIVANE_FIELDS(Inventory, haveItem, haveItemNames, inventorySelectInt, inventorySelectString,
                    itemImages);

    // ---- slot layout ----
    // Local x and y of slot `slot` in the bar's frame (an image keeps its own z there).
    static host::Vec2 SlotPosition(int slot);
    // The slot an image at local (x, y) of the bar stands for: the inverse of SlotPosition, as the
    // game file is read back (x exactly 930 is the second page; y truncated toward zero).
    static int SlotOfPosition(float x, float y);
    // Moves `image` onto slot `slot`, keeping its local z.
    static void PlaceAtSlot(const host::ObjectRef& image, int slot);

    // ---- queries ----
    static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }
    bool Holds(int slot) const;  // slot holds an item
    bool HasSelection() const { return inventorySelectString.has_value(); }
    // The lowest empty slot; kSlots when all ten hold items.
    int LowestEmptySlot() const;
    // True when slots 5 to 9 are all empty.
    bool SecondPageEmpty() const;
    // Display name of slot `slot` in `language`; null where there is none (also out of range).
    host::OptString DisplayName(int language, int slot) const;

    // ---- changes (each is a no-op with a log line for a slot outside 0-9) ----
    // Puts an item into `slot`: item name = names[0], display name in language l = names[l] for
    // every language the grid has; shows `image` at the slot and records it.
    void Put(int slot, const std::vector<std::string>& names, const host::ObjectRef& image);
    // Moves the item of `from` into `to` (names, display names and image, placed at `to`);
    // `from` is left empty.
    void MoveItem(int from, int to);
    // Empties `slot`: names cleared, its image deactivated and forgotten.
    void Empty(int slot);
    // Sets display name (language, slot); rows shorter than ten slots are widened.
    void SetDisplayName(std::size_t language, int slot, host::OptString name);
};

}  // namespace game
