/*
 * Lays photo pieces in a frame, drags them, restacks them and tests whether the picture is
 * complete. A click on the frame activates and clamps the piece of the selected item; a press on a
 * piece restacks it and records the offset that later drags apply; a release compares local
 * positions with the targets. Placing and pressing both run LayerSort and then PosZSort on the
 * same piece, so drawing order and depth agree. The stacking is stored nowhere else: each sort
 * reads it back from the sprites' sorting orders.
 */
#include "puzzles/common/PhotoJigsaw.h"

#include <algorithm>
#include <numeric>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Shared.h"
#include "host/Host.h"

namespace game {

namespace {

constexpr int kPlaceSound = 5;

// A missing object or one without a sprite reads as 0, so it still fills its slot and the orders
// keep the indexing of the piece list.
int SortingOrderOf(const host::ObjectRef& ref) {
    host::Object* o = ref.get();
    if (!o) return 0;
    const host::Sprite* sprite = o->GetSprite();
    return sprite ? sprite->sortingOrder : 0;
}

void SetSortingOrder(const host::ObjectRef& ref, int order) {
    host::Object* o = ref.get();
    if (!o) return;
    if (host::Sprite* sprite = o->GetSprite())
        sprite->sortingOrder = order;
    else
        host::Log("no sprite on " + o->Path() + " for a sorting order");
}

void SetLocalZ(const host::ObjectRef& ref, float z) {
    host::Object* o = ref.get();
    if (!o) return;
    host::Vec3 p = o->LocalPosition();
    p.z = z;
    o->SetLocalPosition(p);
}

// Below `low` gives `low`, else above `high` gives `high` (defined for crossed limits too).
float ClampInto(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The index of `piece` in `pieces`, or the length when it is not there (then every entry is an
// "other" piece).
std::size_t IndexOf(const std::vector<host::ObjectRef>& pieces, const host::ObjectRef& piece) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] == piece) return i;
    return pieces.size();
}

std::vector<int> SortingOrders(const std::vector<host::ObjectRef>& pieces) {
    std::vector<int> orders;
    orders.reserve(pieces.size());
    for (auto& p : pieces) orders.push_back(SortingOrderOf(p));
    return orders;
}

}  // namespace

// ---- stacking ------------------------------------------------------------------------------------

std::vector<std::size_t> jigsaw::OthersByOrder(const std::vector<int>& orders, std::size_t top) {
    std::vector<std::size_t> others;
    others.reserve(orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i)
        if (i != top) others.push_back(i);
    // Stability is what keeps equal orders in list order: orders 5, 7, 5 with top 1 give the
    // indexes 0, 2.
    std::stable_sort(others.begin(), others.end(),
                     [&orders](std::size_t a, std::size_t b) { return orders[a] < orders[b]; });
    return others;
}

// With layerMin 10 and pieces A, B, C at 10, 11, 12, touching A gives A 12, B 10 and C 11. All
// orders are read before the first one is written, so the new values cannot disturb the ranking.
void jigsaw::LayerSort(const std::vector<host::ObjectRef>& pieces, host::ObjectRef piece, int layerMin) {
    const int count = static_cast<int>(pieces.size());
    const std::vector<std::size_t> others = OthersByOrder(SortingOrders(pieces), IndexOf(pieces, piece));
    SetSortingOrder(piece, layerMin + count - 1);
    int order = layerMin;
    for (std::size_t i : others) SetSortingOrder(pieces[i], order++);
}

// Ranks by sorting order, not by the current z; running after LayerSort is fine because that keeps
// the others' relative order. With posZMin -2 and three pieces, the touched one gets -4 and the
// others -2 and -3 from the bottom up.
void jigsaw::PosZSort(const std::vector<host::ObjectRef>& pieces, host::ObjectRef piece, float posZMin) {
    const float count = static_cast<float>(pieces.size());
    const std::vector<std::size_t> others = OthersByOrder(SortingOrders(pieces), IndexOf(pieces, piece));
    SetLocalZ(piece, posZMin - (count - 1));
    float z = posZMin;
    for (std::size_t i : others) {
        SetLocalZ(pieces[i], z);
        z -= 1;
    }
}

// ---- PhotoFrame ----------------------------------------------------------------------------------

host::Sequence PhotoFrame::FirstFrame() {
    if (nowPosition && nowPosition->empty()) nowPosition.reset();
    return {};
}

void PhotoFrame::Click() {
    GameManager* gm = Manager();
    if (!gm || gm->nowPosition != nowPosition) return;
    // The shorter list sets the limit, so an entry without a partner is ignored.
    const std::size_t count = std::min(itemStrings.size(), photoPieces.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh for every entry: using the item up clears the selection.
        if (gm->inventory.inventorySelectString != itemStrings[i]) continue;
        host::ObjectRef pieceRef = photoPieces[i];
        gm->ActiveOn(pieceRef);
        if (host::Object* piece = pieceRef.get()) {
            const host::Vec3 pointer = host::ScreenToWorld(host::PointerScreen(), -1);
            piece->SetPosition({pointer.x, pointer.y, -2});
            // The pointer gives a world position but the limits are local, so the position is read
            // back in local space before clamping.
            host::Vec3 p = piece->LocalPosition();
            p.x = ClampInto(p.x, clampMinX, clampMaxX);
            p.y = ClampInto(p.y, clampMinY, clampMaxY);
            // This depth is provisional: PosZSort below sets the final local z.
            p.z = -2;
            piece->SetLocalPosition(p);
        }
        PlaySound(kPlaceSound);
        gm->useItem();
        jigsaw::LayerSort(photoPieces, pieceRef, layerMin);
        jigsaw::PosZSort(photoPieces, pieceRef, posZMin);
    }
}

// ---- PhotoPiece ----------------------------------------------------------------------------------

void PhotoPiece::Created() {
    cam_ = host::MainCamera();
}

host::Vec3 PhotoPiece::GetMousePos() {
    host::Vec3 p = host::ScreenToWorld(host::PointerScreen(), 0);
    p.z = 0;
    return p;
}

void PhotoPiece::PointerDown() {
    host::Object& self = GetObject();
    // Taken before the sort for x and y only; the depth is read again once the sort has changed
    // it.
    const host::Vec3 piece = self.Position();
    const host::Vec3 pointer = GetMousePos();
    jigsaw::LayerSort(attachments, ObjectHandle(), layerMin);
    jigsaw::PosZSort(attachments, ObjectHandle(), posZMin);
    // The drag holds the depth the sort just gave the piece, so the piece drawn on top stays the
    // one nearest the camera for clicks.
    dragOffset_ = {piece.x - pointer.x, piece.y - pointer.y, self.Position().z};
    const host::Object* edition = steamManager.get();
    // An unset marker adds no offset, just as an active one.
    if (edition && !edition->ActiveSelf()) {  // the phone edition
        dragOffset_.x += mobilePosControlX;
        dragOffset_.y += mobilePosControlY;
    }
}

void PhotoPiece::Drag() {
    host::Object& self = GetObject();
    const host::Vec3 pointer = GetMousePos();
    // The offset keeps the grabbed point under the pointer: a piece at x 100 pressed at 90 has
    // offset 10, so a pointer at 120 puts it at 130.
    host::Vec3 p{pointer.x + dragOffset_.x, pointer.y + dragOffset_.y, dragOffset_.z};
    self.SetPosition(p);
    host::Object* standard = standardPosition.get();
    // Without a reference point the piece follows the pointer with no limits.
    if (!standard) return;
    const host::Vec3 s = standard->Position();
    p = self.Position();
    // The lower bound first, then the upper: with crossed limits the upper one wins.
    p.x = std::max(p.x, s.x + zoomScale * clampMinX);
    // With the reference at x 50, zoomScale 2 and clampMaxX 30, the piece stops at world x 110.
    p.x = std::min(p.x, s.x + zoomScale * clampMaxX);
    p.y = std::max(p.y, s.y + zoomScale * clampMinY);
    p.y = std::min(p.y, s.y + zoomScale * clampMaxY);
    self.SetPosition(p);
}

// ---- PhotoPieceClear -----------------------------------------------------------------------------

void PhotoPieceClear::PointerUp() {
    for (std::size_t i = 0; i < photoPieces.size(); ++i) {
        const host::Object* piece = photoPieces[i].get();
        // A missing piece or target coordinate means not complete; it is not skipped.
        if (!piece || i >= clearX.size() || i >= clearY.size()) return;
        const host::Vec3 p = piece->LocalPosition();
        if (!jigsaw::Within(p.x, clearX[i], gap) || !jigsaw::Within(p.y, clearY[i], gap)) return;
    }
    Clear();
}

void PhotoPieceClear::Clear() {
    GameManager* gm = Manager();
    if (!gm) return;
    // At most one of these runs, and the first match wins: a sound number other than 0 takes
    // precedence over the dark effect.
    if (clearEffect)
        gm->ClearEffect();
    else if (clearSfxNumber != 0)
        PlaySound(clearSfxNumber);
    else if (clearEffectDark)
        gm->ClearEffectDark();
    for (auto& o : clearOnObejects) gm->ActiveOn(o);
    for (auto& o : clearOffObjects) gm->ActiveOff(o);
}

}  // namespace game
