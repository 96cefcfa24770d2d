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
    static void Describe(host::Schema<OptionIcon>& s) { s.Field("option", &OptionIcon::option); }
    void Click() override;
};

// The menu's close button: hides the menu and both confirmations and writes the option file.
class OptionExit : public host::Component {
public:
    host::ObjectRef option;
    host::ObjectRef exitSure;
    host::ObjectRef resetSure;
    static void Describe(host::Schema<OptionExit>& s) {
        s.Field("option", &OptionExit::option);
        s.Field("exitSure", &OptionExit::exitSure);
        s.Field("resetSure", &OptionExit::resetSure);
    }
    void Click() override;
};

// A language button: makes its language current and puts the check mark on itself.
class ChangeLanguage : public host::Component {
public:
    host::ObjectRef check;  // transform of the language check mark
    int languageNumber = 0;
    static void Describe(host::Schema<ChangeLanguage>& s) {
        s.Field("check", &ChangeLanguage::check);
        s.Field("languageNumber", &ChangeLanguage::languageNumber);
    }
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
    static void Describe(host::Schema<ChangeResolution>& s) {
        s.Field("steamManager", &ChangeResolution::steamManager);
        s.Field("check", &ChangeResolution::check);
        s.Field("resolutionX", &ChangeResolution::resolutionX);
        s.Field("resolutionY", &ChangeResolution::resolutionY);
        s.Field("fullScreen", &ChangeResolution::fullScreen);
    }
    void Click() override;
};

// A cover over the resolution buttons that stays only in the phone edition.
class ChangeResolutionCover : public host::Component {
public:
    host::ObjectRef steamManager;
    static void Describe(host::Schema<ChangeResolutionCover>& s) {
        s.Field("steamManager", &ChangeResolutionCover::steamManager);
    }
    host::Sequence FirstFrame() override;
};

// The quit or the reset button: opens its confirmation panel, whose buttons wait for its fade.
class Option_GameExit_Reset_Button : public host::Component {
public:
    host::ObjectRef sure;
    host::ObjectRef Yes;
    host::ObjectRef No;
    static void Describe(host::Schema<Option_GameExit_Reset_Button>& s) {
        s.Field("sure", &Option_GameExit_Reset_Button::sure);
        s.Field("Yes", &Option_GameExit_Reset_Button::Yes);
        s.Field("No", &Option_GameExit_Reset_Button::No);
        s.Op("OnSure", &Option_GameExit_Reset_Button::OnSure);
    }
    void Click() override;
    host::Sequence OnSure();
};

// The panel's no button: fades the panel out and hides it.
class Option_GameExit_Reset_No_Button : public host::Component {
public:
    host::ObjectRef sure;
    host::ObjectRef Yes;
    host::ObjectRef No;
    static void Describe(host::Schema<Option_GameExit_Reset_No_Button>& s) {
        s.Field("sure", &Option_GameExit_Reset_No_Button::sure);
        s.Field("Yes", &Option_GameExit_Reset_No_Button::Yes);
        s.Field("No", &Option_GameExit_Reset_No_Button::No);
        s.Op("OffSure", &Option_GameExit_Reset_No_Button::OffSure);
    }
    void Click() override;
    host::Sequence OffSure();
};

// The panel's yes button: quits (saving the options first) or resets the game (the game file and
// its backup are deleted, the options kept, and the scene "Game" reloaded).
class Option_GameExit_Reset_Yes_Button : public host::Component {
public:
    bool exit = false;
    bool reset = false;
    static void Describe(host::Schema<Option_GameExit_Reset_Yes_Button>& s) {
        s.Field("exit", &Option_GameExit_Reset_Yes_Button::exit);
        s.Field("reset", &Option_GameExit_Reset_Yes_Button::reset);
    }
    void Click() override;
};

// Keeps the picture at 16:9 with bars, once, when created, on the camera of its own object.
class CameraResolution : public host::Component {
public:
    static void Describe(host::Schema<CameraResolution>&) {}
    void Created() override;
};

}  // namespace game
