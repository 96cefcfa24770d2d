// The title area: the first-run language screen, the title menu and its buttons, and the start of
// play (the new-game intro, continuing the saved game, or the fast start).
#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"

namespace game {

// The play button. A usable game file is continued; otherwise the intro plays and ends with the
// first save. With `fast` set the button goes straight to the main hall without loading or saving.
class GamePlay : public host::Component {
public:
    bool fast = false;
    std::vector<host::ObjectRef> onObjects;            // activated when play begins
    std::vector<host::ObjectRef> offObjects;           // deactivated when play begins
    host::ObjectRef shadow;                            // travels with the camera through the main hall
    host::ObjectRef newGameProductionClickPrevention;  // blocks clicks during the intro

    OSSIVANE_FIELDS(GamePlay, fast, onObjects, offObjects, shadow, newGameProductionClickPrevention);
    OSSIVANE_OPERATIONS(NewGame, LoadGame, Fast);
    void Click() override;
    host::Sequence NewGame();
    host::Sequence LoadGame();
    host::Sequence Fast();

private:
    void SwitchPlayObjects();
};

// A language button of the first-run screen: a second click within doubleClickTime confirms the
// current language and goes on to the title menu.
class DoubleClickToSelectInitialLanguage : public host::Component {
public:
    host::ObjectRef optionCheck;                   // the options menu's language check mark
    std::vector<host::ObjectRef> optionLanguages;  // the options menu's language buttons, by number
    host::ObjectRef menuFade;                      // activated when the title menu is entered
    float doubleClickTime = 0.5f;

    OSSIVANE_FIELDS(DoubleClickToSelectInitialLanguage, optionCheck, optionLanguages, menuFade,
                    doubleClickTime);
    host::Sequence FirstFrame() override;
    void Click() override;
    bool Armed() const { return click; }

private:
    bool click = false;  // a first click is armed
    host::Sequence Arm(float seconds);
};

// The confirm button of the first-run language screen.
class StartLanguageExit : public host::Component {
public:
    host::ObjectRef optionCheck;
    std::vector<host::ObjectRef> optionLanguages;
    host::ObjectRef menuFade;

    OSSIVANE_FIELDS(StartLanguageExit, optionCheck, optionLanguages, menuFade);
    void Click() override;
};

// Confirms the game manager's current language on the first run: writes the option file for the
// first time, puts the options menu's check mark on that language and goes to the title menu.
void ConfirmFirstLanguage(const host::ObjectRef& optionCheck,
                          const std::vector<host::ObjectRef>& optionLanguages,
                          const host::ObjectRef& menuFade);

// Activates a cover on its first frame.
class StartScript : public host::Component {
public:
    host::ObjectRef fade;
    OSSIVANE_FIELDS(StartScript, fade);
    host::Sequence FirstFrame() override;
};

// Fades its own object out over 7 seconds on its first frame.
class StartMenuFadeOut : public host::Component {
public:
    OSSIVANE_FIELDS(StartMenuFadeOut);
    host::Sequence FirstFrame() override;
};

// The title's quit button (the options are not saved here; the options menu's quit saves them).
class GameQuit : public host::Component {
public:
    OSSIVANE_FIELDS(GameQuit);
    void Click() override;
};

// Opens the store page of the maker's other games: the desktop store in the desktop edition,
// the phone store otherwise.
class MoreGames : public host::Component {
public:
    host::ObjectRef steamManager;
    std::string steamUrl;
    std::string appStoreUrl;
    OSSIVANE_FIELDS(MoreGames, steamManager, steamUrl, appStoreUrl);
    void Click() override;
};

// Opens a fixed web address.
class OpenURL : public host::Component {
public:
    std::string url;
    OSSIVANE_FIELDS(OpenURL, url);
    void Click() override;
};

// Opens a web address in the system's browser only when it is http or https (either case);
// anything else is refused with a log line.
void OpenWebAddress(const std::string& url);

// An endless upward scroll of two pattern tiles, each 1414 units high and put back under the other
// as it leaves, with a slow growth of one object.
class PatternMotion : public host::Component {
public:
    host::ObjectRef pattern1;
    host::ObjectRef pattern2;
    float moveTime = 10;  // seconds for one tile height
    host::ObjectRef scaleChange;
    float scaleChangeTime = 10;

    OSSIVANE_FIELDS(PatternMotion, pattern1, pattern2, moveTime, scaleChange, scaleChangeTime);
    host::Sequence FirstFrame() override;

private:
    host::Sequence Tile1();
    host::Sequence Tile2();
};

}  // namespace game
