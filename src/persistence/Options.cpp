/*
 * Handles clicks in the options menu and fits the camera's picture to the screen. The language and
 * resolution buttons change live state at once and write nothing; the option file is written
 * through the data manager when the menu closes, the game quits or progress is reset. The
 * pointer-hints box reads and writes its own file instead. Opening or closing a confirmation
 * starts a sequence that locks its yes and no colliders while the panel fades.
 */
#include "persistence/Options.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "persistence/DataManager.h"
#include "persistence/SaveFiles.h"

namespace game {

namespace {

constexpr int kMenuClickSound = 11;
constexpr float kPanelFadeTime = 0.5f;

void MenuClick() {
    if (AudioManager* audio = AudioManager::instance) audio->SFXPlay(kMenuClickSound);
}

void SetActive(const host::ObjectRef& ref, bool active) {
    if (host::Object* o = ref.get()) o->SetActive(active);
}

void SetCollider(const host::ObjectRef& ref, bool enabled) {
    if (host::Object* o = ref.get()) o->SetColliderEnabled(enabled);
}

// A reference to no object counts as inactive, so an unset edition marker is treated like the
// phone edition.
bool IsActive(const host::ObjectRef& ref) {
    host::Object* o = ref.get();
    return o && o->ActiveSelf();
}

void SaveOptions() {
    if (DataManager* dm = DataManager::instance) dm->SaveOptionData();
}

}  // namespace

void OptionIcon::Click() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->activateOption) return;
    MenuClick();
    SetActive(option, true);
}

void OptionExit::Click() {
    MenuClick();
    SetActive(option, false);
    SetActive(resetSure, false);
    SetActive(exitSure, false);
    SaveOptions();
}

void ChangeLanguage::Click() {
    MenuClick();
    if (GameManager* gm = GameManager::instance) gm->languageNumber = languageNumber;
    if (host::Object* mark = check.get()) mark->SetLocalPosition(GetObject().LocalPosition());
}

void ChangeResolution::Click() {
    if (!IsActive(steamManager)) return;
    MenuClick();
    host::SetResolution(resolutionX, resolutionY, fullScreen);
    if (host::Object* mark = check.get()) mark->SetLocalPosition(GetObject().LocalPosition());
}

host::Sequence ChangeResolutionCover::FirstFrame() {
    if (IsActive(steamManager)) GetObject().SetActive(false);
    return {};
}

void Option_GameExit_Reset_Button::Click() {
    // A click while the panel is showing is ignored, so its fade is not started over.
    if (IsActive(sure)) return;
    MenuClick();
    StartSequence(OnSure(), "OnSure");
}

host::Sequence Option_GameExit_Reset_Button::OnSure() {
    SetActive(sure, true);
    // Both buttons stay locked until the fade is over. The wait runs even with no game manager, so
    // they are unlocked either way.
    SetCollider(Yes, false);
    SetCollider(No, false);
    if (GameManager* gm = GameManager::instance) StartSequence(gm->ObjectFadeIn(sure, kPanelFadeTime));
    co_await host::Seconds(kPanelFadeTime);
    SetCollider(Yes, true);
    SetCollider(No, true);
}

void Option_GameExit_Reset_No_Button::Click() {
    MenuClick();
    StartSequence(OffSure(), "OffSure");
}

host::Sequence Option_GameExit_Reset_No_Button::OffSure() {
    SetCollider(Yes, false);
    SetCollider(No, false);
    if (GameManager* gm = GameManager::instance) StartSequence(gm->ObjectFadeOut(sure, kPanelFadeTime));
    co_await host::Seconds(kPanelFadeTime);
    SetCollider(Yes, true);
    SetCollider(No, true);
    // Hidden only after the wait, since hiding the panel earlier would cut off the fade-out.
    SetActive(sure, false);
}

void Option_GameExit_Reset_Yes_Button::Click() {
    // `exit` wins when both flags are set; with neither, the click does nothing but return.
    if (exit) {
        host::Log("게임 종료");
        SaveOptions();
        host::Quit();
    } else if (reset) {
        const std::string game = DataManager::FileName(1);
        if (host::FileExists(game)) {
            host::Log("데이터 삭제");
            host::DeleteFile(game);
        }
        // Progress is gone for good: its backup goes with it, or a bad game file would bring it back.
        if (host::FileExists(DataManager::BackupName(1))) host::DeleteFile(DataManager::BackupName(1));
        SaveOptions();
        host::ReloadScene();
    }
}

void HoverPointerOption::Created() {
    bool on = true;
    if (host::FileExists(kFileName)) {
        const std::optional<host::Json> file = savefile::ReadObject(kFileName);
        // The checks run left to right, so the value is read only once it is known to be a
        // boolean; {"hoverPointer": 1} takes the other branch.
        if (file && file->contains(kKey) && (*file)[kKey].is_boolean()) {
            on = (*file)[kKey].get<bool>();
        } else {
            host::Log(std::string("the pointer setting ") + kFileName +
                      " could not be used; pointer hints are on");
            savefile::MoveAside(kFileName);
        }
    }
    Show(on);
}

void HoverPointerOption::Click() {
    MenuClick();
    const bool on = !host::HoverPointer();
    // Applied before the write, so a failed write still leaves the new choice in force for this
    // run.
    Show(on);
    host::Json file = host::Json::object();
    file[kKey] = on;
    if (!host::WriteFileAtomic(kFileName, file.dump()))
        host::Log(std::string("the pointer setting could not be written to ") + kFileName);
}

void HoverPointerOption::Show(bool on) {
    host::SetHoverPointer(on);
    SetActive(check, on);
}

void CameraResolution::Created() {
    Apply();
}

void CameraResolution::EveryFrame() {
    if (host::ScreenWidth() != width_ || host::ScreenHeight() != height_) Apply();
}

void CameraResolution::Apply() {
    host::Camera* camera = GetObject().GetCamera();
    const int width = host::ScreenWidth();
    const int height = host::ScreenHeight();
    // Recorded before the check below, so a failed attempt is logged once per screen size and not
    // on every frame.
    width_ = width, height_ = height;
    if (!camera || width <= 0 || height <= 0) {
        host::Log("CameraResolution on " + GetObject().Path() + ": no camera or no screen size");
        return;
    }
    // From the whole screen each time, so bars made for an earlier shape do not stay.
    camera->viewport = {};
    // The screen's shape relative to 16:9. 1280x1024 gives about 0.703: height 0.703 and y 0.148,
    // with bars above and below. 2560x1080 gives about 1.333: width 0.75 and x 0.125, with bars at
    // the sides. Exactly 16:9 gives 1 and the full viewport.
    const float a = (static_cast<float>(width) / static_cast<float>(height)) / (16.0f / 9.0f);
    if (a < 1.0f) {
        camera->viewport.h = a;
        camera->viewport.y = (1.0f - a) / 2.0f;
    } else {
        camera->viewport.w = 1.0f / a;
        camera->viewport.x = (1.0f - 1.0f / a) / 2.0f;
    }
}

}  // namespace game
