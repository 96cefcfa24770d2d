// The options menu: opening and closing it, the language and resolution buttons, the quit and
// reset confirmations, and the camera's 16:9 framing.
#pragma once

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"

namespace game {

// The options icon: opens the menu while the game manager allows it.
class OptionIcon : public host::Component {
public:
    host::ObjectRef option;
    OSSIVANE_FIELDS(OptionIcon, option);
    void Click() override;
};

// The menu's close button: hides the menu and both confirmations and writes the option file.
class OptionExit : public host::Component {
public:
    host::ObjectRef option;
    host::ObjectRef exitSure;
    host::ObjectRef resetSure;
    OSSIVANE_FIELDS(OptionExit, option, exitSure, resetSure);
    void Click() override;
};

// A language button: makes its language current and puts the check mark on itself.
class ChangeLanguage : public host::Component {
public:
    host::ObjectRef check;  // transform of the language check mark
    int languageNumber = 0;
    OSSIVANE_FIELDS(ChangeLanguage, check, languageNumber);
    void Click() override;
};

// A resolution button (desktop edition only): sets the screen resolution and puts the check mark
// on itself; its local x is the value the option file stores.
class ChangeResolution : public host::Component {
public:
    host::ObjectRef steamManager;
    host::ObjectRef check;  // transform of the resolution check mark
    int resolutionX = 1920;
    int resolutionY = 1080;
    bool fullScreen = false;
    OSSIVANE_FIELDS(ChangeResolution, steamManager, check, resolutionX, resolutionY, fullScreen);
    void Click() override;
};

// A cover over the resolution buttons that stays only in the phone edition.
class ChangeResolutionCover : public host::Component {
public:
    host::ObjectRef steamManager;
    OSSIVANE_FIELDS(ChangeResolutionCover, steamManager);
    host::Sequence FirstFrame() override;
};

// The quit or the reset button: opens its confirmation panel, whose buttons wait for its fade.
class Option_GameExit_Reset_Button : public host::Component {
public:
    host::ObjectRef sure;
    host::ObjectRef Yes;
    host::ObjectRef No;
    OSSIVANE_FIELDS(Option_GameExit_Reset_Button, sure, Yes, No);
    OSSIVANE_OPERATIONS(OnSure);
    void Click() override;
    host::Sequence OnSure();
};

// The panel's no button: fades the panel out and hides it.
class Option_GameExit_Reset_No_Button : public host::Component {
public:
    host::ObjectRef sure;
    host::ObjectRef Yes;
    host::ObjectRef No;
    OSSIVANE_FIELDS(Option_GameExit_Reset_No_Button, sure, Yes, No);
    OSSIVANE_OPERATIONS(OffSure);
    void Click() override;
    host::Sequence OffSure();
};

// The panel's yes button: quits (saving the options first) or resets the game (the game file and
// its backup are deleted, the options kept, and the scene "Game" reloaded).
class Option_GameExit_Reset_Yes_Button : public host::Component {
public:
    bool exit = false;
    bool reset = false;
    OSSIVANE_FIELDS(Option_GameExit_Reset_Yes_Button, exit, reset);
    void Click() override;
};

// The options' pointer-hints box: the pointer changes over what would take a click while the
// hints are on. The choice is kept in its own small file of the data folder, "pointer"
// ({"hoverPointer": true|false}), because the option file's keys are a fixed format. Read when
// created (so it holds from the first frame, the options closed); a missing file means on, an
// unusable one is moved aside and means on. A click flips it, shows `check` while on, and writes
// the file.
class HoverPointerOption : public host::Component {
public:
    static constexpr const char* kFileName = "pointer";
    static constexpr const char* kKey = "hoverPointer";
    host::ObjectRef check;
    OSSIVANE_FIELDS(HoverPointerOption, check);
    void Created() override;
    void Click() override;

private:
    void Show(bool on);
};

// Keeps the picture at 16:9 with bars on the camera of its own object: when created, and again
// whenever the screen's size changes (a resize, a refused full screen).
class CameraResolution : public host::Component {
public:
    OSSIVANE_FIELDS(CameraResolution);
    void Created() override;
    void EveryFrame() override;

private:
    void Apply();
    int width_ = 0, height_ = 0;  // the screen size the viewport was made for
};

}  // namespace game
