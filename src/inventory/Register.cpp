/*
 * Adds the inventory's component classes to the host's registry; the shared bases ItemPickup and
 * BounceIntoPlace are not registered themselves.
 */
#include "Registration.h"
#include "inventory/InventoryBar.h"
#include "inventory/ItemPickup.h"
#include "inventory/ItemUse.h"

namespace game {

void RegisterInventory(host::Registry& r) {
    r.Add<InventoryScript>();
    r.Add<InventoryMove>();
    r.Add<GetItem>();
    r.Add<GetItemExtension>();
    r.Add<ItemMove>();
    r.Add<UseItem>();
    r.Add<UseItem_FalseMoveReturn>();
    r.Add<PlacementBounce>();
    r.Add<PlacementBounceCustom>();
}

}  // namespace game
