// The save point and the title's first-run test.
#pragma once

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"

namespace game {

// A save point: in its own view a click says so (display text 3 for 3 seconds) and saves the game.
class SaveData : public host::Component {
public:
    host::OptString nowPosition;  // the view it works in; empty: room overviews
    OSSIVANE_FIELDS(SaveData, nowPosition);
    host::Sequence FirstFrame() override;
    void Click() override;
};

// The title's first-run test: with a usable option file the title menu is shown at once; on a
// first run the desktop edition goes full screen and the language screen stays.
class DoesSaveExist : public host::Component {
public:
    host::ObjectRef menuFade;
    host::ObjectRef steamManager;
    OSSIVANE_FIELDS(DoesSaveExist, menuFade, steamManager);
    static void Describe(host::Schema<DoesSaveExist>& s) { s.Tag("moves-camera"); }
    host::Sequence FirstFrame() override;
};

}  // namespace game
