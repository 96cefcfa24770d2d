/*
 * Runs the title area: confirming a language, starting play, opening web pages, quitting and
 * scrolling the backdrop. Handlers hand timed work to Sequences, which start fades and moves
 * beside themselves and then wait a matching number of seconds. State is shared through the
 * manager instances, and the game manager is fetched anew after a wait because it may have gone
 * meanwhile. The three ways into play, intro, load and fast start, switch the same two object
 * lists.
 */
#include "flow/Title.h"

#include <cctype>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "persistence/DataManager.h"

namespace game {

namespace {

constexpr int kMenuClickSound = 11;
constexpr int kTitleMusic = 0;
constexpr int kIntroClosingText = 18;
constexpr float kMainHallX = 5040;
constexpr float kCameraZ = -1000;
constexpr float kPatternHeight = 1414;

void Sound(int number) {
    if (AudioManager* audio = AudioManager::instance) audio->SFXPlay(number);
}

void SetActive(const host::ObjectRef& ref, bool active) {
    if (host::Object* o = ref.get()) o->SetActive(active);
}

void SetLocal(const host::ObjectRef& ref, host::Vec3 p) {
    if (host::Object* o = ref.get()) o->SetLocalPosition(p);
}

void SetFontSize(const host::ObjectRef& ref, float size) {
    host::Object* o = ref.get();
    if (o && o->GetText()) o->GetText()->fontSize = size;
}

// The main hall's scroll arrows, without the scroll arrow at entry 4 of the arrow list.
void MainHallArrows(GameManager& gm) {
    // The order matters: ScreenArrowScroll runs first, so it cannot undo the switching off of
    // entry 4, which exists only in a list of five or more.
    gm.ScreenArrowScroll();
    if (gm.screenArrow.size() > 4 && gm.screenArrow[4]) gm.ActiveOff(gm.screenArrow[4]);
}

bool IsWebAddress(const std::string& url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

// ---- play -----------------------------------------------------------------------------------

void GamePlay::Click() {
    Sound(kMenuClickSound);
    if (fast) {
        StartSequence(Fast(), "Fast");
        return;
    }
    DataManager* dm = DataManager::instance;
    // A game file, or a backup that can stand in for a missing or bad one, is continued.
    if (dm && dm->PrepareGameFile())
        StartSequence(LoadGame(), "LoadGame");
    else
        StartSequence(NewGame(), "NewGame");
}

void GamePlay::SwitchPlayObjects() {
    for (const auto& o : onObjects) SetActive(o, true);
    for (const auto& o : offObjects) SetActive(o, false);
}

host::Sequence GamePlay::NewGame() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    // The fade is started, not awaited, so it runs beside this Sequence; the wait below gives it
    // its 2 seconds before the scene is rearranged.
    StartSequence(gm->FadeIn(2));
    co_await host::Seconds(2);
    if (!(gm = GameManager::instance)) co_return;  // the game manager is read again after every wait

    SetActive(newGameProductionClickPrevention, true);
    if (host::Object* camera = host::MainCamera()) camera->SetLocalPosition({0, 0, kCameraZ});
    SetLocal(shadow, {0, 0, 0});
    SwitchPlayObjects();
    gm->ScreenArrowNone();
    co_await host::Seconds(2);
    if (!(gm = GameManager::instance)) co_return;

    StartSequence(gm->MiddleTextPrint("The Ossivane", 2.5f, 0.5f, 2));
    co_await host::Seconds(6);
    if (!(gm = GameManager::instance)) co_return;

    StartSequence(gm->MiddleTextPrint("Laboratory", 2.5f, 0.5f, 2));
    co_await host::Seconds(6);
    if (!(gm = GameManager::instance)) co_return;

    // The camera's journey into the main hall ends at 20 s, while the captions still run.
    StartSequence(gm->FadeOut(5));
    if (host::Object* camera = host::MainCamera())
        StartSequence(gm->Move_SmoothStep(camera, kMainHallX, 0, 20));
    StartSequence(gm->Move_SmoothStep(shadow, kMainHallX, 0, 20));
    // From the start of the moves the waits add up to 4 + 2.5 + 7.5 + 6 = 20 seconds, the length
    // of both moves. Changing one wait alone would bring the arrows and the save before or after
    // the camera's arrival.
    co_await host::Seconds(4);
    if (!(gm = GameManager::instance)) co_return;

    SetFontSize(gm->middleText, 65);
    StartSequence(gm->MiddleTextPrint("Brackenfold Presents", 2.5f, 2.5f, 2));
    co_await host::Seconds(2.5f);
    if (!(gm = GameManager::instance)) co_return;

    // This leaves the shared text object off its origin, which is why the last step puts it back
    // to 0, 0, 0.
    StartSequence(gm->Move_SmoothStep(gm->middleText, -120, 0, 2.5f));
    co_await host::Seconds(7.5f);
    if (!(gm = GameManager::instance)) co_return;

    SetFontSize(gm->middleText, 80);
    StartSequence(gm->MiddleTextPrint(gm->DisplayText(kIntroClosingText), 2.5f, 1, 2));
    co_await host::Seconds(6);
    if (!(gm = GameManager::instance)) co_return;

    // Only now is the first game file written: quitting during the intro leaves none.
    SetLocal(gm->middleText, {0, 0, 0});
    SetActive(newGameProductionClickPrevention, false);
    MainHallArrows(*gm);
    if (DataManager* dm = DataManager::instance) dm->SaveData(1);
}

host::Sequence GamePlay::LoadGame() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(2));
    co_await host::Seconds(2);
    if (!(gm = GameManager::instance)) co_return;
    // Loading waits until the fade has had its 2 seconds, and passes the same number 1 as the
    // intro's save.
    if (DataManager* dm = DataManager::instance) dm->LoadData(1);
    host::Log("로드");
    // After the load, so that these lists override the saved flags of the same objects.
    SwitchPlayObjects();
    StartSequence(gm->FadeOut(3));
}

host::Sequence GamePlay::Fast() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->FadeIn(0.15f));
    co_await host::Seconds(0.15f);
    if (!(gm = GameManager::instance)) co_return;
    // Camera and shadow are placed at once where the intro's 20 second moves would take them.
    if (host::Object* camera = host::MainCamera()) camera->SetLocalPosition({kMainHallX, 0, kCameraZ});
    SetLocal(shadow, {kMainHallX, 0, 0});
    SwitchPlayObjects();
    MainHallArrows(*gm);
    StartSequence(gm->FadeOut(0.15f));
}

// ---- the first-run language screen ----------------------------------------------------------

void ConfirmFirstLanguage(const host::ObjectRef& optionCheck,
                          const std::vector<host::ObjectRef>& optionLanguages,
                          const host::ObjectRef& menuFade) {
    Sound(kMenuClickSound);
    // The options are written before the game manager is fetched, so they are saved even when
    // there is none; the check mark, camera, music and menu steps are then left out.
    if (DataManager* dm = DataManager::instance) dm->SaveOptionData();
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const int language = gm->languageNumber;
    host::Object* check = optionCheck.get();
    // A language number outside the button list leaves the check mark where it is: with 3 buttons
    // only 0 to 2 can move it. The negative test must precede the cast, which would make a huge
    // index.
    if (check && language >= 0 && static_cast<std::size_t>(language) < optionLanguages.size()) {
        if (host::Object* button = optionLanguages[static_cast<std::size_t>(language)].get())
            check->SetLocalPosition(button->LocalPosition());
    }
    gm->CameraMove(1, 0, 0);
    if (AudioManager* audio = AudioManager::instance) audio->BGMPlay(kTitleMusic);
    SetActive(menuFade, true);
}

host::Sequence DoubleClickToSelectInitialLanguage::FirstFrame() {
    click = false;
    return {};
}

void DoubleClickToSelectInitialLanguage::Click() {
    if (click) {
        click = false;
        // The waiting Arm is stopped so that it cannot wake later and clear a click armed afresh
        // in the meantime.
        StopSequence("Arm");
        ConfirmFirstLanguage(optionCheck, optionLanguages, menuFade);
        return;
    }
    // StartSequence runs Arm up to its wait at once, so the click is armed when this returns. With
    // 0.5 seconds, a second click after 0.3 confirms, while one after 0.7 finds the flag cleared
    // and arms again.
    StartSequence(Arm(doubleClickTime), "Arm");
}

host::Sequence DoubleClickToSelectInitialLanguage::Arm(float seconds) {
    click = true;
    co_await host::Seconds(seconds);
    click = false;
}

void StartLanguageExit::Click() {
    ConfirmFirstLanguage(optionCheck, optionLanguages, menuFade);
}

// ---- title decorations and buttons ----------------------------------------------------------

host::Sequence StartScript::FirstFrame() {
    SetActive(fade, true);
    return {};
}

host::Sequence StartMenuFadeOut::FirstFrame() {
    if (GameManager* gm = GameManager::instance)
        StartSequence(gm->ObjectFadeOut_SmoothStep(ObjectHandle(), 7));
    return {};
}

void GameQuit::Click() {
    host::Log("게임 종료");
    host::Quit();
}

void OpenWebAddress(const std::string& url) {
    if (!IsWebAddress(url)) {
        host::Log("not a web address, not opened: " + url);
        return;
    }
    host::OpenURL(url);
}

void MoreGames::Click() {
    host::Object* edition = steamManager.get();
    // The desktop address is chosen only when the referenced object exists and is itself switched
    // on; otherwise the phone store's is used.
    OpenWebAddress(edition && edition->ActiveSelf() ? steamUrl : appStoreUrl);
}

void OpenURL::Click() {
    OpenWebAddress(url);
}

// ---- the title's moving pattern -------------------------------------------------------------

host::Sequence PatternMotion::FirstFrame() {
    // With a moveTime of 10, Tile1 puts its tile back at 10, 30 and 50 seconds and Tile2 at 20, 40
    // and 60, so the two take turns.
    StartSequence(Tile1(), "Tile1");
    StartSequence(Tile2(), "Tile2");
    if (GameManager* gm = GameManager::instance)
        StartSequence(gm->ScaleChange_SmoothStep(scaleChange, 0.2f, 0.2f, scaleChangeTime));
    return {};
}

host::Sequence PatternMotion::Tile1() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    StartSequence(gm->Move(pattern1, 0, kPatternHeight, moveTime));
    co_await host::Seconds(moveTime);
    if (!(gm = GameManager::instance)) co_return;
    while (true) {
        host::Object* tile = pattern1.get();
        host::Object* other = pattern2.get();
        if (!tile || !other) co_return;
        // The place is taken from the other tile's current height, not a fixed number, so small
        // timing differences do not add up to a gap: with the other at 1414 this one goes to 0.
        tile->SetLocalPosition({0, other->LocalPosition().y - kPatternHeight, 0});
        StartSequence(gm->Move(pattern1, 0, 2 * kPatternHeight, 2 * moveTime));
        co_await host::Seconds(2 * moveTime);
        if (!(gm = GameManager::instance)) co_return;
    }
}

host::Sequence PatternMotion::Tile2() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    while (true) {
        // The first run here already lasts two tile heights, against one in Tile1, which sets the
        // loops half a period apart.
        StartSequence(gm->Move(pattern2, 0, 2 * kPatternHeight, 2 * moveTime));
        co_await host::Seconds(2 * moveTime);
        if (!(gm = GameManager::instance)) co_return;
        host::Object* tile = pattern2.get();
        host::Object* other = pattern1.get();
        if (!tile || !other) co_return;
        tile->SetLocalPosition({0, other->LocalPosition().y - kPatternHeight, 0});
    }
}

}  // namespace game
