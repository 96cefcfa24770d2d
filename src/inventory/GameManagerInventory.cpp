// The game manager's inventory bar operations: using up the selected item, the page hint after a
// pick-up into the second page, and the slides that bring the bar back to the first page.
//
// The bar shows the first page exactly when its local x is 17, so every return to the first page
// ends by writing the resting position (17, 0, 600). A slide started on the game manager is stopped
// before that write, so no late step of it can move the bar off 17 again.
#include <optional>

#include "core/GameManager.h"
#include "host/Host.h"
#include "inventory/SceneSwitches.h"

namespace game {

namespace {

using inventory_detail::At;
using inventory_detail::SetActive;
using inventory_detail::SetCollider;

constexpr float kFirstPageX = 17;
constexpr host::Vec3 kRestingPosition{kFirstPageX, 0, 600};
constexpr float kHintOffset = 50;
constexpr float kHintHalfTime = 0.15f;
constexpr float kReturnTime = 0.75f;

bool ShowsFirstPage(const host::ObjectRef& bar) {
    host::Object* object = bar.get();
    return object && object->LocalPosition().x == kFirstPageX;
}

float BarX(const host::ObjectRef& bar) {
    host::Object* object = bar.get();
    return object ? object->LocalPosition().x : kFirstPageX;
}

void Rest(const host::ObjectRef& bar) {
    if (host::Object* object = bar.get()) object->SetLocalPosition(kRestingPosition);
}

}  // namespace

void GameManager::useItem() {
    const int s = inventory.inventorySelectInt;
    if (!Inventory::IsSlot(s)) {
        host::Log("useItem: no item is selected");
        return;
    }
    SetActive(At(inventorys_choise, s, "inventorys_choise"), false);
    SetActive(At(inventorys, s, "inventorys"), true);
    inventory.Empty(s);
    inventory.inventorySelectString.reset();
    ItemTextPrint(std::nullopt);
    StartSequence(OffInventoryArrow());
}

host::Sequence GameManager::InventoryMove() {
    if (!ShowsFirstPage(inventoryMove)) {
        inventoryMoveInt = 0;
        co_return;
    }
    SetActive(At(inventoryArrows, 0, "inventoryArrows"), true);
    inventoryMoveInt = 0;
    host::SequenceHandle nudge = StartSequence(Move(inventoryMove, -kHintOffset, 0, kHintHalfTime));
    co_await host::Seconds(kHintHalfTime);
    nudge.Stop();
    nudge = StartSequence(Move(inventoryMove, kHintOffset, 0, kHintHalfTime));
    co_await host::Seconds(kHintHalfTime);
    nudge.Stop();
    Rest(inventoryMove);
}

host::Sequence GameManager::OffInventoryArrow() {
    const host::ObjectRef toSecondPage = At(inventoryArrows, 0, "inventoryArrows");
    const host::ObjectRef toFirstPage = At(inventoryArrows, 1, "inventoryArrows");
    if (inventory.SecondPageEmpty()) {
        // Nothing left on the second page: both arrows go and the bar slides home.
        co_await OffInventoryArrowItemMove();
        co_return;
    }
    if (ShowsFirstPage(inventoryMove)) co_return;
    SetCollider(toSecondPage, false);
    SetCollider(toFirstPage, false);
    SetActive(toSecondPage, false);
    SetActive(toFirstPage, false);
    SetActive(toFirstPage, true);
    host::SequenceHandle slide =
        StartSequence(Move_SmoothStep(inventoryMove, kFirstPageX - BarX(inventoryMove), 0, kReturnTime));
    co_await host::Seconds(kReturnTime);
    slide.Stop();
    Rest(inventoryMove);
    SetCollider(toSecondPage, true);
    SetCollider(toFirstPage, true);
    SetActive(toSecondPage, true);
    SetActive(toFirstPage, false);
}

// Started on the slot frame that moved the item; the slide itself runs on the game manager.
host::Sequence GameManager::OffInventoryArrowItemMove() {
    if (!inventory.SecondPageEmpty()) co_return;
    const host::ObjectRef toSecondPage = At(inventoryArrows, 0, "inventoryArrows");
    const host::ObjectRef toFirstPage = At(inventoryArrows, 1, "inventoryArrows");
    SetCollider(toSecondPage, true);
    SetCollider(toFirstPage, true);
    SetActive(toSecondPage, false);
    SetActive(toFirstPage, false);
    if (ShowsFirstPage(inventoryMove)) co_return;
    host::SequenceHandle slide =
        StartSequence(Move_SmoothStep(inventoryMove, kFirstPageX - BarX(inventoryMove), 0, kReturnTime));
    co_await host::Seconds(kReturnTime);
    slide.Stop();
    Rest(inventoryMove);
}

}  // namespace game
