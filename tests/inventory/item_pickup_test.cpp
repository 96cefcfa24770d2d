// Picking items up (GetItem, GetItemExtension) and moving them within the scene (ItemMove).
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace inventorytest {
namespace {

// Must equal the position BaseScene gives "Strip", because the page hint is checked by exact
// comparison with it.
constexpr host::Vec3 kRest{17, 0, 600};

// Follows one plain pick-up through all its effects: the scene object goes, the slot gets the name
// and the image, sound 0 plays and the name is shown. Nothing becomes selected, so the next click
// on a target would still count as empty-handed.
TEST_F(InventoryTest, PickUpGoesIntoSlotZeroShowsNameAndSelectsNothing) {
    Load(Json::array({Room({ItemObject("Key", -1500, 0)})}));
    Click("Room/Key");
    EXPECT_FALSE(Active("Room/Key"));
    EXPECT_EQ(Inv().haveItem[0], "Key");
    EXPECT_EQ(Inv().DisplayName(0, 0), "Key");
    EXPECT_EQ(Inv().DisplayName(1, 0), "Key (ko)");
    EXPECT_TRUE(Active(Image(0)));
    EXPECT_EQ(O(Image(0))->LocalPosition(), (host::Vec3{0, 1260, -1}));
    EXPECT_EQ(Inv().itemImages[0], O(Image(0)));
    EXPECT_EQ(Sounds(), std::vector<int>{0});
    EXPECT_EQ(MessageLine(), "Key");
    EXPECT_EQ(Inv().inventorySelectString, std::nullopt);
    EXPECT_EQ(GM().inventoryMoveInt, 0);
    // The name stays for about three seconds: it is still there after 2.9 s and gone after 2.9 +
    // 0.2 = 3.1 s.
    H().Wait(2.9f);
    EXPECT_EQ(MessageLine(), "Key");
    H().Wait(0.2f);
    EXPECT_EQ(MessageLine(), "");
}

TEST_F(InventoryTest, PickUpFillsTheLowestFreeSlotAndShowsNameInTheCurrentLanguage) {
    Load(Json::array({Room({ItemObject("Key", -1500, 4)})}));
    // Slots 0, 1 and 3 are taken, so the gap at 2 has to win over the free slots behind the last
    // item. Slots on a page lie 730 apart, which puts slot 2 at 1260 - 2 * 730 = -200.
    Give(0, "A", 0);
    Give(1, "B", 1);
    Give(3, "C", 3);
    GM().languageNumber = 1;
    Click("Room/Key");
    EXPECT_EQ(Inv().haveItem[2], "Key");
    EXPECT_EQ(O(Image(4))->LocalPosition(), (host::Vec3{0, -200, -1}));
    EXPECT_EQ(MessageLine(), "Key (ko)");
}

TEST_F(InventoryTest, SlotEmptiedByUseIsTheNextPickUpsSlot) {
    Load(Json::array({Room({ItemObject("Key", -1500, 4)})}));
    Give(0, "A", 0);
    Give(1, "B", 1);
    Give(2, "C", 2);
    // Selecting the frame of slot 1 makes B the item that useItem removes. C is expected to stay
    // in slot 2, so the items behind a gap do not move up.
    Click(Normal(1));
    GM().useItem();
    Click("Room/Key");
    EXPECT_EQ(Inv().haveItem[1], "Key");
    EXPECT_EQ(Inv().haveItem[2], "C");
}

TEST_F(InventoryTest, PickUpIntoTheSecondPageRunsThePageHint) {
    Load(Json::array({Room({ItemObject("Globe", -1500, 5)})}));
    // Five items fill slots 0 to 4, the whole first page, so the sixth lands in slot 5. That slot
    // has slot 0's height but lies 930 further right, out on the second page.
    for (int k = 0; k < 5; ++k) Give(k, "I" + std::to_string(k), k);
    Click("Room/Globe");
    EXPECT_EQ(Inv().haveItem[5], "Globe");
    EXPECT_EQ(O(Image(5))->LocalPosition(), (host::Vec3{930, 1260, -1}));
    H().Steps(1);  // the game manager's next frame starts the hint
    EXPECT_TRUE(Active("Arrow Next"));
    EXPECT_EQ(GM().inventoryMoveInt, 0);
    // The hint slides the bar to the left and back without turning the page, so inventoryMoveInt
    // stays 0. At 0.1 s the bar is on its way, left of 17; after 0.35 s it must be exactly at rest
    // again.
    H().Wait(0.1f);
    EXPECT_LT(BarX(), 17.0f);
    H().Wait(0.25f);
    EXPECT_EQ(BarPosition(), kRest);
}

// Gem asks for I3 and would use it up, which would free slot 3. The refusal comes all the same, so
// a full bar outweighs the space an exchange would make, and neither the items nor the selection
// may change.
TEST_F(InventoryTest, FullInventoryRefusesEvenAnExchange) {
    Load(Json::array({Room({ItemObject("Key", -1500, 10),
                            ItemObject("Gem", -1200, 10, {{"useItem", true}, {"needItemString", "I3"}})})}));
    for (int k = 0; k < 10; ++k) Give(k, "I" + std::to_string(k), k);
    Click("Room/Key");
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    EXPECT_EQ(MessageLine(), "The inventory is full");
    EXPECT_TRUE(Active("Room/Key"));
    EXPECT_FALSE(Active(Image(10)));

    // The sound list was emptied by the check above. It then holds only the refusal, so selecting
    // a frame adds no sound effect of its own.
    Click(Normal(3));
    Click("Room/Gem");
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    EXPECT_TRUE(Active("Room/Gem"));
    EXPECT_EQ(Inv().haveItem[3], "I3");
    EXPECT_EQ(Inv().inventorySelectString, "I3");  // the selection is kept too
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Inv().haveItem[static_cast<std::size_t>(k)], "I" + std::to_string(k));
}

// Graphite sits in slot 4 while slot 5 is the lowest free one. Diamond ending up in 4 shows that
// the old item is removed before the free slot is chosen; the other order would give 5. The image
// follows to 1260 - 4 * 730 = -1660.
TEST_F(InventoryTest, ExchangeUsesUpTheSelectedItemAndTakesTheSlotItFreed) {
    Load(Json::array(
        {Room({ItemObject("Diamond", -1500, 9, {{"useItem", true}, {"needItemString", "Graphite"}})})}));
    for (int k = 0; k < 4; ++k) Give(k, "I" + std::to_string(k), k);
    Give(4, "Graphite", 4);
    Click(Normal(4));
    Click("Room/Diamond");
    EXPECT_EQ(Inv().haveItem[4], "Diamond");  // not slot 5, the lowest free one before the exchange
    EXPECT_EQ(Inv().haveItem[5], std::nullopt);
    EXPECT_FALSE(Active(Image(4)));
    EXPECT_TRUE(Active(Image(9)));
    EXPECT_EQ(O(Image(9))->LocalPosition(), (host::Vec3{0, -1660, -1}));
    EXPECT_EQ(Inv().inventorySelectString, std::nullopt);
    EXPECT_TRUE(Active(Normal(4)));
    EXPECT_FALSE(Active(Chosen(4)));
    H().Wait(0.5f);
    EXPECT_FALSE(Active("Arrow Next"));  // slot 4: no page hint
}

TEST_F(InventoryTest, ConditionalItemGivesTheWrongFeedbackWithoutOrWithAnotherSelection) {
    Json wrong = {{"needItemString", "Knife"},        {"falseTextNumber", 2},
                  {"falseStringTime", 1.5},           {"falseSFXNumber", 7},
                  {"falseOnObjects", {"Room/Shown"}}, {"falseOffObjects", {"Room/Hidden"}}};
    Load(Json::array({Room({ItemObject("Rope", -1500, 3, wrong),
                            {{"name", "Shown"}, {"active", false}},
                            {{"name", "Hidden"}}})}));
    Give(0, "Spoon", 0);
    // The first pass clicks with nothing selected, the second with Spoon selected. Both room
    // objects are put back before each click, so each pass has to do its own switching.
    for (bool selectSpoon : {false, true}) {
        if (selectSpoon) Click(Normal(0));
        O("Room/Shown")->SetActive(false);
        O("Room/Hidden")->SetActive(true);
        Click("Room/Rope");
        EXPECT_EQ(MessageLine(), "Not with that");
        EXPECT_EQ(Sounds(), std::vector<int>{7});
        EXPECT_TRUE(Active("Room/Shown"));
        EXPECT_FALSE(Active("Room/Hidden"));
        EXPECT_TRUE(Active("Room/Rope"));
        // Spoon holds slot 0, so slot 1 still being the lowest empty one means that Rope was not
        // stored.
        EXPECT_EQ(Inv().LowestEmptySlot(), 1);
    }
    // The wait runs from the second click and is just longer than the item's own falseStringTime
    // of 1.5 s.
    H().Wait(1.6f);
    EXPECT_EQ(MessageLine(), "");
}

// Unlike the exchange with Diamond, this item does not set useItem: Knife only has to be selected,
// and it keeps both its slot and its selection. Rope therefore goes to slot 1.
TEST_F(InventoryTest, ConditionalItemIsTakenWhileItsToolIsSelectedAndTheToolStays) {
    Load(Json::array(
        {Room({ItemObject("Rope", -1500, 3, {{"needItemString", "Knife"}, {"onObjects", {"Room/Cut"}}}),
               {{"name", "Cut"}, {"active", false}}})}));
    Give(0, "Knife", 0);
    Click(Normal(0));
    Click("Room/Rope");
    EXPECT_EQ(Inv().haveItem[1], "Rope");
    EXPECT_EQ(Inv().haveItem[0], "Knife");
    EXPECT_EQ(Inv().inventorySelectString, "Knife");
    EXPECT_TRUE(Active("Room/Cut"));
}

TEST_F(InventoryTest, EmptyConditionMeansNone) {
    Load(Json::array({Room({ItemObject("Key", -1500, 0, {{"needItemString", ""}})})}));
    // Spoon is selected and occupies slot 0, so the pick-up has to succeed in spite of an
    // unrelated selection and use slot 1.
    Give(0, "Spoon", 0);
    Click(Normal(0));
    Click("Room/Key");
    EXPECT_EQ(Inv().haveItem[1], "Key");
}

TEST_F(InventoryTest, ExtensionSwitchesOffDeactivationNameAndSound) {
    Json quiet = {{"noActiveOff", true}, {"noPrintItemString", true}, {"noPlaySFX", true}};
    Json loud = {{"SFXNumber", 12}};
    Load(Json::array({Room({ItemObject("Coin", -1500, 0, quiet, "GetItemExtension"),
                            ItemObject("Bell", -1200, 1, loud, "GetItemExtension")})}));
    // A long-lived line is put up first, so a skipped name shows as "before" still standing. Coin
    // is stored although it stays in the scene; Bell sets none of the three switches and goes
    // through the usual steps with its own sound.
    GM().TextPrint("before", 10);
    Click("Room/Coin");
    EXPECT_TRUE(Active("Room/Coin"));
    EXPECT_EQ(MessageLine(), "before");
    EXPECT_EQ(Sounds(), std::vector<int>{});
    EXPECT_EQ(Inv().haveItem[0], "Coin");

    Click("Room/Bell");
    EXPECT_FALSE(Active("Room/Bell"));
    EXPECT_EQ(MessageLine(), "Bell");
    EXPECT_EQ(Sounds(), std::vector<int>{12});
    EXPECT_EQ(Inv().haveItem[1], "Bell");
}

// The target is given in the same local coordinates as the item's position, and it is a place to
// reach, not a distance to travel.
Json Mover(float targetX, float targetY) {
    return Json{{"name", "Mover"},
                {"position", {-1500, 500, 0}},
                {"collider", Rect(200, 200)},
                {"components",
                 {{{"type", "ItemMove"},
                   {"item", "Room/Key"},
                   {"itemTargetX", targetX},
                   {"itemTargetY", targetY},
                   {"moveTime", 0.5}}}}};
}

TEST_F(InventoryTest, ItemMoveSlidesTheItemToItsTargetUnclickableMeanwhile) {
    Json key = ItemObject("Key", 100, 0);
    // ItemObject places things at y = -300, so the position is replaced to give the slide a known
    // start: 300 down to -200, a distance of 500 with x unchanged.
    key["position"] = {100, 300, 0};
    Load(Json::array({Room({key, Mover(100, -200)})}));
    Click("Room/Mover");
    EXPECT_FALSE(O("Room/Mover")->ColliderEnabled());
    EXPECT_FALSE(O("Room/Key")->ColliderEnabled());
    H().Wait(0.25f);
    const host::Vec3 half = O("Room/Key")->LocalPosition();
    EXPECT_EQ(half.x, 100.0f);
    // A steady slide would be at 300 - 250 = 50 by now. The sine ease-out has covered about 0.707
    // of the way, some 354, and is near -54.
    EXPECT_LT(half.y, 300.0f - 250.0f);  // the sine ease-out is past half way at half time
    H().Wait(0.3f);
    EXPECT_EQ(O("Room/Key")->LocalPosition(), (host::Vec3{100, -200, 0}));
    EXPECT_TRUE(O("Room/Key")->ColliderEnabled());
    EXPECT_TRUE(O("Room/Mover")->ColliderEnabled());
}

TEST_F(InventoryTest, ItemMoveSidewaysKeepsTheItemClickableAndDoesNothingForAnInactiveItem) {
    Json key = ItemObject("Key", 100, 0);
    key["position"] = {100, 300, 0};
    // The target keeps the item's y of 300, so only x changes. In this case the item's collider
    // stays on during the slide, while the mover's own collider is still switched off.
    Load(Json::array({Room({key, Mover(-50, 300)})}));
    Click("Room/Mover");
    EXPECT_TRUE(O("Room/Key")->ColliderEnabled());
    EXPECT_FALSE(O("Room/Mover")->ColliderEnabled());
    H().Wait(0.6f);
    EXPECT_EQ(O("Room/Key")->LocalPosition(), (host::Vec3{-50, 300, 0}));

    // The item already lies at the target, so its position alone cannot tell whether a move began.
    // The mover's collider staying on right after the click is the sign that none did.
    O("Room/Key")->SetActive(false);
    Click("Room/Mover");
    EXPECT_TRUE(O("Room/Mover")->ColliderEnabled());
    H().Wait(0.6f);
    EXPECT_EQ(O("Room/Key")->LocalPosition(), (host::Vec3{-50, 300, 0}));
}

}  // namespace
}  // namespace inventorytest
