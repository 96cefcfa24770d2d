/*
 * Moves the player from the hall into a room behind a covered screen. Click picks one of two
 * sequences; both cover the screen, wait, call EnterRoom and finally uncover it. The fades run on
 * the game manager while the waits run in the door's sequence, so the shared time constants are
 * what keeps them in step. The manager is read again after each wait, and a missing one ends the
 * sequence there.
 */
#include "rooms/main_hall/RoomDoor.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "persistence/DataManager.h"

namespace game {

namespace {

constexpr int kGameFileSlot = 1;
// The full style's timetable, in seconds.
constexpr float kCoverTime = 1.2f;
// Longer than kCoverTime, so the screen has been covered for 1.8 s when EnterRoom moves the
// camera.
constexpr float kMusicDownTime = 3.0f;
constexpr float kMusicBackTime = 1.0f;
constexpr float kAfterMove = 0.5f;
constexpr float kNameFadeIn = 2.5f;
constexpr float kNameHold = 0.5f;
constexpr float kNameFadeOut = 2.0f;
// Counted from the start of the name's fade-in: 2.5 s of fading and 0.5 s of hold make 3 s, so the
// frame starts to fade together with the name. A change to either time has to be made here too.
constexpr float kBeforeFrameFadeOut = 3.0f;
constexpr float kAfterFrame = 1.0f;
constexpr float kUncoverTime = 2.0f;

}  // namespace

void RoomDoor::Click() {
    if (fast)
        StartSequence(GoFast(), "GoFast");
    else
        StartSequence(Go(), "Go");
}

void RoomDoor::EnterRoom() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (host::Object* camera = host::MainCamera()) {
        const float z = camera->LocalPosition().z;
        camera->SetLocalPosition({static_cast<float>(moveX), static_cast<float>(moveY), z});
    }
    // Null is the view of a room overview, so components gated on a named view no longer react.
    gm->nowPosition.reset();
    gm->ResetBackGround(gm->backGround_MainHall);
    gm->ScreenArrowMiddle();
}

host::Sequence RoomDoor::GoFast() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->StartSequence(gm->FadeIn(kFastFade));
    // The wait equals the fade's length, so the camera jumps once the screen is covered.
    co_await host::Seconds(kFastFade);
    if (!(gm = GameManager::instance)) co_return;  // read again after every wait

    EnterRoom();
    if (AudioManager* audio = AudioManager::instance) audio->BGMPlay(bgmNumber);
    gm->StartSequence(gm->FadeOut(kFastFade));
}

host::Sequence RoomDoor::Go() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->StartSequence(gm->FadeIn(kCoverTime));
    gm->StartSequence(gm->BGMFadeInOut(kMusicDownTime, 0, kMusicBackTime));
    co_await host::Seconds(kMusicDownTime);
    if (!(gm = GameManager::instance)) co_return;

    EnterRoom();
    co_await host::Seconds(kAfterMove);
    if (!(gm = GameManager::instance)) co_return;

    if (AudioManager* audio = AudioManager::instance) audio->StopBGM();
    gm->StartSequence(
        gm->MiddleTextPrint(gm->DisplayText(roomNameTextNumber), kNameFadeIn, kNameHold, kNameFadeOut));
    // Without a frame only these steps are skipped; the waits and the name stay the same.
    if (host::Object* border = middleTextBorder.get()) {
        border->SetActive(true);
        gm->StartSequence(gm->ObjectFadeIn(middleTextBorder, kNameFadeIn));
    }
    co_await host::Seconds(kBeforeFrameFadeOut);
    if (!(gm = GameManager::instance)) co_return;

    if (middleTextBorder.get()) gm->StartSequence(gm->ObjectFadeOut(middleTextBorder, kNameFadeOut));
    co_await host::Seconds(kNameFadeOut);
    if (!(gm = GameManager::instance)) co_return;

    if (host::Object* border = middleTextBorder.get()) border->SetActive(false);
    co_await host::Seconds(kAfterFrame);
    if (!(gm = GameManager::instance)) co_return;

    if (AudioManager* audio = AudioManager::instance) audio->BGMPlay(bgmNumber);
    // The save comes once the camera, the view and the frame have reached their final state. By
    // the timetable that is 3 + 0.5 + 3 + 2 + 1 = 9.5 s after the click.
    if (DataManager* dm = DataManager::instance) dm->SaveData(kGameFileSlot);
    gm->StartSequence(gm->FadeOut(kUncoverTime));
}

}  // namespace game
