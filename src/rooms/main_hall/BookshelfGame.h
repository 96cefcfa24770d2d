// The bookshelf's book game. Books stand in slots at local x = 46 * j of their common parent; a
// click picks a book (the marker `up` shows under it), a second click on another book swaps the
// two, on the same book puts it down. After every swap or put-down the shelf is tested: when book
// j stands within `gap` of slot j for every j, the flash plays, entry 12 of `books` (the puzzle's
// switch) is switched off and `bookClear` on, whose BookshelfGameClear slides the panel away.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class BookshelfGame : public host::Component {
public:
    static constexpr float kSlotWidth = 46.0f;  // slot j at local x = 46 * j
    static constexpr float kBookY = 22.0f;      // a touched book's local y
    static constexpr float kMarkerY = -125.0f;  // the pick marker's local y
    static constexpr std::size_t kSwitch = 12;  // the entry of `books` that is the puzzle's switch

    host::OptString nowPosition;
    std::vector<host::ObjectRef> books;  // solution order: book j belongs in slot j
    host::ObjectRef up;                  // the pick marker
    float gap = 0;                       // slot tolerance, local units
    host::ObjectRef bookClear;

    OSSIVANE_FIELDS(BookshelfGame, nowPosition, books, up, gap, bookClear);
    static void Describe(host::Schema<BookshelfGame>& s) {
        s.Refine(&BookshelfGame::books).MinLength(kSwitch + 1);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

    // Whether every book stands in its own slot: 46 j - gap <= x_j <= 46 j + gap.
    static bool InOrder(const std::vector<float>& bookX, float gap);

private:
    void UP();
    void Down();
    void Change();
    void Clear();
};

// The panel in front of what the shelf hides: on its first frame it hides the arrows, slides by
// `moveY` over `moveTime`, then shows `bookClear`, hides `bookQuiz` and shows the bottom arrow.
class BookshelfGameClear : public host::Component {
public:
    host::ObjectRef bookQuiz;
    host::ObjectRef bookClear;
    float moveY = 0;  // relative, local units
    float moveTime = 0;

    OSSIVANE_FIELDS(BookshelfGameClear, bookQuiz, bookClear, moveY, moveTime);
    static void Describe(host::Schema<BookshelfGameClear>& s) { s.Tag("sets-arrow-mode"); }

    host::Sequence FirstFrame() override;

private:
    host::Sequence Change();
};

}  // namespace game
