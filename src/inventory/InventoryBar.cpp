/*
 * Swaps each slot between a normal and a highlighted frame, and slides the bar from page to page.
 * The selection lives in the game manager's inventory as an index plus a name, so the frames agree
 * on it without talking to each other. InventoryScript::Click tests for the manager once, and the
 * methods below it dereference the instance unchecked.
 */
#include "inventory/InventoryBar.h"

#include <optional>

#include "core/GameManager.h"
#include "host/Host.h"
#include "inventory/SceneSwitches.h"

namespace game {

using inventory_detail::At;
using inventory_detail::PlaySoundEffect;
using inventory_detail::SetActive;

namespace {
constexpr int kMoveSound = 1;
}

void InventoryScript::Click() {
    if (!GameManager::instance) return;
    if (choise)
        ClickHighlightedFrame();
    else
        ClickNormalFrame();
}

void InventoryScript::ShowNormal(int slot) {
    SetActive(At(inventorys_choise, slot, "inventorys_choise"), false);
    SetActive(At(inventorys, slot, "inventorys"), true);
}

void InventoryScript::ShowHighlighted(int slot) {
    SetActive(At(inventorys, slot, "inventorys"), false);
    SetActive(At(inventorys_choise, slot, "inventorys_choise"), true);
}

// Indexes haveItem unchecked, so the slot must be valid and filled; ClickNormalFrame tests both
// before calling.
void InventoryScript::Select(int slot) {
    GameManager& gm = *GameManager::instance;
    gm.inventory.inventorySelectInt = slot;
    gm.inventory.inventorySelectString = gm.inventory.haveItem[static_cast<std::size_t>(slot)];
    gm.ItemTextPrint(gm.inventory.DisplayName(gm.languageNumber, slot));
}

void InventoryScript::ClickNormalFrame() {
    GameManager& gm = *GameManager::instance;
    Inventory& inv = gm.inventory;
    const int k = number;
    if (!Inventory::IsSlot(k)) {
        host::Log("InventoryScript: no slot " + std::to_string(k));
        return;
    }
    // Deselecting clears the name but leaves this index, so s is used only after HasSelection has
    // confirmed a selection.
    const int s = inv.inventorySelectInt;
    const bool slotHoldsItem = inv.Holds(k);
    if (!inv.HasSelection()) {
        if (!slotHoldsItem) {
            host::Log("빈 인벤토리는 선택할 수 없습니다.");
            return;
        }
        ShowHighlighted(k);
        Select(k);
        return;
    }
    if (!slotHoldsItem) {
        // The selected item moves into this empty slot and nothing stays selected.
        ShowNormal(s);
        inv.inventorySelectString.reset();
        gm.ItemTextPrint(std::nullopt);
        PlaySoundEffect(kMoveSound);
        inv.MoveItem(s, k);
        StartSequence(gm.OffInventoryArrowItemMove());
        return;
    }
    // s was read before Select overwrites the index. With slot 2 selected and filled slot 5
    // clicked, frame 2 turns normal and 5 highlighted.
    ShowNormal(s);
    ShowHighlighted(k);
    Select(k);
}

void InventoryScript::ClickHighlightedFrame() {
    GameManager& gm = *GameManager::instance;
    // A highlighted frame whose number is not the selected index ignores the click.
    if (gm.inventory.inventorySelectInt != number) return;
    GetObject().SetActive(false);
    SetActive(At(inventorys, number, "inventorys"), true);
    gm.inventory.inventorySelectString.reset();
    gm.ItemTextPrint(std::nullopt);
}

void InventoryMove::Click() {
    StartSequence(Slide());
}

host::Sequence InventoryMove::Slide() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    // Keeps a second click from starting another slide while this one runs.
    GetObject().SetColliderEnabled(false);
    const host::SequenceHandle slide = StartSequence(gm->Move_SmoothStep(inventory, moveX, 0, moveTime));
    co_await host::Seconds(moveTime);
    // The slide's last step writes the exact page position; deactivating this arrow before that
    // step would stop it short of the page (and the first-page test on x = 17 would fail).
    co_await slide;
    SetActive(arrow, true);
    // Restored before the arrow goes inactive, so it is clickable again when the other arrow
    // reactivates it.
    GetObject().SetColliderEnabled(true);
    GetObject().SetActive(false);
}

}  // namespace game
