/*
 * Builds the two constant lists of rows that say how a view is left, and finds a row by the view's
 * name. Small helpers write the restoration and the extras of a row, so the tables read as one
 * line per view. Each list is built on the first call of its getter and then stays in place for
 * the rest of the program, which lets FindRow hand out plain pointers into it. Nothing here
 * touches the scene: a row is only data, and its object and background numbers mean something only
 * together with the row's room.
 */
#include "navigation/ViewTable.h"

#include <string>

namespace game::views {

namespace {

// Marks a row without a parent view. It is an empty optional, not an empty name, so a walk from
// view to parent ends here: Tree Zoom leads to Tree Room, that to Tree painting, and that one to
// the overview.
constexpr std::optional<std::string_view> kOverview = std::nullopt;

// Only the background number counts for a Reset; the zeros and the scale of 1 just fill the other
// fields. The values follow the field order of Restoration, so a field added or moved there must
// be matched in these three helpers.
Restoration Reset(int background) { return {Restoration::Kind::Reset, background, 0, 0, 1}; }
// Takes the background last, although the struct holds it second. Frame(720, 807.5, 4, 3)
// therefore means background 3 at (720, 807.5) with scale 4.
Restoration Frame(float x, float y, float scale, int background) {
    return {Restoration::Kind::Frame, background, x, y, scale};
}
// The distance is in screens, not world units, and the sign gives the direction: Step(-5, 0) goes
// five screens toward negative x, Step(0, -1) one screen toward negative y. The background stays 0
// and means nothing here.
Restoration Step(float screensX, float screensY) { return {Restoration::Kind::Step, 0, screensX, screensY, 1}; }

// Differs from an entry in the row's colliderOn list, which is for objects whose collider comes
// back. Biologist's Room Mouse Hole uses both: object 9 gets its collider again, object 7 only its
// tint.
Extra Show(int object) { return {Extra::Kind::Show, object}; }
// For an object that needs both. Egg Cup Manual names 3 in colliderOn and 18 here, so 18 gets
// collider and tint while 3 gets just the collider.
Extra ShowWithCollider(int object) { return {Extra::Kind::ShowWithCollider, object}; }
Extra Deactivate(int object) { return {Extra::Kind::Deactivate, object}; }
// Names no object, so `object` keeps its default of -1. That is not a valid element, and code that
// handles an Extra must look at the kind before it uses the number as an index. The same holds for
// TrapCheck.
Extra LidDrop() { return {Extra::Kind::LidDrop}; }
Extra TrapCheck() { return {Extra::Kind::TrapCheck}; }

}  // namespace

// The list is a function-local static: it is built once, on the first call, even if several
// threads make that call together. Static objects in other source files can therefore use it
// without depending on the order in which they are initialised.
const std::vector<ViewRow>& LongFadeRows() {
    // The names are string literals, which live as long as the program, so the string_view fields
    // stay valid. A name put together at run time must not be used here.
    static const std::vector<ViewRow> rows = {
        {"Alchemist Room Password", kOverview, Room::AlchemistRoom, Step(0.0f, -1.0f), {}, {}, ArrowMode::Middle},
    };
    return rows;
}

// In the main hall the overview shows the scroll arrows; in the four rooms the side arrows.
// The main hall has a single background, so its resets ignore the background number.
const std::vector<ViewRow>& ShortFadeRows() {
    // Braces around numbers make a list of elements: {0} is the single element 0, and {14, 22} is
    // the two elements 14 and 22. A row with a Step lists no objects. Rows with a parent end in
    // Bottom or Unchanged, rows without one in Scroll or Middle; a new row should keep to this, or
    // the arrows will not fit the view that is returned to. A parent may stand below its child, as
    // Last Room Cupboard does, since views are looked up by name and not by position.
    static const std::vector<ViewRow> rows = {
        // Main Hall
        {"Square Frame", kOverview, Room::MainHall, Reset(0), {0}, {}, ArrowMode::Scroll},
        {"Evening primrose", kOverview, Room::MainHall, Reset(0), {1}, {}, ArrowMode::Scroll},
        {"Main Hall Window", kOverview, Room::MainHall, Reset(0), {2}, {}, ArrowMode::Scroll},
        {"Main Hall Save", kOverview, Room::MainHall, Reset(0), {3}, {}, ArrowMode::Scroll},
        {"Fishbowl", kOverview, Room::MainHall, Reset(0), {4}, {}, ArrowMode::Scroll},
        {"Book stand", kOverview, Room::MainHall, Reset(0), {5}, {}, ArrowMode::Scroll},
        {"Main Hall Photo Frame", kOverview, Room::MainHall, Reset(0), {6}, {}, ArrowMode::Scroll},
        {"Hand Model", kOverview, Room::MainHall, Reset(0), {7}, {}, ArrowMode::Scroll},
        {"Sofa", kOverview, Room::MainHall, Reset(0), {12}, {}, ArrowMode::Scroll},
        {"Sofa Stitch marks", "Sofa", Room::MainHall, Frame(-22037.0f, 1029.0f, 2.3f, 0), {8}, {}, ArrowMode::Bottom},
        {"Vent", kOverview, Room::MainHall, Reset(0), {9}, {}, ArrowMode::Scroll},
        {"Bookshelf Book Game", kOverview, Room::MainHall, Reset(0), {10}, {}, ArrowMode::Scroll},
        {"Bookshelf Pot", kOverview, Room::MainHall, Reset(0), {11}, {}, ArrowMode::Scroll},
        {"Bookshelf Bottom", kOverview, Room::MainHall, Reset(0), {13}, {}, ArrowMode::Scroll},
        {"Bookshelf Coffer", "Bookshelf Bottom", Room::MainHall, Step(-5.0f, 0.0f), {}, {}, ArrowMode::Bottom},
        {"Glass tube", kOverview, Room::MainHall, Reset(0), {14}, {Deactivate(15)}, ArrowMode::Scroll},
        // Alchemist Room
        {"Microscope", kOverview, Room::AlchemistRoom, Reset(0), {0}, {}, ArrowMode::Middle},
        {"Microscope Game", "Microscope", Room::AlchemistRoom, Step(-5.0f, 0.0f), {}, {}, ArrowMode::Unchanged},
        {"Frame Crying Woman", kOverview, Room::AlchemistRoom, Reset(0), {1}, {}, ArrowMode::Middle},
        {"Alchemist Room Pot", kOverview, Room::AlchemistRoom, Reset(0), {2}, {ShowWithCollider(24)}, ArrowMode::Middle},
        {"Alchemist's Cupboard", kOverview, Room::AlchemistRoom, Reset(0), {8}, {}, ArrowMode::Middle},
        {"Egg Cup Manual", kOverview, Room::AlchemistRoom, Reset(1), {3}, {ShowWithCollider(18)}, ArrowMode::Middle},
        {"Egg Cup", kOverview, Room::AlchemistRoom, Reset(1), {4}, {LidDrop()}, ArrowMode::Middle},
        {"Thermometer", kOverview, Room::AlchemistRoom, Reset(1), {5}, {Show(10), ShowWithCollider(11)}, ArrowMode::Middle},
        {"Mercury", kOverview, Room::AlchemistRoom, Reset(1), {20}, {Show(10), ShowWithCollider(11)}, ArrowMode::Middle},
        {"Microwave Manual", kOverview, Room::AlchemistRoom, Reset(2), {6}, {}, ArrowMode::Middle},
        {"Centrifuge", kOverview, Room::AlchemistRoom, Reset(2), {7}, {}, ArrowMode::Middle},
        {"Alchemist Room Mouse Hole", kOverview, Room::AlchemistRoom, Reset(2), {9}, {}, ArrowMode::Middle},
        {"Alchemist Room Clock", kOverview, Room::AlchemistRoom, Reset(2), {19}, {}, ArrowMode::Middle},
        {"Alchemist Room Save", kOverview, Room::AlchemistRoom, Reset(2), {23}, {}, ArrowMode::Middle},
        {"Alchemist Room Drawer Top", kOverview, Room::AlchemistRoom, Reset(3), {12}, {}, ArrowMode::Middle},
        {"Alchemist Room Drawer Bottom", kOverview, Room::AlchemistRoom, Reset(3), {13}, {}, ArrowMode::Middle},
        {"Drawer Photo", "Alchemist Room Drawer Bottom", Room::AlchemistRoom, Step(-1.0f, 0.0f), {}, {}, ArrowMode::Unchanged},
        {"Glass Cage (1)", kOverview, Room::AlchemistRoom, Reset(3), {15}, {}, ArrowMode::Middle},
        {"Glass Cage (2)", kOverview, Room::AlchemistRoom, Reset(3), {14}, {}, ArrowMode::Middle},
        {"Microscope Manual", kOverview, Room::AlchemistRoom, Reset(3), {22}, {}, ArrowMode::Middle},
        // Astronomer's Room
        {"Astronomer's Cupboard PassWord", kOverview, Room::AstronomerRoom, Reset(0), {0}, {}, ArrowMode::Middle},
        {"Astronomer's Cupboard", kOverview, Room::AstronomerRoom, Reset(0), {1}, {}, ArrowMode::Middle},
        {"Astronomer's Radio", kOverview, Room::AstronomerRoom, Reset(0), {2}, {}, ArrowMode::Middle},
        {"Telescope", kOverview, Room::AstronomerRoom, Reset(0), {3}, {}, ArrowMode::Middle},
        {"Astronomer's Room Scale", kOverview, Room::AstronomerRoom, Reset(1), {4}, {}, ArrowMode::Middle},
        {"Astronomer's Room Clock", kOverview, Room::AstronomerRoom, Reset(1), {5}, {ShowWithCollider(6)}, ArrowMode::Middle},
        {"Astronomer's Room TV", kOverview, Room::AstronomerRoom, Reset(2), {7}, {}, ArrowMode::Middle},
        {"Astronomer's Room TV Antenna", kOverview, Room::AstronomerRoom, Reset(2), {15}, {}, ArrowMode::Middle},
        {"Astronomer's Room Mouse Hole", kOverview, Room::AstronomerRoom, Reset(2), {8}, {}, ArrowMode::Middle},
        {"Constellation Map", kOverview, Room::AstronomerRoom, Reset(2), {9}, {}, ArrowMode::Middle},
        {"Astronomer's Room Table(Calendar, Photo Frame)", kOverview, Room::AstronomerRoom, Reset(3), {10}, {}, ArrowMode::Middle},
        {"Solar system", kOverview, Room::AstronomerRoom, Reset(3), {11}, {}, ArrowMode::Middle},
        {"Astronomer's Room Photo Frame", "Astronomer's Room Table(Calendar, Photo Frame)", Room::AstronomerRoom, Frame(720.0f, 807.5f, 4.0f, 3), {12}, {}, ArrowMode::Unchanged},
        {"Astronomer's Room Calenda", "Astronomer's Room Table(Calendar, Photo Frame)", Room::AstronomerRoom, Step(-1.0f, 0.0f), {}, {}, ArrowMode::Unchanged},
        {"Astronomer's Room Window", kOverview, Room::AstronomerRoom, Reset(0), {13}, {Show(14)}, ArrowMode::Middle},
        {"Telescope Sky", "Telescope", Room::AstronomerRoom, Step(-5.0f, 0.0f), {}, {}, ArrowMode::Unchanged},
        {"Telescope Sky Gold Moon", "Telescope Sky", Room::AstronomerRoom, Reset(4), {16}, {}, ArrowMode::Unchanged},
        {"Globe", kOverview, Room::AstronomerRoom, Reset(3), {17}, {}, ArrowMode::Middle},
        {"Astronomer's Room Save", kOverview, Room::AstronomerRoom, Reset(3), {18}, {}, ArrowMode::Middle},
        {"Eulerian Circuit 1", kOverview, Room::AstronomerRoom, Reset(3), {19}, {}, ArrowMode::Middle},
        {"Eulerian Circuit 2", kOverview, Room::AstronomerRoom, Reset(1), {20}, {}, ArrowMode::Middle},
        {"Eulerian Circuit 3", kOverview, Room::AstronomerRoom, Reset(2), {21}, {}, ArrowMode::Middle},
        {"Eulerian Circuit 4", kOverview, Room::AstronomerRoom, Reset(0), {22}, {}, ArrowMode::Middle},
        // Biologist's Room
        {"Biologist's Room Pot (0)", kOverview, Room::BiologistRoom, Reset(0), {0}, {}, ArrowMode::Middle},
        {"Mouse Trap", kOverview, Room::BiologistRoom, Reset(0), {1}, {TrapCheck()}, ArrowMode::Middle},
        {"Coffee Cup", kOverview, Room::BiologistRoom, Reset(0), {2}, {}, ArrowMode::Middle},
        {"Bird Case", kOverview, Room::BiologistRoom, Reset(0), {3}, {}, ArrowMode::Middle},
        {"Biologist's Room Pot (1)", kOverview, Room::BiologistRoom, Reset(1), {4}, {ShowWithCollider(5)}, ArrowMode::Middle},
        {"Biologist's Room Table", kOverview, Room::BiologistRoom, Step(-3.0f, 0.0f), {}, {}, ArrowMode::Middle},
        {"Civet Cat", kOverview, Room::BiologistRoom, Reset(2), {6}, {Show(7)}, ArrowMode::Middle},
        {"Operating Table", kOverview, Room::BiologistRoom, Step(-3.0f, 0.0f), {}, {}, ArrowMode::Middle},
        {"Biologist's Room Save", kOverview, Room::BiologistRoom, Reset(2), {8}, {}, ArrowMode::Middle},
        {"Biologist's Room Mouse Hole", kOverview, Room::BiologistRoom, Reset(2), {9}, {Show(7)}, ArrowMode::Middle},
        {"Biologist's Room Cupboard", kOverview, Room::BiologistRoom, Reset(3), {10}, {}, ArrowMode::Middle},
        {"Biologist's Room Pot (3)", kOverview, Room::BiologistRoom, Reset(3), {11}, {Show(12)}, ArrowMode::Middle},
        {"Biologist's Room Cabinet", kOverview, Room::BiologistRoom, Reset(3), {13}, {}, ArrowMode::Middle},
        {"Pig", kOverview, Room::BiologistRoom, Reset(3), {14}, {}, ArrowMode::Middle},
        {"Pig Wound", "Pig", Room::BiologistRoom, Frame(-1140.0f, 825.0f, 2.0f, 3), {15}, {}, ArrowMode::Unchanged},
        {"Pig Head", "Pig", Room::BiologistRoom, Frame(-1140.0f, 825.0f, 2.0f, 3), {}, {}, ArrowMode::Unchanged},
        {"Biologist's Room Spider", kOverview, Room::BiologistRoom, Reset(3), {16}, {Show(12)}, ArrowMode::Middle},
        {"Biologist's Room Spider2", kOverview, Room::BiologistRoom, Reset(2), {21}, {}, ArrowMode::Middle},
        {"Cat Tower First Floor", kOverview, Room::BiologistRoom, Reset(2), {20}, {}, ArrowMode::Middle},
        {"Biologist's Room Arm1", kOverview, Room::BiologistRoom, Reset(3), {14, 22}, {}, ArrowMode::Middle},
        {"Biologist's Room Arm2", kOverview, Room::BiologistRoom, Reset(1), {23}, {}, ArrowMode::Middle},
        {"Biologist's Room Arm3", kOverview, Room::BiologistRoom, Reset(0), {24}, {}, ArrowMode::Middle},
        // Last Room
        {"Fox and sour grapes", kOverview, Room::LastRoom, Reset(0), {0}, {}, ArrowMode::Middle},
        {"Last Room Grape", kOverview, Room::LastRoom, Reset(0), {1}, {}, ArrowMode::Middle},
        {"Last Room Grindstone", kOverview, Room::LastRoom, Reset(0), {2}, {}, ArrowMode::Middle},
        {"Last Room Recipe", kOverview, Room::LastRoom, Reset(0), {3}, {}, ArrowMode::Middle},
        {"Impossible Bottle", kOverview, Room::LastRoom, Reset(1), {17}, {ShowWithCollider(25), Show(35)}, ArrowMode::Middle},
        {"Last Room Glass bottle", kOverview, Room::LastRoom, Reset(1), {18}, {Show(27), Show(28)}, ArrowMode::Middle},
        {"Pumpkin", kOverview, Room::LastRoom, Reset(1), {19}, {}, ArrowMode::Middle},
        {"Stuffed buffalo head bone", kOverview, Room::LastRoom, Reset(1), {7}, {ShowWithCollider(9)}, ArrowMode::Middle},
        {"Music box", kOverview, Room::LastRoom, Reset(1), {8}, {}, ArrowMode::Middle},
        {"Last Room Spider web", kOverview, Room::LastRoom, Reset(2), {10}, {}, ArrowMode::Middle},
        {"Fountain", kOverview, Room::LastRoom, Reset(2), {11}, {Show(16)}, ArrowMode::Middle},
        {"Box fox", kOverview, Room::LastRoom, Reset(2), {12}, {}, ArrowMode::Middle},
        {"Last Room Pipe", kOverview, Room::LastRoom, Reset(2), {13}, {Show(16)}, ArrowMode::Middle},
        {"Last Room Box", kOverview, Room::LastRoom, Reset(2), {14}, {}, ArrowMode::Middle},
        {"Last Room Lever", kOverview, Room::LastRoom, Reset(2), {15}, {}, ArrowMode::Middle},
        {"Fountain Arm", "Fountain", Room::LastRoom, Frame(1720.0f, 550.0f, 2.0f, 2), {36}, {}, ArrowMode::Bottom},
        {"Last Room Baby Doll", kOverview, Room::LastRoom, Reset(3), {6}, {Show(26)}, ArrowMode::Middle},
        {"Dress painting", kOverview, Room::LastRoom, Reset(3), {20}, {Show(26)}, ArrowMode::Middle},
        {"Rabbit moon painting", kOverview, Room::LastRoom, Reset(3), {21}, {Show(29), Show(30), Show(31)}, ArrowMode::Middle},
        {"Tree painting", kOverview, Room::LastRoom, Reset(3), {22}, {Show(26), Show(32), Show(33), Show(34)}, ArrowMode::Middle},
        {"Canned food", kOverview, Room::LastRoom, Reset(3), {23}, {}, ArrowMode::Middle},
        {"Last Room Save", kOverview, Room::LastRoom, Reset(3), {24}, {Show(30), Show(31)}, ArrowMode::Middle},
        {"Last Room Jewelry Box", "Last Room Cupboard", Room::LastRoom, Step(-1.0f, 0.0f), {}, {}, ArrowMode::Bottom},
        {"Last Room Cupboard", kOverview, Room::LastRoom, Reset(3), {5}, {}, ArrowMode::Middle},
        {"Last Room Moon", "Rabbit moon painting", Room::LastRoom, Step(-2.0f, 0.0f), {}, {}, ArrowMode::Bottom},
        {"Last Room Moon Zoom", "Last Room Moon", Room::LastRoom, Reset(4), {4}, {}, ArrowMode::Bottom},
        {"Last Room Moon Chess", "Last Room Moon", Room::LastRoom, Step(0.0f, -1.0f), {}, {}, ArrowMode::Bottom},
        {"Tree Room", "Tree painting", Room::LastRoom, Step(-3.0f, 0.0f), {}, {}, ArrowMode::Bottom},
        {"Tree Zoom", "Tree Room", Room::LastRoom, Step(-1.0f, 0.0f), {}, {}, ArrowMode::Bottom},
    };
    return rows;
}

// Searches from the top and stops at the first equal name, so a second row with the same name
// would never be reached. Names compare character by character, including case and spaces: "Glass
// Cage (1)" and "Glass Cage(1)" are different views. The result points into `rows`, so that list
// must outlive it, as both lists above do.
const ViewRow* FindRow(const std::vector<ViewRow>& rows, const std::optional<std::string>& view) {
    // Keeps a view that is not set away from the comparison, which needs a value. An empty name
    // does go through the search and also ends in null, because no row is named that way.
    if (!view) return nullptr;
    // The rows must be taken by reference: a copy would end with its pass of the loop, and the
    // returned address would point to a dead object.
    for (const ViewRow& row : rows)
        if (row.view == *view) return &row;
    // Null means that the view is not in this list, not that it has no way back: Alchemist Room
    // Password is found in LongFadeRows but gives null for ShortFadeRows.
    return nullptr;
}

}  // namespace game::views
