// A door of the main hall into a room. A click covers the screen, puts the camera on the room's
// first wall, rests the main hall's background and shows the side arrows. The fast style is a plain
// fade; the full style fades the music, shows the room's name in its frame on the covered screen,
// then plays the room's music, saves the game and uncovers the screen.
#pragma once

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "host/Sequence.h"

namespace game {

class RoomDoor : public host::Component {
public:
    bool fast = false;
    int moveX = 0;  // the camera's local x in the room, world units (an absolute position)
    int moveY = 0;  // the camera's local y in the room, world units
    host::TextNumber roomNameTextNumber;
    host::MusicNumber bgmNumber;
    host::ObjectRef middleTextBorder;  // frame around the room's name; inactive otherwise

    static constexpr float kFastFade = 0.6f;

    OSSIVANE_FIELDS(RoomDoor, fast, moveX, moveY, roomNameTextNumber, bgmNumber, middleTextBorder);
    OSSIVANE_OPERATIONS(GoFast, Go);

    void Click() override;
    host::Sequence GoFast();
    host::Sequence Go();

private:
    // Camera onto (moveX, moveY) keeping its z, nowPosition null, the main hall at rest, side arrows.
    void EnterRoom();
};

}  // namespace game
