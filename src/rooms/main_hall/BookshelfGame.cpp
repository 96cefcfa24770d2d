/*
 * Lets the player swap books by two clicks and slides a panel away once they are in order. The
 * pick is not stored in a member: the marker's active flag says that a book is picked, and its x
 * says which one. Swaps therefore find the first book by position, and the order test reads
 * positions again after each second click.
 */
#include "rooms/main_hall/BookshelfGame.h"

#include "core/GameManager.h"
#include "core/Shared.h"
#include "rooms/main_hall/HallSupport.h"

namespace game {

namespace {

constexpr int kBookSound = 1;

void SetXY(host::Object& o, float x, float y, float z) {
    o.SetLocalPosition({x, y, z});
}

}  // namespace

bool BookshelfGame::InOrder(const std::vector<float>& bookX, float gap) {
    std::size_t count = 0;
    for (std::size_t j = 0; j < bookX.size(); ++j) {
        const float slot = kSlotWidth * static_cast<float>(j);
        // With a gap of 5, book 2 must stand between 87 and 97, both ends included.
        if (slot - gap <= bookX[j] && bookX[j] <= slot + gap) ++count;
    }
    return count == bookX.size();
}

host::Sequence BookshelfGame::FirstFrame() {
    hall::EmptyViewToNull(nowPosition);
    return {};
}

void BookshelfGame::Click() {
    // Solving switches this entry off, which ends the game for further clicks.
    if (!hall::InView(nowPosition) || !hall::IsActive(hall::Entry(books, kSwitch, "books"))) return;
    host::Object* marker = up.get();
    if (!marker) return;
    if (!marker->ActiveSelf()) {
        UP();
        return;
    }
    // Exact comparison works because UP copied the picked book's x into the marker unchanged.
    if (marker->LocalPosition().x != GetObject().LocalPosition().x)
        Change();
    else
        Down();
    Clear();
}

void BookshelfGame::UP() {
    PlaySound(kBookSound);
    host::Object& marker = *up.get();
    marker.SetActive(true);
    host::Object& self = GetObject();
    const host::Vec3 b = self.LocalPosition();
    SetXY(marker, b.x, kMarkerY, marker.LocalPosition().z);
    SetXY(self, b.x, kBookY, b.z);
}

void BookshelfGame::Change() {
    PlaySound(kBookSound);
    host::Object& marker = *up.get();
    marker.SetActive(false);
    const float pickedX = marker.LocalPosition().x;
    host::Object* picked = nullptr;
    // This search must come before any book moves: once this book stood at pickedX too, it would
    // match as well.
    for (const auto& ref : books)
        if (host::Object* o = ref.get(); o && o->LocalPosition().x == pickedX) picked = o;
    host::Object& self = GetObject();
    const host::Vec3 b = self.LocalPosition();
    // With the picked book at 46 and this one at 138, they end at 138 and 46. The marker's saved x
    // keeps the first place known after the move.
    if (picked) SetXY(*picked, b.x, kBookY, b.z);
    SetXY(self, pickedX, kBookY, b.z);
}

void BookshelfGame::Down() {
    PlaySound(kBookSound);
    up.get()->SetActive(false);
}

void BookshelfGame::Clear() {
    std::vector<float> x;
    x.reserve(books.size());
    // Entry 12, the switch, is tested like the books, so it must stand within `gap` of x = 552.
    for (const auto& ref : books) {
        const host::Object* o = ref.get();
        x.push_back(o ? o->LocalPosition().x : -1.0e9f);  // a missing book stands in no slot
    }
    if (!InOrder(x, gap)) return;
    GameManager* gm = Manager();
    if (gm) gm->StartSequence(gm->ClearEffectC());
    hall::SetActive(hall::Entry(books, kSwitch, "books"), false);
    hall::SetActive(bookClear, true);
}

host::Sequence BookshelfGameClear::FirstFrame() {
    StartSequence(Change(), "Change");
    return {};
}

host::Sequence BookshelfGameClear::Change() {
    GameManager* gm = Manager();
    if (!gm) co_return;
    gm->ScreenArrowNone();
    StartSequence(gm->Move_SmoothStep(ObjectHandle(), 0, moveY, moveTime));
    co_await host::Seconds(moveTime);
    // The manager is fetched again because it may have gone during the wait.
    if (!(gm = Manager())) co_return;
    hall::SetActive(bookClear, true);
    hall::SetActive(bookQuiz, false);
    gm->ScreenArrowBottom();
}

}  // namespace game
