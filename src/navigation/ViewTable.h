// The table of views that the bottom arrow leaves. Each row names a view, the view it returns to
// (its parent, or a room overview), how the background or camera is put back, which entry objects
// get their colliders again, a few extra restorations and the arrow mode set last. There is no
// history: a view always returns to the parent its row names, whatever way the player came in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::views {

// Which room's background and object array a row works on.
enum class Room { MainHall, AlchemistRoom, AstronomerRoom, BiologistRoom, LastRoom };

// How the background or the camera is put back.
struct Restoration {
    enum class Kind {
        Reset,  // ResetBackGround of the room's background `background` (the main hall has one)
        Frame,  // background `background` at local (x, y, 0), local scale (scale, scale, 1)
        Step,   // camera step of (x, y) screens
    };
    Kind kind = Kind::Reset;
    int background = 0;
    float x = 0, y = 0, scale = 1;
};

struct Extra {
    enum class Kind {
        Show,              // tint of the object opaque, collider untouched
        ShowWithCollider,  // collider on, then tint opaque
        Deactivate,
        LidDrop,    // the egg cup's lid falls back onto the cup
        TrapCheck,  // the mouse trap springs if baited; runs after the arrow mode
    };
    Kind kind;
    int object = -1;  // element of the room's object array
};

enum class ArrowMode { Scroll, Middle, Bottom, Unchanged };

struct ViewRow {
    std::string_view view;
    std::optional<std::string_view> then;  // the parent view; empty: the room overview
    Room room;
    Restoration restoration;
    std::vector<int> colliderOn;  // elements of the room's object array
    std::vector<Extra> also;      // in order
    ArrowMode mode;
};

// The one row left with the long (1 second) fade.
const std::vector<ViewRow>& LongFadeRows();
// Every other view, left with the short (0.15 second) fade, grouped by room.
const std::vector<ViewRow>& ShortFadeRows();

// The first row for `view`, or null. A null view name matches no row.
const ViewRow* FindRow(const std::vector<ViewRow>& rows, const std::optional<std::string>& view);

}  // namespace game::views
