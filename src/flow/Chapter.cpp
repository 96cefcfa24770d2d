/*
 * Plays the scenes that close a chapter and the game: a click starts a coroutine that shows the
 * jewelry box, one that returns to the main hall, or one that runs the ending. The box scene
 * enables the continue button, and the return swaps the chapter's objects and then saves. Fades,
 * moves and turns are started beside the running coroutine, not awaited, so its waits in seconds
 * have to match their durations. Each coroutine gives up quietly when there is no game manager.
 */
#include "flow/Chapter.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "persistence/DataManager.h"

namespace game {

namespace {

constexpr int kChapterClearSound = 42;
constexpr int kMenuClickSound = 11;
constexpr int kMainHallMusic = 0;
constexpr int kClosingMusic = 1;
constexpr float kScreenHeight = 2160;
// The camera's x in the main hall after chapters 1, 2 and 3.
constexpr float kChapterCameraX[3] = {5040, 8000, 10960};

AudioManager* Audio() {
    return AudioManager::instance;
}

void Sound(int number) {
    if (AudioManager* audio = Audio()) audio->SFXPlay(number);
}

// An authored sound number; 0 means none.
void AuthoredSound(int number) {
    if (number != 0) Sound(number);
}

void SetActive(const host::ObjectRef& ref, bool active) {
    if (host::Object* o = ref.get()) o->SetActive(active);
}

void SetCollider(const host::ObjectRef& ref, bool enabled) {
    if (host::Object* o = ref.get()) o->SetColliderEnabled(enabled);
}

bool IsActive(const host::ObjectRef& ref) {
    host::Object* o = ref.get();
    return o && o->ActiveSelf();
}

}  // namespace

// Turns each backslash followed by n into a real line break and adds seven breaks at the end. The
// four characters A, backslash, n, B become three, ten with the tail. A replacement only shortens
// the text, so the reserved size is enough.
std::string ClosingText(const std::string& authored) {
    std::string out;
    out.reserve(authored.size() + 7);
    for (std::size_t i = 0; i < authored.size(); ++i) {
        // The bound is checked before i + 1 is read, so a backslash at the very end is copied as
        // it is.
        if (authored[i] == '\\' && i + 1 < authored.size() && authored[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += authored[i];
        }
    }
    out.append(7, '\n');
    return out;
}

// ---- chapter clear --------------------------------------------------------------------------

void ChapterClear::Click() {
    StartSequence(Clear(), "Clear");
}

host::Sequence ChapterClear::Clear() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ScreenArrowNone();
    Sound(kChapterClearSound);
    if (AudioManager* audio = Audio()) audio->StopBGM();

    // Placed one screen height up before the slide starts, since Move adds its offset to the
    // position it finds: 2160 - 2160 lands at y 0. The box and background must also be active by
    // then, or their transforms would end at once.
    if (host::Object* box = jewelryBox.get()) box->SetLocalPosition({0, kScreenHeight, 0});
    SetActive(jewelryBox, true);
    SetActive(jewelryBoxBackground, true);
    SetActive(jewel, true);
    SetActive(continueButton, true);
    // The collider stays off until half a second after the slide's duration, so the button cannot
    // be used early.
    SetCollider(continueButton, false);

    StartSequence(gm->Move(jewelryBox, 0, -kScreenHeight, fadeTime));
    StartSequence(gm->ObjectFadeIn(jewelryBoxBackground, fadeTime));
    co_await host::Seconds(fadeTime + 0.5f);
    SetCollider(continueButton, true);
}

void ChapterClearContinueButton::Click() {
    StartSequence(ReturnMainHall(), "ReturnMainHall");
}

// Goes from 3 down, so the highest chapter with an active jewel wins: with jewels 1 and 2 active
// it returns 2. A short list or a missing jewel counts as not active, and 0 means none.
int ChapterClearContinueButton::EndedChapter() const {
    for (int chapter = 3; chapter >= 1; --chapter) {
        std::size_t i = static_cast<std::size_t>(chapter - 1);
        if (i < jewelrys.size() && IsActive(jewelrys[i])) return chapter;
    }
    return 0;
}

void ChapterClearContinueButton::ChapterStep() {
    const int chapter = EndedChapter();
    if (chapter == 0) return;
    const std::vector<host::ObjectRef>* on[3] = {&clearOnObjects1, &clearOnObjects2, &clearOnObjects3};
    const std::vector<host::ObjectRef>* off[3] = {&clearOffObjects1, &clearOffObjects2, &clearOffObjects3};
    const std::size_t i = static_cast<std::size_t>(chapter - 1);
    // On before off: an object in both lists ends up inactive.
    for (const auto& o : *on[i]) SetActive(o, true);
    for (const auto& o : *off[i]) SetActive(o, false);
    const float x = kChapterCameraX[i];
    if (host::Object* shadow = mainHallShadow.get())
        shadow->SetLocalPosition({x, 0, shadow->LocalPosition().z});
    if (host::Object* camera = host::MainCamera())
        camera->SetLocalPosition({x, 0, camera->LocalPosition().z});
    host::Log("업적이었던 것");
}

host::Sequence ChapterClearContinueButton::ReturnMainHall() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    Sound(kMenuClickSound);
    // Keeps a second click from starting another return while this one waits.
    GetObject().SetColliderEnabled(false);
    StartSequence(gm->FadeIn(fadeInTime));
    co_await host::Seconds(fadeInTime + delayTime);
    if (!(gm = GameManager::instance)) co_return;  // the game manager is read again after every wait

    for (const auto& background : resetBackGround) gm->ResetBackGround(background);
    gm->nowPosition.reset();
    ChapterStep();
    SetActive(jewelryBox, false);
    SetActive(jewelryBoxBackground, false);
    gm->ScreenArrowScroll();
    StartSequence(gm->FadeOut(fadeOutTime));
    if (AudioManager* audio = Audio()) audio->BGMPlay(kMainHallMusic);
    // The save records the main hall (camera y 0) with the next chapter's objects in place.
    if (DataManager* dm = DataManager::instance) dm->SaveData(1);
    co_await host::Seconds(fadeOutTime);
    co_await host::NextFrame();
    if (!(gm = GameManager::instance)) co_return;

    SetActive(gm->fade, false);
    GetObject().SetActive(false);
}

// ---- the ending -----------------------------------------------------------------------------

void Ending::Click() {
    StartSequence(End(), "End");
}

host::Sequence Ending::End() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ScreenArrowNone();
    StartSequence(gm->FadeIn(fadeInTime));
    co_await host::Seconds(fadeInTime);
    if (!(gm = GameManager::instance)) co_return;  // the game manager is read again after every wait

    gm->CameraMove(2, 0);
    SetActive(ending, true);
    if (gm->backGround_LastRoom.size() > 3) {
        if (host::Object* background = gm->backGround_LastRoom[3].get()) {
            background->SetLocalPosition({-151, -90, 0});
            background->SetLocalScale({2.5f, 2.5f, 1});
        }
    }
    co_await host::Seconds(delayTime1);
    if (!(gm = GameManager::instance)) co_return;

    StartSequence(gm->FadeOut(fadeOutTime));
    co_await host::Seconds(fadeOutTime + delayTime2);
    if (!(gm = GameManager::instance)) co_return;

    // The door turns about its vertical axis in two movements, the ghost gliding out between them.
    AuthoredSound(doorSfxNumber1);
    StartSequence(gm->Rotate_SmoothStep(door, 0, 15, 0, 3));
    co_await host::Seconds(2.5f);
    if (!(gm = GameManager::instance)) co_return;

    AuthoredSound(ghostSfxNumber);
    SetActive(ghost, true);
    StartSequence(gm->Move_SmoothStep(ghost, -205, 0, 3));
    co_await host::Seconds(3.25f);
    if (!(gm = GameManager::instance)) co_return;

    AuthoredSound(doorSfxNumber2);
    // This turn starts 5.75 seconds after the first, which takes 3, so it adds to a finished
    // angle: 15 + 58 = 73 degrees in all. If they overlapped, both would write the same angles.
    StartSequence(gm->Rotate_SmoothStep(door, 0, 58, 0, 6));
    co_await host::Seconds(3.5f);
    if (!(gm = GameManager::instance)) co_return;

    StartSequence(gm->FadeIn(3));
    StartSequence(gm->BGMFadeInOut(5, 1, 1));
    co_await host::Seconds(2.5f);
    if (!(gm = GameManager::instance)) co_return;

    AuthoredSound(doorSfxNumber3);
    // With the 2.5 seconds before it, this fills the 3 seconds given to FadeIn, so the changes
    // below wait for the fade. The door's 6-second turn is over too, 6.5 seconds after its start.
    co_await host::Seconds(0.5f);
    if (!(gm = GameManager::instance)) co_return;

    if (gm->backGround_LastRoom.size() > 3) gm->ResetBackGround(gm->backGround_LastRoom[3]);
    if (AudioManager* audio = Audio()) audio->StopBGM();
    gm->CameraMove(5, 0);
    for (const auto& o : hideObjects) SetActive(o, false);
    co_await host::Seconds(5);
    if (!(gm = GameManager::instance)) co_return;

    const int language = gm->languageNumber;
    // Negative numbers are ruled out before the cast, which would turn -1 into a huge index. A
    // language without a text leaves the label as it is; music and fade still follow.
    if (language >= 0 && static_cast<std::size_t>(language) < gm->clearTexts.size()) {
        if (host::Object* label = gm->endText.get())
            label->SetText(ClosingText(gm->clearTexts[static_cast<std::size_t>(language)]));
    } else {
        host::Log("no closing text for language " + std::to_string(language));
    }
    if (AudioManager* audio = Audio()) audio->BGMPlay(kClosingMusic);
    StartSequence(gm->FadeOut(3));
    host::Log("업적이었던 것");
}

}  // namespace game
