// The book game: picking, putting down and swapping books, the solution test and its tolerance, the
// view gate and the switch, and the panel that slides away when the shelf is solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rooms/main_hall/BookshelfGame.h"
#include "rooms_main_hall/hall_scene.h"

namespace {

using game::BookshelfGame;
using hallscene::HallScene;

constexpr int kBooks = 13;
const std::vector<int> kShippedStart = {7, 2, 11, 0, 9, 4, 12, 1, 5, 10, 3, 8, 6};  // book in slot j

std::string Book(int j) {
    return "Shelf/Books/Book " + std::to_string(j);
}

// "Shelf/Books/Book j" standing in the slots of `start` (book start[k] in slot k), the marker, the
// panel "Shelf/Panel" (BookshelfGameClear: slides 260 over 1.2 s) and "Shelf/Hollow".
std::string Shelf(const std::vector<int>& start, float gap = 1) {
    std::string list;
    for (int j = 0; j < kBooks; ++j) list += (j ? ", \"" : "\"") + Book(j) + "\"";
    std::vector<int> slotOf(kBooks);
    for (int k = 0; k < kBooks; ++k) slotOf[static_cast<std::size_t>(start[static_cast<std::size_t>(k)])] = k;
    std::string books;
    for (int j = 0; j < kBooks; ++j) {
        if (j) books += ",";
        books += R"({"name": "Book )" + std::to_string(j) + R"(", "position": [)" +
                 std::to_string(46 * slotOf[static_cast<std::size_t>(j)]) + R"(, 0, -2], )" +
                 hallscene::Box(40, 200) +
                 R"(, "components": [{"type": "BookshelfGame", "nowPosition": "Shelf", "books": [)" + list +
                 R"(], "up": "Shelf/Books/Marker", "gap": )" + std::to_string(gap) +
                 R"(, "bookClear": "Shelf/Panel"}]})";
    }
    return R"({"name": "Shelf", "children": [
      {"name": "Books", "children": [{"name": "Marker", "active": false, "position": [0, 0, -1]}, )" +
           books + R"(]},
      {"name": "Panel", "active": false, "position": [300, 0, -3], "components": [
        {"type": "BookshelfGameClear", "bookQuiz": "Shelf/Books", "bookClear": "Shelf/Hollow", "moveY": 260,
         "moveTime": 1.2}]},
      {"name": "Hollow", "active": false}]})";
}

std::vector<int> Identity() {
    std::vector<int> v(kBooks);
    for (int j = 0; j < kBooks; ++j) v[static_cast<std::size_t>(j)] = j;
    return v;
}

TEST(BookshelfOrder, EveryBookWithinGapOfItsOwnSlot) {
    struct Case {
        std::vector<float> x;
        float gap;
        bool inOrder;
    };
    const Case cases[] = {
        {{0, 46, 92}, 0, true},       // exact slots with no tolerance
        {{0, 46.5f, 92}, 0, false},   // gap 0 needs exact slots
        {{-1, 47, 91}, 1, true},      // both bounds are inclusive
        {{0, 47.01f, 92}, 1, false},  // just past the upper bound
        {{46, 0, 92}, 1, false},      // two books traded
        {{}, 1, true},                // no books: nothing out of place
    };
    for (const Case& c : cases) EXPECT_EQ(BookshelfGame::InOrder(c.x, c.gap), c.inOrder) << c.x.size();
}

TEST(BookshelfGame, PickShowsTheMarkerUnderTheBookAndRunsNoTest) {
    HallScene g;
    ASSERT_TRUE(g.Start(Shelf(Identity()), "Shelf"));  // already in order
    g.Click(Book(3));
    EXPECT_TRUE(g.Active("Shelf/Books/Marker"));
    EXPECT_EQ(g.Local("Shelf/Books/Marker").x, 138.0f);
    EXPECT_EQ(g.Local("Shelf/Books/Marker").y, -125.0f);
    EXPECT_EQ(g.Local(Book(3)).y, 22.0f);
    EXPECT_EQ(g.NewSounds(1), 1);
    EXPECT_TRUE(g.Active(Book(12)));  // the pick alone never solves
    EXPECT_FALSE(g.Active("Shelf/Panel"));
    // Putting it down runs the test: a shelf in order is solved at that moment.
    g.Click(Book(3));
    EXPECT_FALSE(g.Active("Shelf/Books/Marker"));
    EXPECT_EQ(g.NewSounds(1), 1);
    EXPECT_EQ(g.NewSounds(29), 1);
    EXPECT_FALSE(g.Active(Book(12)));
    EXPECT_TRUE(g.Active("Shelf/Panel"));
}

TEST(BookshelfGame, TwoBooksTradePlacesExactly) {
    HallScene g;
    ASSERT_TRUE(g.Start(Shelf(kShippedStart), "Shelf"));
    // Book 7 in slot 0 and book 6 in slot 12.
    g.Click(Book(7));
    g.Click(Book(6));
    EXPECT_EQ(g.Local(Book(7)).x, 552.0f);
    EXPECT_EQ(g.Local(Book(6)).x, 0.0f);
    EXPECT_EQ(g.Local(Book(7)).y, 22.0f);
    EXPECT_EQ(g.Local(Book(6)).y, 22.0f);
    EXPECT_FALSE(g.Active("Shelf/Books/Marker"));
    EXPECT_EQ(g.NewSounds(1), 2);
    EXPECT_TRUE(g.Active(Book(12)));
}

// Random picks and clicks against a model of the shelf (slot of every book, the picked book): the
// books only ever trade slots, the solve comes exactly when the model is in order, never earlier.
TEST(BookshelfGame, RandomClicksAgreeWithAModelOfTheShelf) {
    std::mt19937 random(2704);
    for (int run = 0; run < 6; ++run) {
        std::vector<int> start = Identity();
        std::shuffle(start.begin(), start.end(), random);
        HallScene g;
        ASSERT_TRUE(g.Start(Shelf(start), "Shelf"));
        std::vector<int> slot(kBooks);
        for (int k = 0; k < kBooks; ++k)
            slot[static_cast<std::size_t>(start[static_cast<std::size_t>(k)])] = k;
        int picked = -1;
        auto inOrder = [&] {
            for (int j = 0; j < kBooks; ++j)
                if (slot[static_cast<std::size_t>(j)] != j) return false;
            return true;
        };
        for (int click = 0; click < 400 && g.Active(Book(12)); ++click) {
            // Mostly clicks that move a book out of the way toward its slot, so runs do finish.
            int b = static_cast<int>(random() % kBooks);
            if (picked >= 0 && random() % 3 != 0) {
                // the book standing in the picked book's own slot
                for (int j = 0; j < kBooks; ++j)
                    if (slot[static_cast<std::size_t>(j)] == picked) b = j;
            }
            g.Click(Book(b));
            bool test = false;
            if (picked < 0) {
                picked = b;
            } else {
                if (picked != b)
                    std::swap(slot[static_cast<std::size_t>(picked)], slot[static_cast<std::size_t>(b)]);
                picked = -1;
                test = true;
            }
            for (int j = 0; j < kBooks; ++j)
                ASSERT_EQ(g.Local(Book(j)).x, 46.0f * static_cast<float>(slot[static_cast<std::size_t>(j)]))
                    << "run " << run << " click " << click << " book " << j;
            ASSERT_EQ(g.Active("Shelf/Books/Marker"), picked >= 0);
            ASSERT_EQ(g.Active(Book(12)), !(test && inOrder())) << "run " << run << " click " << click;
        }
        EXPECT_FALSE(g.Active(Book(12))) << "run " << run << " never finished";
        EXPECT_TRUE(g.Active("Shelf/Panel"));
    }
}

TEST(BookshelfGame, IgnoresClicksInAnotherViewAndOnceSolved) {
    HallScene g;
    ASSERT_TRUE(g.Start(Shelf(Identity()), std::nullopt));
    g.Click(Book(0));
    EXPECT_FALSE(g.Active("Shelf/Books/Marker"));
    EXPECT_EQ(g.NewSounds(1), 0);
    g.Manager().nowPosition = "Shelf";
    g.At(Book(12))->SetActive(false);  // the switch off: solved
    g.Click(Book(0));
    EXPECT_FALSE(g.Active("Shelf/Books/Marker"));
    EXPECT_EQ(g.NewSounds(1), 0);
}

TEST(BookshelfGameClear, SlidesThePanelThenShowsTheHollowWithTheBottomArrow) {
    HallScene g;
    ASSERT_TRUE(g.Start(Shelf(Identity()), "Shelf"));
    g.Manager().ScreenArrowScroll();
    g.At("Shelf/Panel")->SetActive(true);
    g.host.Steps(1);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.ArrowShown(i)) << i;
    g.host.Wait(1.15f);
    EXPECT_TRUE(g.Active("Shelf/Books"));
    EXPECT_FALSE(g.Active("Shelf/Hollow"));
    g.host.Wait(0.1f);
    EXPECT_NEAR(g.Local("Shelf/Panel").y, 260.0f, 1e-3);
    EXPECT_EQ(g.Local("Shelf/Panel").x, 300.0f);
    EXPECT_TRUE(g.Active("Shelf/Hollow"));
    EXPECT_FALSE(g.Active("Shelf/Books"));
    EXPECT_TRUE(g.ArrowShown(1));
    for (int i : {0, 2, 3, 4, 5}) EXPECT_FALSE(g.ArrowShown(i)) << i;
}

}  // namespace
