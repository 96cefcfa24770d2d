#include "Registration.h"
#include "inventory/InventoryBar.h"
#include "inventory/ItemPickup.h"
#include "inventory/ItemUse.h"

namespace game {

void RegisterInventory(host::Registry& r) {
    r.Add<InventoryScript>("InventoryScript");
    r.Add<InventoryMove>("InventoryMove");
    r.Add<GetItem>("GetItem");
    r.Add<GetItemExtension>("GetItemExtension");
    r.Add<ItemMove>("ItemMove");
    r.Add<UseItem>("UseItem");
    r.Add<UseItem_FalseMoveReturn>("UseItem_FalseMoveReturn");
    r.Add<PlacementBounce>("PlacementBounce");
    r.Add<PlacementBounceCustom>("PlacementBounceCustom");
}

}  // namespace game
