/*
 * Takes the player back out of the current view. Input that passes Ready picks a fade length from
 * nowPosition; BottomFade then waits out the fade-in, looks up the view's table row and hands it
 * to Apply before the fade-out starts. Apply writes the next view name and drives backgrounds,
 * camera, room objects and arrows, mostly through the game manager. Because the manager can change
 * during a wait, the Sequences fetch GameManager::instance again afterwards.
 */
#include "navigation/ScreenArrow_Bottom.h"

#include "core/GameManager.h"
#include "host/Host.h"
#include "navigation/NavigationSupport.h"

namespace game {

namespace {

// The egg cup's lid (element 21 of the Alchemist Room's objects) rests at this local y.
constexpr int kEggCupLid = 21;
constexpr float kLidRestY = -80.7f;
// Serves twice: as the wait before the lid starts to fall and as the length of the fall.
constexpr float kLidDropTime = 0.5f;
constexpr int kLidDropSound = 20;

// The mouse trap: bait (17) and the open trap (18) both present spring it into the closed trap (19).
constexpr int kTrapBait = 17;
constexpr int kTrapOpen = 18;
constexpr int kTrapClosed = 19;
constexpr int kTrapSound = 54;

}  // namespace

// The elements named above fit these lengths: the lid (21) and the trap (17 to 19) lie below 25.
// RoomObject still goes through nav::Element, so an index past the end gives null.
void ScreenArrow_Bottom::Describe(host::Schema<ScreenArrow_Bottom>& s) {
    s.Refine(&ScreenArrow_Bottom::mainHallObjects).MinLength(16);
    s.Refine(&ScreenArrow_Bottom::alchemistRoomObjects).MinLength(25);
    s.Refine(&ScreenArrow_Bottom::astronomerRoomObjects).MinLength(23);
    s.Refine(&ScreenArrow_Bottom::biologistRoomObjects).MinLength(25);
    s.Refine(&ScreenArrow_Bottom::lastRoomObjects).MinLength(37);
}

// Work dereferences GameManager::instance without a check, so both input paths must pass this test
// first.
bool ScreenArrow_Bottom::Ready() {
    GameManager* gm = GameManager::instance;
    return gm != nullptr && nav::IsShown(GetObject()) && !nav::FadeRunning(*gm);
}

void ScreenArrow_Bottom::Click() {
    if (Ready()) Work();
}

void ScreenArrow_Bottom::EveryFrame() {
    if ((host::KeyPressed(host::Key::Escape) || host::KeyPressed(host::Key::Down)) && Ready()) Work();
}

void ScreenArrow_Bottom::Work() {
    const host::OptString& now = GameManager::instance->nowPosition;
    // One match is enough, so duplicates in the list change nothing. A null nowPosition matches no
    // entry and gets the short fade.
    int matches = 0;
    for (const std::string& place : longFadePlace)
        if (now && *now == place) ++matches;
    StartSequence(BottomFade(matches > 0 ? kLongFade : kShortFade));
}

host::Sequence ScreenArrow_Bottom::BottomFade(float fadeTime) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(fadeTime));
    co_await host::Seconds(fadeTime);
    // Work_1 and Work_015 use the instance unchecked, so it has to be tested again after the wait.
    if (!(gm = GameManager::instance)) co_return;
    // Exact float comparison works because Work passes one of the two constants unaltered; any
    // other length would use the long-fade rows. The row is found by nowPosition as it stands now,
    // not as it was at the click.
    if (fadeTime == kShortFade)
        Work_015();
    else
        Work_1();
    // Starts even when no row matched; the view is then left as it was.
    StartSequence(gm->FadeOut(fadeTime));
}

void ScreenArrow_Bottom::Work_1() {
    if (const views::ViewRow* row = views::FindRow(views::LongFadeRows(), GameManager::instance->nowPosition))
        Apply(*row);
}

void ScreenArrow_Bottom::Work_015() {
    if (const views::ViewRow* row =
            views::FindRow(views::ShortFadeRows(), GameManager::instance->nowPosition))
        Apply(*row);
}

// A negative element turns into a huge index in the cast, so nav::Element reports it and returns
// null.
host::Object* ScreenArrow_Bottom::RoomObject(views::Room room, int element) {
    const auto index = static_cast<std::size_t>(element);
    switch (room) {
        case views::Room::MainHall:
            return nav::Element(mainHallObjects, index, "mainHallObjects");
        case views::Room::AlchemistRoom:
            return nav::Element(alchemistRoomObjects, index, "alchemistRoomObjects");
        case views::Room::AstronomerRoom:
            return nav::Element(astronomerRoomObjects, index, "astronomerRoomObjects");
        case views::Room::BiologistRoom:
            return nav::Element(biologistRoomObjects, index, "biologistRoomObjects");
        case views::Room::LastRoom:
            return nav::Element(lastRoomObjects, index, "lastRoomObjects");
    }
    return nullptr;
}

// The main hall has a single background, so `background` is ignored there. The manager must exist.
host::Object* ScreenArrow_Bottom::RoomBackground(views::Room room, int background) {
    GameManager& gm = *GameManager::instance;
    const auto index = static_cast<std::size_t>(background);
    switch (room) {
        case views::Room::MainHall:
            return gm.backGround_MainHall.get();
        case views::Room::AlchemistRoom:
            return nav::Element(gm.backGround_AlchemistRoom, index, "backGround_AlchemistRoom");
        case views::Room::AstronomerRoom:
            return nav::Element(gm.backGround_AstronomerRoom, index, "backGround_AstronomerRoom");
        case views::Room::BiologistRoom:
            return nav::Element(gm.backGround_BiologistRoom, index, "backGround_BiologistRoom");
        case views::Room::LastRoom:
            return nav::Element(gm.backGround_LastRoom, index, "backGround_LastRoom");
    }
    return nullptr;
}

// A row's actions in order: the view name, the background or camera, the colliders, the extra
// actions, the arrow mode; the trap check alone comes after the mode.
void ScreenArrow_Bottom::Apply(const views::ViewRow& row) {
    GameManager& gm = *GameManager::instance;
    // A row without `then` clears the name, which stands for a room overview.
    if (row.then)
        gm.nowPosition = std::string(*row.then);
    else
        gm.nowPosition.reset();

    const views::Restoration& r = row.restoration;
    switch (r.kind) {
        case views::Restoration::Kind::Reset:
            gm.ResetBackGround(RoomBackground(row.room, r.background));
            break;
        case views::Restoration::Kind::Frame:
            if (host::Object* bg = RoomBackground(row.room, r.background)) {
                bg->SetLocalPosition({r.x, r.y, 0});
                bg->SetLocalScale({r.scale, r.scale, 1});
            }
            break;
        case views::Restoration::Kind::Step:
            // Here x and y count screens, not world units. CameraMove first snaps the camera to a
            // wall within 100 units, then adds the step: x = 0, y = -1 lowers it by 2160.
            gm.CameraMove(r.x, r.y);
            break;
    }

    for (int element : row.colliderOn) gm.ColliderOn(RoomObject(row.room, element));

    // Held back so that the check sees the objects' active flags as the row's other actions leave
    // them.
    bool trapCheck = false;
    for (const views::Extra& extra : row.also) {
        switch (extra.kind) {
            case views::Extra::Kind::Show:
                gm.TransparencyOn(RoomObject(row.room, extra.object), false);
                break;
            case views::Extra::Kind::ShowWithCollider:
                gm.TransparencyOn(RoomObject(row.room, extra.object), true);
                break;
            case views::Extra::Kind::Deactivate:
                gm.ActiveOff(RoomObject(row.room, extra.object));
                break;
            case views::Extra::Kind::LidDrop:
                StartSequence(EggCupLidDrop());
                break;
            case views::Extra::Kind::TrapCheck:
                trapCheck = true;
                break;
        }
    }

    switch (row.mode) {
        case views::ArrowMode::Scroll:
            gm.ScreenArrowScroll();
            break;
        case views::ArrowMode::Middle:
            gm.ScreenArrowMiddle();
            break;
        case views::ArrowMode::Bottom:
            gm.ScreenArrowBottom();
            break;
        case views::ArrowMode::Unchanged:
            break;
    }

    if (trapCheck) TrapCheck();
}

void ScreenArrow_Bottom::TrapCheck() {
    host::Object* bait = RoomObject(views::Room::BiologistRoom, kTrapBait);
    host::Object* open = RoomObject(views::Room::BiologistRoom, kTrapOpen);
    host::Object* closed = RoomObject(views::Room::BiologistRoom, kTrapClosed);
    // Both must be active, and springing the trap deactivates the open one, so a repeated check
    // does nothing until it is active again. The bait is left as it is.
    if (!bait || !open || !bait->ActiveSelf() || !open->ActiveSelf()) return;
    nav::PlaySoundEffect(kTrapSound);
    open->SetActive(false);
    if (closed) closed->SetActive(true);
}

// Runs on this arrow. The arrow modes hide it by tint and collider without deactivating it, so a
// change of mode does not stop the drop.
host::Sequence ScreenArrow_Bottom::EggCupLidDrop() {
    const host::ObjectRef lid = RoomObject(views::Room::AlchemistRoom, kEggCupLid);
    co_await host::Seconds(kLidDropTime);
    co_await host::NextFrame();
    // Resolved only after the wait, since the lid or the manager may be gone by then.
    host::Object* o = lid.get();
    GameManager* gm = GameManager::instance;
    if (!o || !gm) co_return;
    const float y = o->LocalPosition().y;
    // A lid exactly at rest gets no move and no sound. Otherwise the move is the difference: from
    // y = -30.7 it is -50.
    if (y == kLidRestY) co_return;
    gm->ColliderOff(lid);
    StartSequence(gm->Move_SpeedUp(lid, 0, kLidRestY - y, kLidDropTime));
    // The move was started, not awaited, so this equal wait times the sound and the collider's
    // return to the end of the fall.
    co_await host::Seconds(kLidDropTime);
    nav::PlaySoundEffect(kLidDropSound);
    if ((gm = GameManager::instance)) gm->ColliderOn(lid);
}

}  // namespace game
