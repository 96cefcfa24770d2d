// The inventory record's slot layout, the slot frames' selection and move table, the page arrows
// and the three bar Sequences that bring the bar back to its resting place (17, 0, 600).
#include <optional>
#include <string>
#include <vector>

#include "inventory/InventoryBar.h"
#include "inventory_fixture.h"
#include "support/Cases.h"

namespace inventorytest {
namespace {

constexpr host::Vec3 kRest{17, 0, 600};
// The pages are 930 apart. The bar moves left by that much, to -913, which brings the slots at x =
// 930 to where those at x = 0 were.
constexpr float kSecondPageX = 17 - 930;

// Five slots to a page, each 730 below the one before. Slot 7 is on the second page in its third
// row: x = 930 and y = 1260 - 2 * 730 = -200. The inverse has to find the same slot again.
TEST(InventoryLayout, SlotPositionsAndTheirInverse) {
    struct Row {
        int slot;
        float x, y;
    };
    const Row rows[] = {{0, 0, 1260},   {1, 0, 530},    {4, 0, -1660},
                        {5, 930, 1260}, {7, 930, -200}, {9, 930, -1660}};
    for (const Row& r : rows) {
        const host::Vec2 p = game::Inventory::SlotPosition(r.slot);
        EXPECT_EQ(p.x, r.x) << r.slot;
        EXPECT_EQ(p.y, r.y) << r.slot;
        EXPECT_EQ(game::Inventory::SlotOfPosition(r.x, r.y), r.slot);
    }
}

TEST(InventoryRecord, LowestEmptySlotAndSecondPage) {
    game::Inventory inv;
    // Two languages with ten slots each; the names passed to Put are one per language.
    inv.haveItemNames.assign(2, std::vector<host::OptString>(10));
    EXPECT_EQ(inv.LowestEmptySlot(), 0);
    EXPECT_TRUE(inv.SecondPageEmpty());
    for (int k : {0, 1, 3}) inv.Put(k, {"A", "a"}, {});
    EXPECT_EQ(inv.LowestEmptySlot(), 2);
    inv.Put(9, {"Z", "z"}, {});
    EXPECT_FALSE(inv.SecondPageEmpty());
    // Moves slot 9 into the gap at 2. The names in the other language move too, and the old slot
    // reads as nullopt, not as an empty string.
    inv.MoveItem(9, 2);
    EXPECT_TRUE(inv.SecondPageEmpty());
    EXPECT_EQ(inv.haveItem[2], "Z");
    EXPECT_EQ(inv.DisplayName(1, 2), "z");
    EXPECT_EQ(inv.DisplayName(1, 9), std::nullopt);
    // Put accepts fewer names than there are languages. With slots 0 to 3 already taken this fills
    // the bar, and 10, one past the last slot, means that no slot is free.
    for (int k = 4; k < 10; ++k) inv.Put(k, {"B"}, {});
    EXPECT_EQ(inv.LowestEmptySlot(), 10);
}

// One row of the selection table. Slot 1 holds "Key", slot 2 "Lamp", the rest is empty.
struct SelectionCase : support::Case {
    std::vector<std::string> clicks;  // frame paths clicked in turn, or "useItem"
    // The name selected at the end, or no value when nothing is.
    host::OptString selected;
    // The slot last selected. It is 10 before the first selection and keeps its value after a
    // deselection, move or use, so it does not tell on its own whether something is selected.
    int selectInt;
    std::vector<host::OptString> firstPage;  // haveItem of slots 0-4 afterwards
    int highlighted;                         // the one highlighted frame shown, -1 for none
    std::string itemLine;
    // Sound numbers in the order played. In the table only a move makes one, number 1.
    std::vector<int> sounds;
    bool emptySlotLog;
};

class SelectionTable : public InventoryTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTable, FramesSelectionAndSlots) {
    // The rows describe the end state after all their clicks, not the states in between.
    const SelectionCase& c = GetParam();
    Load();
    Give(1, "Key", 1);
    Give(2, "Lamp", 2);
    for (const std::string& click : c.clicks) {
        if (click == "useItem")
            GM().useItem();
        else
            Click(click);
    }
    // One frame passes before the result is read.
    H().Steps(1);
    EXPECT_EQ(Inv().inventorySelectString, c.selected);
    EXPECT_EQ(Inv().inventorySelectInt, c.selectInt);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Inv().haveItem[static_cast<std::size_t>(k)], c.firstPage[static_cast<std::size_t>(k)]) << k;
    // A slot shows either its normal or its highlighted frame. Checking both for the ten slots
    // catches a highlight left behind on a slot that was selected earlier.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(Active(Chosen(k)), k == c.highlighted) << "highlighted frame " << k;
        EXPECT_EQ(Active(Normal(k)), k != c.highlighted) << "normal frame " << k;
    }
    EXPECT_EQ(ItemLine(), c.itemLine);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(LogHas("빈 인벤토리는 선택할 수 없습니다."), c.emptySlotLog);
}

const host::OptString kNone;

// The same click means different things depending on what is selected. With Key selected in slot
// 1, a click on slot 2 switches to Lamp, while one on the empty slot 4 moves Key there and ends
// the selection. In the last row Key moves from 1 to 0, so the third click finds slot 1 empty with
// nothing selected, and it is refused with a log line.
INSTANTIATE_TEST_SUITE_P(
    Inventory, SelectionTable,
    ::testing::Values(
        SelectionCase{"NothingSelectedEmptySlot",
                      {Normal(3)},
                      kNone,
                      10,
                      {kNone, "Key", "Lamp", kNone, kNone},
                      -1,
                      "",
                      {},
                      true},
        SelectionCase{
            "Select", {Normal(1)}, "Key", 1, {kNone, "Key", "Lamp", kNone, kNone}, 1, "Key", {}, false},
        SelectionCase{"Switch",
                      {Normal(1), Normal(2)},
                      "Lamp",
                      2,
                      {kNone, "Key", "Lamp", kNone, kNone},
                      2,
                      "Lamp",
                      {},
                      false},
        SelectionCase{"MoveToAnEmptySlot",
                      {Normal(1), Normal(4)},
                      kNone,
                      1,
                      {kNone, kNone, "Lamp", kNone, "Key"},
                      -1,
                      "",
                      {1},
                      false},
        SelectionCase{"Deselect",
                      {Normal(1), Chosen(1)},
                      kNone,
                      1,
                      {kNone, "Key", "Lamp", kNone, kNone},
                      -1,
                      "",
                      {},
                      false},
        SelectionCase{"UseUp",
                      {Normal(2), "useItem"},
                      kNone,
                      2,
                      {kNone, "Key", kNone, kNone, kNone},
                      -1,
                      "",
                      {},
                      false},
        SelectionCase{"AfterAMoveAnEmptySlotIsNotSelectable",
                      {Normal(1), Normal(0), Normal(1)},
                      kNone,
                      1,
                      {"Key", kNone, "Lamp", kNone, kNone},
                      -1,
                      "",
                      {1},
                      true}),
    support::CaseName());

// The item in the middle is used up on purpose: its neighbours must not close the gap. Image 2
// stays at y = 1260 - 2 * 730 = -200, and the freed slot 1 is the next to be filled.
TEST_F(InventoryTest, UsingUpClearsSlotImageAndNamesButKeepsOtherSlots) {
    Load();
    Give(0, "Key", 0);
    Give(1, "Lamp", 1);
    Give(2, "Rope", 2);
    Click(Normal(1));
    GM().useItem();
    EXPECT_FALSE(Active(Image(1)));
    EXPECT_FALSE(Inv().itemImages[1]);
    for (int l = 0; l < 2; ++l) EXPECT_EQ(Inv().DisplayName(l, 1), std::nullopt);
    EXPECT_EQ(Inv().haveItem[0], "Key");
    EXPECT_EQ(Inv().haveItem[2], "Rope");
    EXPECT_EQ(O(Image(2))->LocalPosition(), (host::Vec3{0, -200, -1}));
    EXPECT_EQ(Inv().LowestEmptySlot(), 1);
}

// 0.75 s is a duration whose last slide step falls in the frame in which the arrow's own wait
// ends; the arrow must not switch itself off before that step.
class PageArrows : public InventoryTest, public ::testing::WithParamInterface<float> {};

TEST_P(PageArrows, SlideToEachPageExactlyAndSwapThemselves) {
    const float moveTime = GetParam();
    Load();
    // Set after loading and before the first click, so both slides run with the time under test.
    O("Arrow Next")->Get<game::InventoryMove>()->moveTime = moveTime;
    O("Arrow Back")->Get<game::InventoryMove>()->moveTime = moveTime;
    Give(5, "Globe", 5);
    // Give fills the record but does not bring up the arrow, so it is switched on here.
    O("Arrow Next")->SetActive(true);
    Click("Arrow Next");
    EXPECT_FALSE(O("Arrow Next")->ColliderEnabled());  // no second click while it slides
    // Halfway through, the bar has to be strictly between the pages; a jump straight to the end
    // would fail.
    H().Wait(moveTime / 2);
    EXPECT_LT(BarX(), 17.0f);
    EXPECT_GT(BarX(), kSecondPageX);
    H().Wait(moveTime / 2 + 0.1f);
    // Compared without a tolerance: the last step has to set the target itself, as a remainder
    // would add up with each change of page.
    EXPECT_EQ(BarX(), kSecondPageX);
    EXPECT_FALSE(Active("Arrow Next"));
    EXPECT_TRUE(O("Arrow Next")->ColliderEnabled());
    EXPECT_TRUE(Active("Arrow Back"));

    Click("Arrow Back");
    H().Wait(moveTime + 0.1f);
    EXPECT_EQ(BarPosition(), kRest);  // exactly, so the first-page test holds
    EXPECT_TRUE(Active("Arrow Next"));
    EXPECT_FALSE(Active("Arrow Back"));
}

INSTANTIATE_TEST_SUITE_P(Inventory, PageArrows, ::testing::Values(0.3f, 0.75f));

TEST_F(InventoryTest, MovingOnTheSecondPageKeepsThePageAndReselectsInTheCurrentLanguage) {
    Load();
    Give(5, "Globe", 5);
    Give(2, "Key", 2);
    // Selected on the first page and moved on the second, so the selection has to survive the
    // change of page.
    Click(Normal(2));
    ShowSecondPage();
    ASSERT_EQ(BarX(), kSecondPageX);
    // Called for its effect: it drops the sounds so far, so the next call returns only that of the
    // move.
    Sounds();

    Click(Normal(7));
    EXPECT_EQ(Sounds(), std::vector<int>{1});
    EXPECT_EQ(Inv().haveItem[7], "Key");
    EXPECT_EQ(Inv().haveItem[2], std::nullopt);
    // The image object goes along with its item from slot 2 to slot 7; no new one is made.
    EXPECT_EQ(Inv().itemImages[7], O(Image(2)));
    EXPECT_FALSE(Inv().itemImages[2]);
    // Slot 7 is the third row of the second page: y = 1260 - 730 * 2.
    EXPECT_EQ(O(Image(2))->LocalPosition(), (host::Vec3{930, -200, -1}));
    EXPECT_EQ(Inv().inventorySelectString, std::nullopt);
    // Globe is on this page as well, and the target slot is here, so no slide back may start
    // during this second.
    H().Wait(1.0f);
    EXPECT_EQ(BarX(), kSecondPageX);
    EXPECT_TRUE(Active("Arrow Back"));

    // The item was picked up under language 0. Selecting it again has to read the name for the
    // language set now.
    GM().languageNumber = 1;
    Click(Normal(7));
    EXPECT_EQ(ItemLine(), "Key (ko)");
}

TEST_F(InventoryTest, MovingTheLastSecondPageItemBackSlidesToTheFirstPage) {
    Load();
    Give(6, "Globe", 6);
    Click(Normal(6));
    ShowSecondPage();
    // The only item of the second page leaves it, so the page is empty and there is nothing left
    // to turn to: both arrows go and the bar returns by itself.
    Click(Normal(3));
    EXPECT_FALSE(Active("Arrow Next"));
    EXPECT_FALSE(Active("Arrow Back"));
    // The slide back is still under way at 0.4 s and has ended by 0.8 s.
    H().Wait(0.4f);
    EXPECT_GT(BarX(), kSecondPageX);
    EXPECT_LT(BarX(), 17.0f);
    H().Wait(0.4f);
    EXPECT_EQ(BarPosition(), kRest);
    H().Wait(0.5f);
    EXPECT_EQ(BarPosition(), kRest);  // no late step of the slide moves it again
}

TEST_F(InventoryTest, UsingUpTheLastSecondPageItemHidesArrowsAndSlidesBack) {
    Load();
    Give(5, "Globe", 5);
    ShowSecondPage();
    Click(Normal(5));
    GM().useItem();
    EXPECT_FALSE(Active("Arrow Next"));
    EXPECT_FALSE(Active("Arrow Back"));
    // Both arrows are hidden, but their colliders have to be on again. ShowSecondPage leaves them
    // in the middle of their own handling, and an arrow shown later with its collider off could
    // not be clicked.
    EXPECT_TRUE(O("Arrow Next")->ColliderEnabled());
    EXPECT_TRUE(O("Arrow Back")->ColliderEnabled());
    H().Wait(0.4f);
    EXPECT_NE(BarX(), 17.0f);
    H().Wait(0.4f);
    EXPECT_EQ(BarPosition(), kRest);
    H().Wait(0.5f);
    EXPECT_EQ(BarPosition(), kRest);
}

// With an item left on the second page and the bar already at rest there is nothing to slide, and
// the arrow to the second page must stay.
TEST_F(InventoryTest, UsingUpOnTheFirstPageWithItemsOnTheSecondLeavesTheBar) {
    Load();
    Give(0, "Key", 0);
    Give(5, "Globe", 5);
    O("Arrow Next")->SetActive(true);
    Click(Normal(0));
    GM().useItem();
    H().Wait(1.0f);
    EXPECT_EQ(BarPosition(), kRest);
    EXPECT_TRUE(Active("Arrow Next"));
    EXPECT_FALSE(Active("Arrow Back"));
}

// Using an item up returns to the first page even though Globe is still on the second; moving an
// item within the second page does not.
TEST_F(InventoryTest, UsingUpOnTheSecondPageWithItemsLeftSlidesBackAndRestoresTheArrows) {
    Load();
    Give(5, "Globe", 5);
    Give(6, "Telescope", 6);
    ShowSecondPage();
    Click(Normal(6));
    GM().useItem();
    H().Wait(0.4f);
    // During the slide the back arrow stays visible but can't be clicked, so no second slide can
    // start against the first. The arrows change over only at the end.
    EXPECT_TRUE(Active("Arrow Back"));
    EXPECT_FALSE(O("Arrow Back")->ColliderEnabled());
    EXPECT_FALSE(Active("Arrow Next"));
    H().Wait(0.4f);
    EXPECT_EQ(BarPosition(), kRest);
    EXPECT_TRUE(Active("Arrow Next"));
    EXPECT_TRUE(O("Arrow Next")->ColliderEnabled());
    EXPECT_FALSE(Active("Arrow Back"));
    EXPECT_TRUE(O("Arrow Back")->ColliderEnabled());
    Click("Arrow Next");  // and the arrow works from there
    H().Wait(0.5f);
    EXPECT_EQ(BarX(), kSecondPageX);
}

TEST_F(InventoryTest, PageHintNudgesTheBarAndEndsExactlyAtRest) {
    Load();
    // Asks for the hint. The bar takes the request up within one frame and sets it back to 0, so
    // that it runs once.
    GM().inventoryMoveInt = 5;
    H().Steps(1);
    EXPECT_EQ(GM().inventoryMoveInt, 0);
    EXPECT_TRUE(Active("Arrow Next"));
    // Tracks the furthest point over the frames, as the turning point need not fall on a
    // particular one. It lies 50 left of rest: 17 - 50 = -33.
    float lowest = BarX();
    for (int f = 0; f < 17; ++f) {
        H().Steps(1);
        lowest = std::min(lowest, BarX());
    }
    EXPECT_NEAR(lowest, -33.0f, 0.5f);
    H().Steps(2);  // 0.3 s and one frame after the start
    EXPECT_EQ(BarPosition(), kRest);
    H().Wait(0.5f);
    EXPECT_EQ(BarPosition(), kRest);
}

// The hint moves the bar around its resting place and would pull it away from the second page. The
// request still has to be cleared, or it would run later, when the first page is back.
TEST_F(InventoryTest, PageHintIsSkippedWhileTheSecondPageShows) {
    Load();
    Give(5, "Globe", 5);
    ShowSecondPage();
    GM().inventoryMoveInt = 6;
    H().Steps(1);
    EXPECT_EQ(GM().inventoryMoveInt, 0);
    H().Wait(0.5f);
    EXPECT_EQ(BarX(), kSecondPageX);
    EXPECT_TRUE(Active("Arrow Back"));
    EXPECT_FALSE(Active("Arrow Next"));
}

}  // namespace
}  // namespace inventorytest
