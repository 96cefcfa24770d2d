// Every view the bottom arrow leaves, played through a real key press in a scene that has every
// room's objects and backgrounds, and checked against the rows as the design writes them.
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "navigation/ViewTable.h"
#include "navigation_fixture.h"

namespace navtest {
namespace {

// view | then | background or camera | collider on | also | mode
// "reset k": the room's background k back to rest (the main hall has one background);
// "frame (x, y) × s on k": background k at (x, y, 0) scaled (s, s, 1);
// "step (dx, dy)": a camera step in screens.
constexpr const char* kRows = R"TABLE(
| "Alchemist Room Password" | null | step (0, −1) | – | – | Middle |
| "Square Frame" | null | reset | 0 | – | Scroll |
| "Evening primrose" | null | reset | 1 | – | Scroll |
| "Main Hall Window" | null | reset | 2 | – | Scroll |
| "Main Hall Save" | null | reset | 3 | – | Scroll |
| "Fishbowl" | null | reset | 4 | – | Scroll |
| "Book stand" | null | reset | 5 | – | Scroll |
| "Main Hall Photo Frame" | null | reset | 6 | – | Scroll |
| "Hand Model" | null | reset | 7 | – | Scroll |
| "Sofa" | null | reset | 12 | – | Scroll |
| "Sofa Stitch marks" | "Sofa" | frame (−22037, 1029) × 2.3 | 8 | – | Bottom |
| "Vent" | null | reset | 9 | – | Scroll |
| "Bookshelf Book Game" | null | reset | 10 | – | Scroll |
| "Bookshelf Pot" | null | reset | 11 | – | Scroll |
| "Bookshelf Bottom" | null | reset | 13 | – | Scroll |
| "Bookshelf Coffer" | "Bookshelf Bottom" | step (−5, 0) | – | – | Bottom |
| "Glass tube" | null | reset | 14 | deactivate 15 | Scroll |
| "Microscope" | null | reset 0 | 0 | – | Middle |
| "Microscope Game" | "Microscope" | step (−5, 0) | – | – | unchanged |
| "Frame Crying Woman" | null | reset 0 | 1 | – | Middle |
| "Alchemist Room Pot" | null | reset 0 | 2 | show 24 + collider | Middle |
| "Alchemist's Cupboard" | null | reset 0 | 8 | – | Middle |
| "Egg Cup Manual" | null | reset 1 | 3 | show 18 + collider | Middle |
| "Egg Cup" | null | reset 1 | 4 | lid drop | Middle |
| "Thermometer" | null | reset 1 | 5 | show 10, show 11 + collider | Middle |
| "Mercury" | null | reset 1 | 20 | show 10, show 11 + collider | Middle |
| "Microwave Manual" | null | reset 2 | 6 | – | Middle |
| "Centrifuge" | null | reset 2 | 7 | – | Middle |
| "Alchemist Room Mouse Hole" | null | reset 2 | 9 | – | Middle |
| "Alchemist Room Clock" | null | reset 2 | 19 | – | Middle |
| "Alchemist Room Save" | null | reset 2 | 23 | – | Middle |
| "Alchemist Room Drawer Top" | null | reset 3 | 12 | – | Middle |
| "Alchemist Room Drawer Bottom" | null | reset 3 | 13 | – | Middle |
| "Drawer Photo" | "Alchemist Room Drawer Bottom" | step (−1, 0) | – | – | unchanged |
| "Glass Cage (1)" | null | reset 3 | 15 | – | Middle |
| "Glass Cage (2)" | null | reset 3 | 14 | – | Middle |
| "Microscope Manual" | null | reset 3 | 22 | – | Middle |
| "Astronomer's Cupboard PassWord" | null | reset 0 | 0 | – | Middle |
| "Astronomer's Cupboard" | null | reset 0 | 1 | – | Middle |
| "Astronomer's Radio" | null | reset 0 | 2 | – | Middle |
| "Telescope" | null | reset 0 | 3 | – | Middle |
| "Astronomer's Room Scale" | null | reset 1 | 4 | – | Middle |
| "Astronomer's Room Clock" | null | reset 1 | 5 | show 6 + collider | Middle |
| "Astronomer's Room TV" | null | reset 2 | 7 | – | Middle |
| "Astronomer's Room TV Antenna" | null | reset 2 | 15 | – | Middle |
| "Astronomer's Room Mouse Hole" | null | reset 2 | 8 | – | Middle |
| "Constellation Map" | null | reset 2 | 9 | – | Middle |
| "Astronomer's Room Table(Calendar, Photo Frame)" | null | reset 3 | 10 | – | Middle |
| "Solar system" | null | reset 3 | 11 | – | Middle |
| "Astronomer's Room Photo Frame" | "Astronomer's Room Table(Calendar, Photo Frame)" | frame (720, 807.5) × 4 on 3 | 12 | – | unchanged |
| "Astronomer's Room Calenda" | "Astronomer's Room Table(Calendar, Photo Frame)" | step (−1, 0) | – | – | unchanged |
| "Astronomer's Room Window" | null | reset 0 | 13 | show 14 | Middle |
| "Telescope Sky" | "Telescope" | step (−5, 0) | – | – | unchanged |
| "Telescope Sky Gold Moon" | "Telescope Sky" | reset 4 | 16 | – | unchanged |
| "Globe" | null | reset 3 | 17 | – | Middle |
| "Astronomer's Room Save" | null | reset 3 | 18 | – | Middle |
| "Eulerian Circuit 1" | null | reset 3 | 19 | – | Middle |
| "Eulerian Circuit 2" | null | reset 1 | 20 | – | Middle |
| "Eulerian Circuit 3" | null | reset 2 | 21 | – | Middle |
| "Eulerian Circuit 4" | null | reset 0 | 22 | – | Middle |
| "Biologist's Room Pot (0)" | null | reset 0 | 0 | – | Middle |
| "Mouse Trap" | null | reset 0 | 1 | trap check (below) | Middle |
| "Coffee Cup" | null | reset 0 | 2 | – | Middle |
| "Bird Case" | null | reset 0 | 3 | – | Middle |
| "Biologist's Room Pot (1)" | null | reset 1 | 4 | show 5 + collider | Middle |
| "Biologist's Room Table" | null | step (−3, 0) | – | – | Middle |
| "Civet Cat" | null | reset 2 | 6 | show 7 | Middle |
| "Operating Table" | null | step (−3, 0) | – | – | Middle |
| "Biologist's Room Save" | null | reset 2 | 8 | – | Middle |
| "Biologist's Room Mouse Hole" | null | reset 2 | 9 | show 7 | Middle |
| "Biologist's Room Cupboard" | null | reset 3 | 10 | – | Middle |
| "Biologist's Room Pot (3)" | null | reset 3 | 11 | show 12 | Middle |
| "Biologist's Room Cabinet" | null | reset 3 | 13 | – | Middle |
| "Pig" | null | reset 3 | 14 | – | Middle |
| "Pig Wound" | "Pig" | frame (−1140, 825) × 2 on 3 | 15 | – | unchanged |
| "Pig Head" | "Pig" | frame (−1140, 825) × 2 on 3 | – | – | unchanged |
| "Biologist's Room Spider" | null | reset 3 | 16 | show 12 | Middle |
| "Biologist's Room Spider2" | null | reset 2 | 21 | – | Middle |
| "Cat Tower First Floor" | null | reset 2 | 20 | – | Middle |
| "Biologist's Room Arm1" | null | reset 3 | 14, 22 | – | Middle |
| "Biologist's Room Arm2" | null | reset 1 | 23 | – | Middle |
| "Biologist's Room Arm3" | null | reset 0 | 24 | – | Middle |
| "Fox and sour grapes" | null | reset 0 | 0 | – | Middle |
| "Last Room Grape" | null | reset 0 | 1 | – | Middle |
| "Last Room Grindstone" | null | reset 0 | 2 | – | Middle |
| "Last Room Recipe" | null | reset 0 | 3 | – | Middle |
| "Impossible Bottle" | null | reset 1 | 17 | show 25 + collider, show 35 | Middle |
| "Last Room Glass bottle" | null | reset 1 | 18 | show 27, show 28 | Middle |
| "Pumpkin" | null | reset 1 | 19 | – | Middle |
| "Stuffed buffalo head bone" | null | reset 1 | 7 | show 9 + collider | Middle |
| "Music box" | null | reset 1 | 8 | – | Middle |
| "Last Room Spider web" | null | reset 2 | 10 | – | Middle |
| "Fountain" | null | reset 2 | 11 | show 16 | Middle |
| "Box fox" | null | reset 2 | 12 | – | Middle |
| "Last Room Pipe" | null | reset 2 | 13 | show 16 | Middle |
| "Last Room Box" | null | reset 2 | 14 | – | Middle |
| "Last Room Lever" | null | reset 2 | 15 | – | Middle |
| "Fountain Arm" | "Fountain" | frame (1720, 550) × 2 on 2 | 36 | – | Bottom |
| "Last Room Baby Doll" | null | reset 3 | 6 | show 26 | Middle |
| "Dress painting" | null | reset 3 | 20 | show 26 | Middle |
| "Rabbit moon painting" | null | reset 3 | 21 | show 29, show 30, show 31 | Middle |
| "Tree painting" | null | reset 3 | 22 | show 26, show 32, show 33, show 34 | Middle |
| "Canned food" | null | reset 3 | 23 | – | Middle |
| "Last Room Save" | null | reset 3 | 24 | show 30, show 31 | Middle |
| "Last Room Jewelry Box" | "Last Room Cupboard" | step (−1, 0) | – | – | Bottom |
| "Last Room Cupboard" | null | reset 3 | 5 | – | Middle |
| "Last Room Moon" | "Rabbit moon painting" | step (−2, 0) | – | – | Bottom |
| "Last Room Moon Zoom" | "Last Room Moon" | reset 4 | 4 | – | Bottom |
| "Last Room Moon Chess" | "Last Room Moon" | step (0, −1) | – | – | Bottom |
| "Tree Room" | "Tree painting" | step (−3, 0) | – | – | Bottom |
| "Tree Zoom" | "Tree Room" | step (−1, 0) | – | – | Bottom |
)TABLE";

// One line of kRows after parsing. The background or camera cell stays as text, because its three
// forms (step, frame, reset) are only told apart when the test scans it.
struct ExpectedRow {
    std::string view;
    // Empty when the cell says null, so it can be compared directly with gm->nowPosition after the
    // fades.
    std::optional<std::string> then;
    std::string restoration;
    std::vector<int> colliders;
    // The comma-separated parts of the fourth column, for example "show 10" and "show 11 +
    // collider"; empty when the cell holds a dash.
    std::vector<std::string> also;
    std::string mode;
};

// Strips spaces only, not tabs or line ends. A string of nothing but spaces has no first character
// to keep and comes back empty, which avoids calling substr with npos.
std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // string cannot make the loop run forever.
    for (auto p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

std::string Unquote(const std::string& s) {
    // Decided by the opening quote alone: the last character is then dropped too, so a quoted cell
    // has to end with its quote. Text without an opening quote is returned as it is.
    return s.size() >= 2 && s.front() == '"' ? s.substr(1, s.size() - 2) : s;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    // getline yields no part after a final separator, so text ending in one gives no empty last
    // part. A separator at the very start does give an empty first part, and an empty string gives
    // no parts.
    for (std::string part; std::getline(in, part, sep);) parts.push_back(Trim(part));
    return parts;
}

std::vector<ExpectedRow> ParseRows() {
    std::vector<ExpectedRow> rows;
    for (const std::string& rawLine : Split(kRows, '\n')) {
        // The raw string opens with a line break, so the first part is empty and must not be read
        // as a row.
        if (rawLine.empty()) continue;
        // The table is written with typographic signs. stoi and sscanf need the ASCII minus, and
        // the "x" is what the frame pattern in the test looks for. The dash of an empty cell is
        // another character and survives for the tests below.
        std::string line = Replace(Replace(rawLine, "\u2212", "-"), "\u00d7", "x");
        // The outer bars are cut off before splitting; with the leading one left in, there would
        // be an empty cell in front and every column would shift by one. Commas in view names do
        // no harm, because only the collider and "also" cells are split at commas.
        std::vector<std::string> cells = Split(line.substr(1, line.size() - 2), '|');
        EXPECT_EQ(cells.size(), 6u) << line;
        // A malformed line is reported and left out, which also makes the row count at the start
        // of the table test fail.
        if (cells.size() != 6) continue;
        ExpectedRow r;
        r.view = Unquote(cells[0]);
        if (cells[1] != "null") r.then = Unquote(cells[1]);
        r.restoration = cells[2];
        // "14, 22" becomes {14, 22}; a cell with only the dash leaves the list empty, meaning that
        // no collider is expected from this column.
        if (cells[3] != "\u2013")
            for (auto& c : Split(cells[3], ',')) r.colliders.push_back(std::stoi(c));
        if (cells[4] != "\u2013") r.also = Split(cells[4], ',');
        r.mode = cells[5];
        rows.push_back(r);
    }
    return rows;
}

// The objects of the room a row works on, and its backgrounds.
const RoomArray& RoomOf(int rowIndex) {
    // Long-fade row, then 16 main hall, 20 alchemist, 23 astronomer, 22 biologist, 29 last room rows.
    if (rowIndex == 0) return kRoomArrays[1];
    // Index of the first row of each room, with the end of the table as the last entry. Row 40 is
    // not below 17 or 37 but is below 60, so it gets kRoomArrays[2]. The lookup goes by position
    // alone: a row added to or moved within kRows shifts all later starts.
    const int starts[] = {1, 17, 37, 60, 82, 111};
    for (int r = 0; r < 5; ++r)
        if (rowIndex < starts[r + 1]) return kRoomArrays[r];
    // Reached only by an index of 111 or more, since the loop above settles the ones before.
    return kRoomArrays[4];
}

// Puts the scene into a deliberately disturbed state before each key press, so that whatever a row
// changes, and whatever it wrongly changes elsewhere, shows up against known values.
class ViewTableTest : public NavigationTest {
protected:
    // Eight screens right and three up, at 3840 by 2160 units a screen: (30720, 6480). Starting
    // away from the origin lets a step relative to the camera be told from a jump to a fixed
    // place.
    static constexpr float kBaseX = 8 * 3840.0f, kBaseY = 3 * 2160.0f;
    // Values that match neither the rest state (0, 0, 0) and (1, 1, 1) nor a framed one, so an
    // untouched background cannot pass for a restored one.
    const host::Vec3 kZoomedAt{11, 22, 33}, kZoomedScale{2, 3, 4};

    std::vector<host::Object*> Backgrounds() {
        // One background for the main hall and five for each of the other four rooms, 21 in all.
        // Their names count rooms from 0, one less than the index in kRoomArrays.
        std::vector<host::Object*> all{O("BG/MainHall")};
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 5; ++k) all.push_back(O("BG/" + std::to_string(r) + "-" + std::to_string(k)));
        return all;
    }
    host::Object* Background(const RoomArray& room, int k) {
        // The main hall answers with its single background whatever k is.
        if (std::string(room.room) == "MainHall") return O("BG/MainHall");
        // The room number comes from the element's address, so the argument must be a reference
        // into kRoomArrays and not a copy. kRoomArrays[3] gives 3 - 1 = 2, and k = 1 then names
        // "BG/2-1".
        const int r = static_cast<int>(&room - kRoomArrays) - 1;
        return O("BG/" + std::to_string(r) + "-" + std::to_string(k));
    }
    host::Object* RoomObject(const RoomArray& room, int k) {
        return O(std::string("Rooms/") + room.room + "/" + std::to_string(k));
    }

    // Every background zoomed, every room object active, transparent and without collider, the
    // closed mouse trap away, the camera on a close-up screen, the bottom arrow shown and (so that
    // "unchanged" can be told from "Bottom") a scroll arrow too.
    void Prepare(const std::string& view) {
        for (host::Object* bg : Backgrounds()) {
            bg->SetLocalPosition(kZoomedAt);
            bg->SetLocalScale(kZoomedScale);
        }
        for (const RoomArray& a : kRoomArrays)
            for (int k = 0; k < a.length; ++k) {
                host::Object* o = RoomObject(a, k);
                o->SetActive(true);
                o->SetColliderEnabled(false);
                o->SetTint({1, 1, 1, 0});
                // This also lifts the lid, object 21 of kRoomArrays[1], off its resting height of
                // -80.7, so the "Egg Cup" row has a drop to play.
                o->SetLocalPosition({0, 0, 0});
            }
        // Has to follow the loop, which switches everything on. Objects 17 and 18 stay active, so
        // the trap is baited and set and the "Mouse Trap" row springs it.
        RoomObject(kRoomArrays[3], 19)->SetActive(false);
        CameraAt(kBaseX, kBaseY);
        gm->ScreenArrowBottom();
        // Done after the arrow call, giving the set {1, 4}, which none of the three named modes
        // produces.
        Arrow(4)->SetTint({1, 1, 1, 1});
        Arrow(4)->SetColliderEnabled(true);
        gm->nowPosition = view;
        // Discards sounds from the setup or the previous row, so that a test sees only those of
        // its own key press.
        TakeSounds();
    }
};

// Runs all rows in one scene, with Prepare undoing the previous row each time. Expected values are
// built from the row's text and compared with every background and room object, so a side effect
// on another room fails as well.
TEST_F(ViewTableTest, EveryViewReturnsToItsParentAsItsRowSays) {
    const std::vector<ExpectedRow> rows = ParseRows();
    // One long-fade row plus 110 short ones. Checking both sides catches a row that exists only in
    // the table above or only in the game's lists.
    ASSERT_EQ(rows.size(), 111u);
    EXPECT_EQ(game::views::LongFadeRows().size(), 1u);
    EXPECT_EQ(game::views::ShortFadeRows().size(), 110u);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExpectedRow& row = rows[i];
        const RoomArray& room = RoomOf(static_cast<int>(i));
        SCOPED_TRACE("view \"" + row.view + "\"");
        Prepare(row.view);
        // Row 0 is the one row that fades for a second each way; the others take 0.15 s.
        const bool longFade = i == 0;

        host.Key(host::Key::Escape);
        ASSERT_TRUE(FadeActive());
        // Just short of full cover: 0.9 s of 1 s, or 0.1 s of 0.15 s. The view must still be the
        // old one, since a change now would be visible to the player.
        Seconds(longFade ? 0.9f : 0.1f);
        EXPECT_EQ(gm->nowPosition, std::optional<std::string>(row.view))
            << "applied before the screen was covered";
        Seconds(longFade ? 2.5f : 1.5f);  // both fades and the lid drop are over
        EXPECT_FALSE(FadeActive());

        EXPECT_EQ(gm->nowPosition, row.then);

        // Background or camera: only the row's own background (or the camera) moves.
        host::Vec3 camera{kBaseX, kBaseY, -100};
        // Stays null for a camera step, and the loop below then expects every background to be
        // still zoomed.
        host::Object* restored = nullptr;
        host::Vec3 restoredAt{}, restoredScale{};
        float dx = 0, dy = 0, x = 0, y = 0, s = 0;
        int k = 0;
        // sscanf returns the number of values read, and it stops at the first letter that differs,
        // so frame and reset cells give 0 here and leave the variables as they were.
        if (std::sscanf(row.restoration.c_str(), "step (%f, %f)", &dx, &dy) == 2) {
            // Steps are in screens and relative to the prepared camera: (-5, 0) gives x = 30720 -
            // 19200 = 11520, with y still 6480.
            camera = {kBaseX + 3840 * dx, kBaseY + 2160 * dy, -100};
        } else if (int n = std::sscanf(row.restoration.c_str(), "frame (%f, %f) x %f on %d", &x, &y, &s, &k);
                   n >= 3) {
            // Three values mean that the cell names no background, as in "Sofa Stitch marks", and
            // 0 is used; with "on 3" there are four and k is 3.
            restored = Background(room, n == 4 ? k : 0);
            restoredAt = {x, y, 0};
            restoredScale = {s, s, 1};
        } else {
            // A cell of any other form stops the test here instead of being taken for a reset.
            ASSERT_EQ(row.restoration.rfind("reset", 0), 0u) << row.restoration;
            // A plain "reset" has no number to read and leaves k at 0, which suits the main hall.
            std::sscanf(row.restoration.c_str(), "reset %d", &k);
            restored = Background(room, k);
            restoredAt = {0, 0, 0};
            restoredScale = {1, 1, 1};
        }
        // Checked for resets and frames too: there the camera must not have moved from its
        // prepared place.
        EXPECT_EQ(Camera()->LocalPosition(), camera);
        for (host::Object* bg : Backgrounds()) {
            SCOPED_TRACE("background " + bg->Name());
            EXPECT_EQ(bg->LocalPosition(), bg == restored ? restoredAt : kZoomedAt);
            EXPECT_EQ(bg->LocalScale(), bg == restored ? restoredScale : kZoomedScale);
        }

        // Colliders, tints and active flags of every room's objects.
        std::set<int> colliders(row.colliders.begin(), row.colliders.end()), opaque, inactive;
        std::set<std::string> sounds;
        for (const std::string& also : row.also) {
            int object = -1;
            if (std::sscanf(also.c_str(), "show %d", &object) == 1) {
                // For "show 11 + collider" the scan stops after 11, and the search in the next
                // line adds the collider. For a plain "show 10" the collider is expected to stay
                // off.
                opaque.insert(object);
                if (also.find("+ collider") != std::string::npos) colliders.insert(object);
            } else if (std::sscanf(also.c_str(), "deactivate %d", &object) == 1) {
                inactive.insert(object);
            } else if (also == "lid drop") {
                colliders.insert(21);  // off while it falls, on again when it lands
                // The drop plays one sound and ends with the lid at exactly its resting height.
                sounds.insert("sfx20");
                EXPECT_EQ(RoomObject(room, 21)->LocalPosition().y, -80.7f);
            } else {
                ASSERT_EQ(also, "trap check (below)");
                // Prepare left the trap baited and set, so it springs: its sound plays and the set
                // trap, 18, goes away. The closed trap, 19, is dealt with in the object loop.
                sounds.insert("sfx54");
                inactive.insert(18);
            }
        }
        for (const RoomArray& a : kRoomArrays)
            for (int n = 0; n < a.length; ++n) {
                SCOPED_TRACE(std::string(a.room) + " object " + std::to_string(n));
                host::Object* o = RoomObject(a, n);
                // Compared by address, so the same object number in another room is expected to be
                // as Prepare left it.
                const bool own = &a == &room;
                EXPECT_EQ(o->ColliderEnabled(), own && colliders.count(n) > 0);
                EXPECT_EQ(o->Tint().a, own && opaque.count(n) ? 1.0f : 0.0f);
                bool active = !(own && inactive.count(n));
                // Prepare switched this object off, so the rule that everything is active unless
                // listed does not hold for it. It is on only after the "Mouse Trap" row.
                if (&a == &kRoomArrays[3] && n == 19)
                    active = own && row.also == std::vector<std::string>{"trap check (below)"};
                EXPECT_EQ(o->ActiveSelf(), active);
            }
        std::vector<std::string> played = TakeSounds();
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), sounds);
        // The sets above compare names only; the count catches a sound that was played twice.
        EXPECT_EQ(played.size(), sounds.size());

        // The arrows shown in each mode. "unchanged" is the pair Prepare set up, so a row that
        // wrongly switches to Bottom shows {1} and fails.
        const std::map<std::string, std::set<int>> modes = {
            {"Scroll", {4, 5}}, {"Middle", {2, 3}}, {"Bottom", {1}}, {"unchanged", {1, 4}}};
        // Stops at an unknown mode before at() would throw on it.
        ASSERT_TRUE(modes.count(row.mode)) << row.mode;
        EXPECT_EQ(ShownArrows(), modes.at(row.mode));
    }
}

// Null, a misspelt name and a long-fade name without a long-fade row only cover and uncover.
TEST_F(ViewTableTest, ANameWithoutARowOnlyFades) {
    struct Case {
        std::optional<std::string> view;
        float fade;
    };
    // The second name differs from the table's "Fishbowl" only in its capital, so this also pins
    // that names are matched exactly.
    for (const Case& c :
         {Case{std::nullopt, 0.15f}, Case{"fishbowl", 0.15f}, Case{"Listed Elsewhere", 1.0f}}) {
        SCOPED_TRACE(c.view.value_or("null"));
        Prepare("");
        // Prepare takes a plain string and cannot carry null, so the case's own view is put in
        // afterwards.
        gm->nowPosition = c.view;
        host.Key(host::Key::Down);
        EXPECT_TRUE(FadeActive());
        // For a fade of 0.15 s this is 0.25 s, still inside the two fades of 0.30 s in all; the
        // next 0.1 s leads past their end. For 1 s the two moments are 1.95 s and 2.05 s.
        Seconds(2 * c.fade - 0.05f);
        EXPECT_TRUE(FadeActive());
        Seconds(0.1f);
        EXPECT_FALSE(FadeActive());
        EXPECT_EQ(gm->nowPosition, c.view);
        EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{kBaseX, kBaseY, -100}));
        for (host::Object* bg : Backgrounds()) EXPECT_EQ(bg->LocalPosition(), kZoomedAt);
        EXPECT_EQ(ShownArrows(), (std::set<int>{1, 4}));
    }
}

// "Alchemist Room Password" is listed twice: one fade of a second each way, the row applied once.
TEST_F(ViewTableTest, AViewListedTwiceForTheLongFadeFadesOnce) {
    Prepare("Alchemist Room Password");
    host.Key(host::Key::Escape);
    Seconds(0.9f);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Alchemist Room Password"));
    // Now 1.1 s after the key, just past full cover, where the row must have been applied.
    Seconds(0.2f);
    EXPECT_EQ(gm->nowPosition, std::nullopt);
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{kBaseX, kBaseY - 2160, -100}));
    Seconds(0.85f);
    EXPECT_TRUE(FadeActive());
    Seconds(0.1f);
    EXPECT_FALSE(FadeActive());
    // Looked at again once the fade is over: a second application would have moved the camera down
    // another screen, to y = 2160 instead of 4320.
    EXPECT_EQ(Camera()->LocalPosition(), (host::Vec3{kBaseX, kBaseY - 2160, -100}));
}

TEST_F(ViewTableTest, TheLidFallsInViewAndOnlyWhenItIsNotDown) {
    host::Object* lid = RoomObject(kRoomArrays[1], 21);
    Prepare("Egg Cup");
    // Prepare turns the collider off; it is turned on here so that the check during the fall can
    // see it being switched off.
    lid->SetColliderEnabled(true);
    // The odd x shows that the fall changes the height alone.
    lid->SetLocalPosition({5, 40, 0});
    host.Key(host::Key::Escape);  // the row is applied 0.15 s later
    Seconds(0.15f + 0.45f);
    EXPECT_EQ(lid->LocalPosition().y, 40.0f) << "still waiting";
    // 0.7 s after the key, 0.55 s after the row was applied: the wait is over and the lid is on
    // its way. The sound must not come before it lands.
    Seconds(0.1f);
    EXPECT_FALSE(lid->ColliderEnabled()) << "falling";
    EXPECT_LT(lid->LocalPosition().y, 40.0f);
    EXPECT_TRUE(TakeSounds().empty());
    Seconds(0.5f);
    EXPECT_EQ(lid->LocalPosition().y, -80.7f);
    EXPECT_EQ(lid->LocalPosition().x, 5.0f);
    EXPECT_TRUE(lid->ColliderEnabled());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx20"});

    // Second half: a lid already at its resting height neither moves nor makes a sound.
    Prepare("Egg Cup");
    lid->SetLocalPosition({0, -80.7f, 0});
    host.Key(host::Key::Escape);
    Seconds(2);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(lid->LocalPosition().y, -80.7f);
}

TEST_F(ViewTableTest, TheTrapSpringsOnlyWhenBaitedAndSet) {
    const RoomArray& bio = kRoomArrays[3];
    // All four combinations are played, because bait without a set trap and a set trap without
    // bait must both leave things alone.
    for (bool bait : {false, true})
        for (bool set : {false, true}) {
            SCOPED_TRACE(std::string("bait ") + (bait ? "yes" : "no") + ", set " + (set ? "yes" : "no"));
            Prepare("Mouse Trap");
            RoomObject(bio, 17)->SetActive(bait);
            RoomObject(bio, 18)->SetActive(set);
            host.Key(host::Key::Escape);
            Seconds(0.5f);
            const bool springs = bait && set;
            // Unless the trap springs, object 18 keeps the state it was given; when it springs, 19
            // takes its place.
            EXPECT_EQ(RoomObject(bio, 18)->ActiveSelf(), set && !springs);
            EXPECT_EQ(RoomObject(bio, 19)->ActiveSelf(), springs);
            EXPECT_EQ(TakeSounds(), springs ? std::vector<std::string>{"sfx54"} : std::vector<std::string>{});
            // The row's arrows appear whatever the trap check decided.
            EXPECT_EQ(ShownArrows(), (std::set<int>{2, 3}));
        }
}

}  // namespace
}  // namespace navtest
