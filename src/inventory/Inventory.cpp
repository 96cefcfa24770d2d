/*
 * Keeps the slots as parallel containers (item name, display names by language, image handle) and
 * computes where a slot's image sits in the bar. Whether a slot is taken is decided by the item
 * name alone, so Put, MoveItem and Empty update all three containers together. Each checks its
 * slot numbers first, then widens the containers before indexing them, while the queries read a
 * missing entry as empty.
 */
#include "inventory/Inventory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/Host.h"
#include "host/Object.h"

namespace game {

namespace {

std::size_t Index(int slot) {
    return static_cast<std::size_t>(slot);
}

bool CheckSlot(int slot, const char* operation) {
    if (Inventory::IsSlot(slot)) return true;
    host::Log(std::string("Inventory.") + operation + ": no slot " + std::to_string(slot));
    return false;
}

}  // namespace

host::Vec2 Inventory::SlotPosition(int slot) {
    // The second modulo keeps the row in 0-4 for negative slots too: -1 gives row 4. Slot 7 gives
    // row 2, so y is 1260 - 2 * 730 = -200 at x 930.
    const int row = ((slot % kSlotsPerPage) + kSlotsPerPage) % kSlotsPerPage;
    const float x = slot >= kSlotsPerPage ? kSecondPageX : 0.0f;
    return {x, kTopSlotY - kSlotStepY * static_cast<float>(row)};
}

int Inventory::SlotOfPosition(float x, float y) {
    const int row = static_cast<int>(std::trunc((kTopSlotY - y) / kSlotStepY));
    // The exact float comparison holds for positions written by SlotPosition, which uses the same
    // constant. For (930, -200) the row is 1460 / 730 = 2, so the slot is 7.
    return row + (x == kSecondPageX ? kSlotsPerPage : 0);
}

void Inventory::PlaceAtSlot(const host::ObjectRef& image, int slot) {
    host::Object* object = image.get();
    if (!object) return;
    const host::Vec2 p = SlotPosition(slot);
    object->SetLocalPosition({p.x, p.y, object->LocalPosition().z});
}

bool Inventory::Holds(int slot) const {
    return IsSlot(slot) && Index(slot) < haveItem.size() && haveItem[Index(slot)].has_value();
}

int Inventory::LowestEmptySlot() const {
    for (int k = 0; k < kSlots; ++k)
        if (!Holds(k)) return k;
    // This value fails IsSlot, so handing it on to Put logs a line and changes nothing.
    return kSlots;
}

bool Inventory::SecondPageEmpty() const {
    for (int k = kSlotsPerPage; k < kSlots; ++k)
        if (Holds(k)) return false;
    return true;
}

host::OptString Inventory::DisplayName(int language, int slot) const {
    if (language < 0 || !IsSlot(slot) || Index(language) >= haveItemNames.size()) return std::nullopt;
    const auto& row = haveItemNames[Index(language)];
    return Index(slot) < row.size() ? row[Index(slot)] : std::nullopt;
}

void Inventory::SetDisplayName(std::size_t language, int slot, host::OptString name) {
    if (language >= haveItemNames.size() || !IsSlot(slot)) return;
    auto& row = haveItemNames[language];
    if (row.size() < Index(kSlots)) row.resize(Index(kSlots));
    row[Index(slot)] = std::move(name);
}

void Inventory::Put(int slot, const std::vector<std::string>& names, const host::ObjectRef& image) {
    if (!CheckSlot(slot, "Put")) return;
    // Taking the maximum means a longer vector is never cut down.
    haveItem.resize(std::max(haveItem.size(), Index(kSlots)));
    itemImages.resize(std::max(itemImages.size(), Index(kSlots)));
    haveItem[Index(slot)] = names.empty() ? host::OptString{} : host::OptString{names[0]};
    for (std::size_t l = 0; l < names.size() && l < haveItemNames.size(); ++l)
        SetDisplayName(l, slot, names[l]);
    if (host::Object* object = image.get()) object->SetActive(true);
    PlaceAtSlot(image, slot);
    itemImages[Index(slot)] = image;
}

void Inventory::MoveItem(int from, int to) {
    if (!CheckSlot(from, "MoveItem") || !CheckSlot(to, "MoveItem")) return;
    // Without this return, the copy and reset below would erase the item.
    if (from == to) return;
    haveItem.resize(std::max(haveItem.size(), Index(kSlots)));
    itemImages.resize(std::max(itemImages.size(), Index(kSlots)));
    haveItem[Index(to)] = haveItem[Index(from)];
    haveItem[Index(from)].reset();
    for (std::size_t l = 0; l < haveItemNames.size(); ++l) {
        // DisplayName returns a copy, so widening the row inside SetDisplayName cannot invalidate
        // it.
        SetDisplayName(l, to, DisplayName(static_cast<int>(l), from));
        SetDisplayName(l, from, std::nullopt);
    }
    PlaceAtSlot(itemImages[Index(from)], to);
    itemImages[Index(to)] = itemImages[Index(from)];
    itemImages[Index(from)] = {};
}

void Inventory::Empty(int slot) {
    if (!CheckSlot(slot, "Empty")) return;
    haveItem.resize(std::max(haveItem.size(), Index(kSlots)));
    itemImages.resize(std::max(itemImages.size(), Index(kSlots)));
    // The image must be deactivated before the next line drops the handle that reaches it.
    if (host::Object* image = itemImages[Index(slot)].get()) image->SetActive(false);
    itemImages[Index(slot)] = {};
    haveItem[Index(slot)].reset();
    for (std::size_t l = 0; l < haveItemNames.size(); ++l) SetDisplayName(l, slot, std::nullopt);
}

}  // namespace game
