// Four small components of the main hall's views: the pigeon that calls when clicked and is
// settled by its item, the earthworm that wiggles when clicked and is dug up by its item, the
// mouse that plays a short eating loop, and the magnet dragged along a vertical line. Their
// progress is the active flags of their authored objects; the toggled pictures of the call and the
// eating loop are never saved.
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class MainHallPigeon : public host::Component {
public:
    static constexpr int kSettleSound = 5;
    static constexpr int kCallSound = 61;

    host::OptString nowPosition;
    std::string itemString;                 // the item that settles it
    std::vector<host::ObjectRef> chickens;  // 0 at rest, 1 calling, 2 settled
    float cockTime = 0;                     // seconds the calling picture stays

    OSSIVANE_FIELDS(MainHallPigeon, nowPosition, itemString, chickens, cockTime);
    static void Describe(host::Schema<MainHallPigeon>& s) {
        s.Refine(&MainHallPigeon::chickens).MinLength(3);
    }

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence Cock();
};

class Earthworm : public host::Component {
public:
    static constexpr int kDugSound = 28;
    static constexpr float kWiggle = 5.0f;  // units up, then down again

    host::OptString nowPosition;
    std::string itemString;
    float moveTime = 0;                          // seconds of each half of the wiggle
    std::vector<host::ObjectRef> clearOnObject;  // entries 0 and 1 on when dug up
    host::ObjectRef clearOffObject;

    OSSIVANE_FIELDS(Earthworm, nowPosition, itemString, moveTime, clearOnObject, clearOffObject);
    static void Describe(host::Schema<Earthworm>& s) { s.Refine(&Earthworm::clearOnObject).MinLength(2); }

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence Fail();
};

class MouseEat : public host::Component {
public:
    host::OptString nowPosition;
    host::ObjectRef mouseImage;          // the mouse reacts only while this is active
    std::vector<host::ObjectRef> mouse;  // the two pictures of the eating loop
    float eatTime = 0;                   // seconds per picture

    OSSIVANE_FIELDS(MouseEat, nowPosition, mouseImage, mouse, eatTime);
    static void Describe(host::Schema<MouseEat>& s) { s.Refine(&MouseEat::mouse).MinLength(2); }

    host::Sequence FirstFrame() override;
    void Click() override;

private:
    host::Sequence Eat();
    void Show(std::size_t picture);
};

// Dragged by the pointer, held on the vertical line 96 x zoomScale right of the reference and
// between its two limits. It reacts wherever its collider is on (no view gate). The pointer is
// read through the main camera at the moment of each event.
class Magnet : public host::Component {
public:
    static constexpr float kLineX = 96.0f;  // the line's x from the reference, before zoomScale

    host::ObjectRef standardPosition;
    float clampMinY = 0, clampMaxY = 0;  // from the reference's y, before zoomScale
    float zoomScale = 0;                 // scale of the view the magnet is seen in

    OSSIVANE_FIELDS(Magnet, standardPosition, clampMinY, clampMaxY, zoomScale);

    void PointerDown() override;
    void Drag() override;

private:
    static host::Vec3 PointerWorld();
    host::Vec3 offset_{};  // own world position less the pointer's, and own world z, at the press
};

}  // namespace game
