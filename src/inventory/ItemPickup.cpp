/*
 * Turns a click on a scene item into a pick-up or a refusal. GetItem and GetItemExtension differ
 * only in the PickUpStyle they hand to ClickWith, which tests for the game manager and then
 * chooses PickUp or WrongFeedback. ItemMove stands apart: it runs a timed slide as a sequence and
 * touches no inventory data.
 */
#include "inventory/ItemPickup.h"

#include <cstddef>

#include "core/GameManager.h"
#include "host/Host.h"
#include "inventory/SceneSwitches.h"

namespace game {

using inventory_detail::PlaySoundEffect;
using inventory_detail::SetActiveAll;
using inventory_detail::SetCollider;

namespace {
constexpr int kInventoryFullSound = 2;
constexpr int kInventoryFullText = 1;
constexpr float kMessageTime = 3;
}  // namespace

host::Sequence ItemPickup::FirstFrame() {
    if (needItemString && needItemString->empty()) needItemString.reset();
    return {};
}

bool ItemPickup::ConditionHolds() const {
    if (!needItemString || needItemString->empty()) return true;
    // With nothing selected the right side is null, which never equals a required name, so the
    // attempt counts as wrong.
    return needItemString == GameManager::instance->inventory.inventorySelectString;
}

void ItemPickup::ClickWith(const PickUpStyle& style) {
    if (!GameManager::instance) return;
    if (ConditionHolds())
        PickUp(style);
    else
        WrongFeedback();
}

void ItemPickup::PickUp(const PickUpStyle& style) {
    GameManager& gm = *GameManager::instance;
    Inventory& inv = gm.inventory;
    int p = inv.LowestEmptySlot();
    // kSlots means no slot is empty. The test precedes the exchange, so a full inventory also
    // turns down an exchange, before anything in the scene has changed.
    if (p == Inventory::kSlots) {
        PlaySoundEffect(kInventoryFullSound);
        gm.TextPrint(gm.DisplayText(kInventoryFullText), kMessageTime);
        return;
    }
    // With slots 0 to 2 filled and the item in slot 0 selected, p is 3 before the exchange and 0
    // after it.
    if (useItem) {
        gm.useItem();
        p = inv.LowestEmptySlot();  // the slot just emptied may be the lowest now
    }
    // The remaining steps belong to this same call, so they still run with the object inactive.
    if (style.deactivateSelf) GetObject().SetActive(false);
    if (style.playSound) PlaySoundEffect(style.soundNumber);
    if (style.printName) {
        const auto language = static_cast<std::size_t>(gm.languageNumber);
        // A language without a name costs only the message; the item is still put into the
        // inventory.
        if (gm.languageNumber >= 0 && language < itemName.size())
            gm.TextPrint(itemName[language], kMessageTime);
        else
            host::Log(GetObject().Name() + ": itemName has no entry " + std::to_string(gm.languageNumber));
    }
    if (itemName.size() > inv.haveItemNames.size())
        host::Log(GetObject().Name() + ": itemName has more entries than there are languages");
    inv.Put(p, itemName, itemImage);
    gm.inventoryMoveInt = p;
    SetActiveAll(onObjects, true);
    SetActiveAll(offObjects, false);
}

void ItemPickup::WrongFeedback() {
    GameManager& gm = *GameManager::instance;
    // Here 0 means no text, and likewise no sound below. In PickUpStyle sound 0 is a real sound,
    // and playSound decides.
    if (falseTextNumber != 0) gm.TextPrint(gm.DisplayText(falseTextNumber), falseStringTime);
    if (bubbles.size() >= 2)
        gm.ThoughtSpeechBubble(bubbles[0], bubbles[1]);
    else if (!bubbles.empty())
        host::Log(GetObject().Name() + ": bubbles needs a frame and a picture");
    if (selfBubble) gm.SelfThoughtSpeechBubble(selfBubble);
    if (falseSFXNumber != 0) PlaySoundEffect(falseSFXNumber);
    SetActiveAll(falseOnObjects, true);
    SetActiveAll(falseOffObjects, false);
}

void GetItem::Click() {
    ClickWith(PickUpStyle{});
}

void GetItemExtension::Click() {
    // The authored flags are negative and the style's are positive, hence the negations; with no
    // flag set, the style differs from GetItem's at most in the sound number.
    PickUpStyle style;
    style.deactivateSelf = !noActiveOff;
    style.playSound = !noPlaySFX;
    style.soundNumber = SFXNumber;
    style.printName = !noPrintItemString;
    ClickWith(style);
}

void ItemMove::Click() {
    host::Object* target = item.get();
    if (!target || !target->ActiveSelf()) return;
    StartSequence(MoveItem());
}

host::Sequence ItemMove::MoveItem() {
    GameManager* gm = GameManager::instance;
    host::Object* target = item.get();
    if (!gm || !target) co_return;
    GetObject().SetColliderEnabled(false);
    const host::Vec3 from = target->LocalPosition();
    if (from.y != itemTargetY) target->SetColliderEnabled(false);
    // The targets are positions but the slide takes offsets: from x = 2 to a target of 5 it gets
    // 3.
    const host::SequenceHandle move =
        StartSequence(gm->Move_SmoothStep(item, itemTargetX - from.x, itemTargetY - from.y, moveTime));
    co_await host::Seconds(moveTime);
    co_await move;  // the item stays unclickable until it stands on its target
    // Resolves the reference again instead of using the pointer from before the waits, so an item
    // gone by now is skipped.
    SetCollider(item, true);
    GetObject().SetColliderEnabled(true);
}

}  // namespace game
