// The photo jigsaw: pieces found as items are laid in a frame and dragged into place; the picture
// is complete when every piece lies within `gap` of its target on both axes.
//
// Stacking among the N pieces of one photograph: sorting orders run from layerMin (bottom) to
// layerMin + N - 1 (top), local z from posZMin (bottom) to posZMin - (N - 1) (top), so the piece
// drawn on top is also the one nearest the camera for clicks. The piece last touched goes on top;
// the others keep their relative order and close up the gap.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

namespace jigsaw {

// The other pieces of `pieces` (all but `top`) in stacking order: ascending by `orders` (their
// current sorting orders, same indexing as `pieces`), equal orders in list order.
std::vector<std::size_t> OthersByOrder(const std::vector<int>& orders, std::size_t top);

// Puts `piece` on top of `pieces` by sorting order, then by local z.
void LayerSort(const std::vector<host::ObjectRef>& pieces, host::ObjectRef piece, int layerMin);
void PosZSort(const std::vector<host::ObjectRef>& pieces, host::ObjectRef piece, float posZMin);

// True when `value` lies in [target - gap, target + gap], bounds included.
inline bool Within(float value, float target, float gap) {
    return value >= target - gap && value <= target + gap;
}

}  // namespace jigsaw

// On the frame: a click with a piece's item selected (in the frame's view) lays that piece under
// the pointer, inside the clamp limits, on top of the others, and uses the item up.
class PhotoFrame : public host::Component {
public:
    host::OptString nowPosition;  // the view in which the frame takes items; empty or null: no view
    std::vector<std::string> itemStrings;
    std::vector<host::ObjectRef> photoPieces;  // same order as itemStrings; inactive until placed
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // local position limits
    int layerMin = 0;
    float posZMin = 0;

    OSSIVANE_FIELDS(PhotoFrame, nowPosition, itemStrings, photoPieces, clampMinX, clampMaxX, clampMinY,
                    clampMaxY, layerMin, posZMin);
    static void Describe(host::Schema<PhotoFrame>& s) {
        s.SameLength(&PhotoFrame::itemStrings, &PhotoFrame::photoPieces);
    }

    host::Sequence FirstFrame() override;
    void Click() override;
};

// On each piece: a press brings it to the top; a drag moves it with the pointer (its world z held
// at the top depth the press gave it), inside limits around `standardPosition` scaled by `zoomScale`.
class PhotoPiece : public host::Component {
public:
    std::vector<host::ObjectRef> attachments;  // every piece of the photograph, this one included
    host::ObjectRef standardPosition;          // reference point of the drag limits
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;
    float zoomScale = 0;
    int layerMin = 0;
    float posZMin = 0;
    host::ObjectRef steamManager;  // the edition marker: active on desktop, inactive on phones
    float mobilePosControlX = 0, mobilePosControlY = 0;  // phone edition: piece offset from the finger

    OSSIVANE_FIELDS(PhotoPiece, attachments, standardPosition, clampMinX, clampMaxX, clampMinY, clampMaxY,
                    zoomScale, layerMin, posZMin, steamManager, mobilePosControlX, mobilePosControlY);

    void Created() override;
    void PointerDown() override;
    void Drag() override;

private:
    host::ObjectRef cam_;    // the main camera, taken when created
    host::Vec3 dragOffset_;  // piece minus pointer at the press; z: the piece's world z once on top
    host::Vec3 GetMousePos();
};

// The completion check, run at each release after a press on its own object.
class PhotoPieceClear : public host::Component {
public:
    std::vector<host::ObjectRef> photoPieces;
    std::vector<float> clearX, clearY;  // target local position of each piece
    float gap = 0;                      // allowed distance on each axis, inclusive
    bool clearEffect = false;
    bool clearEffectDark = false;
    host::SoundOrNone clearSfxNumber;
    std::vector<host::ObjectRef> clearOnObejects, clearOffObjects;

    OSSIVANE_FIELDS(PhotoPieceClear, photoPieces, clearX, clearY, gap, clearEffect, clearEffectDark,
                    clearSfxNumber, clearOnObejects, clearOffObjects);
    static void Describe(host::Schema<PhotoPieceClear>& s) {
        s.SameLength(&PhotoPieceClear::photoPieces, &PhotoPieceClear::clearX, &PhotoPieceClear::clearY);
    }

    void PointerUp() override;

private:
    void Clear();
};

}  // namespace game
