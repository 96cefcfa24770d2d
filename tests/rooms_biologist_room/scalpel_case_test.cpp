// The scalpel case's buttons and lid; the frog board's completion check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biologist_scene.h"
#include "rooms/biologist_room/ScalpelCase.h"

namespace {

using biotest::Box;
using biotest::FramesOf;
using biotest::RoomScene;

// Nine buttons in a row, each with its pressed picture as a child; the case closed.
std::string Case() {
    // The shadow list is finished in a loop of its own, because each button's component carries
    // the paths of all nine shadows and not just its own.
    std::string buttons, shadows;
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i);
        shadows += std::string(i ? ", " : "") + "\"Cabinet/Button " + n + "/Shadow\"";
    }
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i);
        // Button i sits at x = -1600 + 400 * i, so button 0 is at -1600 and button 8 at 1600. The
        // leading comma is needed because the two case pictures stand before the buttons in the
        // child list.
        buttons += R"(, {"name": "Button )" + n + R"(", )" + Box(-1600 + 400 * i, 0) +
                   R"(, "components": [{"type": "ScalpelCaseButton", "clickShadow": "Cabinet/Button )" + n +
                   R"(/Shadow", "clickShadows": [)" + shadows +
                   R"(], "sfxNumber": 17, "clearOnObejct": "Cabinet/Case Open",
                   "clearOffObject": "Cabinet/Case Closed"}],
                   "children": [{"name": "Shadow", "active": false}]})";
    }
    return R"({"name": "Cabinet", "children": [
      {"name": "Case Open", "active": false}, {"name": "Case Closed"})" +
           buttons + "]}";
}

// Both halves of the swap are required: a case with the open picture on and the closed one still
// showing does not count as opened.
bool Opened(RoomScene& g) {
    return g.Active("Cabinet/Case Open") && !g.Active("Cabinet/Case Closed");
}

TEST(ScalpelCaseButton, TheCaseOpensOnThePressThatCompletesTheAnswer) {
    struct Row {
        const char* name;
        std::vector<int> presses;
        bool opens;
    };
    // The answer is the set {0, 1, 3, 5, 6, 8}, and a second press lifts a button again. In {2, 0,
    // 1, 3, 5, 6, 8, 2} button 2 goes down and up, which leaves exactly the six down on the last
    // press. In {0, 0, 1, 3, 5, 6, 8} button 0 ends up, so one is lacking.
    const Row rows[] = {
        {"the answer", {0, 1, 3, 5, 6, 8}, true},
        {"the answer in another order", {8, 6, 5, 3, 1, 0}, true},
        {"a wrong button first blocks it", {2, 0, 1, 3, 5, 6, 8}, false},
        {"releasing the wrong button opens it", {2, 0, 1, 3, 5, 6, 8, 2}, true},
        {"one button short", {0, 1, 3, 5, 6}, false},
        {"a button pressed twice is up again", {0, 0, 1, 3, 5, 6, 8}, false},
        {"an extra press after opening does not undo it", {0, 1, 3, 5, 6, 8, 4}, true},
        {"every button", {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A scene for each row keeps pressed buttons and sound counts from reaching the next one.
        RoomScene g;
        ASSERT_TRUE(g.Start(Case()));
        for (int b : r.presses) {
            g.Click("Cabinet/Button " + std::to_string(b));
            g.Steps(1);
        }
        EXPECT_EQ(Opened(g), r.opens);
        // Sound 3 goes with the opening. The row that presses button 4 after the answer also
        // expects a count of 1, so neither the swap nor its sound may repeat.
        EXPECT_EQ(g.Sounds(3), r.opens ? 1 : 0);
        // Sound 17 is the sfxNumber set in Case(). It is due on each press, whether the button
        // goes down or up and also after the case has opened.
        EXPECT_EQ(g.Sounds(17), static_cast<int>(r.presses.size()));
    }
}

TEST(ScalpelCaseButton, TheAnswerHoldsBeforeTheFirstFrame) {
    // A press handled before any frame has run reads the same answer as later ones.
    RoomScene g;
    ASSERT_TRUE(g.scene.Load(Case()));
    // The shadows are switched on directly, without clicks, so the check can only find the answer
    // in their active state.
    for (int b : {0, 1, 3, 5, 6, 8}) g.At("Cabinet/Button " + std::to_string(b) + "/Shadow")->SetActive(true);
    // FindComponent is asked by type name and the result is cast unchecked, so the name and the
    // cast type must agree. A null pointer stays null through the cast, which lets the assertion
    // after it catch a failed lookup.
    auto* button =
        static_cast<game::ScalpelCaseButton*>(g.At("Cabinet/Button 8")->FindComponent("ScalpelCaseButton"));
    ASSERT_NE(button, nullptr);
    button->ClearCheck();
    EXPECT_TRUE(Opened(g));
}

// ---- the lid -----------------------------------------------------------------------------------

std::string Lid(float moveTime) {
    // The lid starts at the origin, so its local position during the flight is also the distance
    // it has covered.
    return R"({"name": "Lid", )" + Box(0, 0) + R"(, "components": [{"type": "ScalpelCaseLid",
      "moveX": 300, "moveY": 200, "rotateZ": 60, "moveTime": )" +
           std::to_string(moveTime) + "}]}";
}

TEST(ScalpelCaseLid, TheLidFliesWithItsSoundAndIsGoneAtTheEnd) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Lid(0.5f)));
    g.Click("Lid");
    EXPECT_FALSE(g.ColliderOn("Lid"));
    EXPECT_EQ(g.Sounds(65), 0);
    g.Steps(FramesOf(0.02f) + 1);
    EXPECT_EQ(g.Sounds(65), 1) << "the sound at 0.02 s";
    // The frames already run are subtracted, which brings the total since the click to
    // FramesOf(0.25f), half of the 0.5 s flight.
    g.Steps(FramesOf(0.25f) - FramesOf(0.02f) - 1);
    // The tolerance allows for a small shift in time: 300 units in 0.5 s is 600 a second, so 12
    // units are 0.02 s of flight. The same holds for y, with 8 units at 400 a second.
    EXPECT_NEAR(g.Local("Lid").x, 150.0f, 12.0f) << "linear: half the way at half the time";
    EXPECT_NEAR(g.Local("Lid").y, 100.0f, 8.0f);
    EXPECT_NEAR(g.At("Lid")->LocalEulerAngles().z, 30.0f, 3.0f);
    // Gone at 0.5 s: the sound's wait and the rest each end on a frame, so within a frame of it.
    int frames = FramesOf(0.25f);
    // The cap of 60 frames ends the loop even if the lid never goes away.
    while (g.Active("Lid") && frames < 60) {
        g.Steps(1);
        ++frames;
    }
    EXPECT_NEAR(frames, FramesOf(0.5f), 1);
    EXPECT_EQ(g.Sounds(65), 1);
}

TEST(ScalpelCaseLid, AFlightShorterThanTheSoundDelayEndsWithTheSound) {
    // The three times are no flight at all, one shorter than the 0.02 s sound delay, and one
    // exactly as long.
    for (float moveTime : {0.0f, 0.01f, 0.02f}) {
        SCOPED_TRACE(moveTime);
        RoomScene g;
        ASSERT_TRUE(g.Start(Lid(moveTime)));
        g.Click("Lid");
        int frames = 0;
        while (g.Active("Lid") && frames < 60) {
            g.Steps(1);
            ++frames;
        }
        // The loop can also end at its frame cap, so the lid's absence is checked separately.
        EXPECT_FALSE(g.Active("Lid"));
        EXPECT_LE(frames, FramesOf(0.02f) + 1) << "gone with the sound, no later";
        EXPECT_EQ(g.Sounds(65), 1);
    }
}

// ---- the frog board ----------------------------------------------------------------------------

constexpr float kTargets[4][2] = {{-120, 80}, {100, 90}, {-60, -100}, {110, -80}};

std::string Board(bool gate) {
    std::string pieces;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // Each piece carries the whole list of pieces and targets, so a release on any one of them
        // can judge the full board. clearX and clearY repeat kTargets by column and must be
        // changed together with it.
        pieces += R"(, {"name": "Piece )" + n + R"(", )" + Box(-1500 + 600 * i, 600, -1 - i) +
                  R"(, "components": [{"type": "FrogClear",
              "photoPieces": ["Board/Piece 0", "Board/Piece 1", "Board/Piece 2", "Board/Piece 3"],
              "clearX": [-120, 100, -60, 110], "clearY": [80, 90, -100, -80], "gap": 20,
              "coin": "Board/Coin", "coin2GetPrevention": "Board/Coin Gate"}]})";
    }
    return R"({"name": "Board", "children": [
      {"name": "Coin", "active": false}, {"name": "Coin Gate", "active": )" +
           std::string(gate ? "true" : "false") + "}" + pieces + "]}";
}

// Moving a piece this way sends no press or release, so the completion check does not run until
// Release is called.
void Place(RoomScene& g, int piece, float dx, float dy) {
    g.At("Board/Piece " + std::to_string(piece))
        ->SetLocalPosition({kTargets[piece][0] + dx, kTargets[piece][1] + dy, -1});
}

// Presses and releases piece `piece` where it lies.
void Release(RoomScene& g, int piece) {
    // The board is given no position of its own, so a piece's local x and y can serve as the press
    // point.
    const host::Vec3 p = g.Local("Board/Piece " + std::to_string(piece));
    g.scene.host.PressAt({p.x, p.y});
    g.scene.host.Release();
}

TEST(FrogClear, TheCoinComesWhenEveryPieceIsWithinTheGap) {
    struct Row {
        const char* name;
        float dx, dy;  // piece 2's offset from its target; the others lie exactly
        bool coin;
    };
    // Each axis is held against the gap of 20 by itself, bounds included. Piece 2's target is
    // (-60, -100), so the offset (-20, 20) puts it at (-80, -80): about 28 units away in a
    // straight line, yet accepted.
    const Row rows[] = {
        {"exact", 0, 0, true},
        {"on the x bound", 20, 0, true},
        {"on the lower y bound", 0, -20, true},
        {"on both bounds", -20, 20, true},
        {"past the x bound", 20.5f, 0, false},
        {"past the y bound", 0, -21, false},
        {"far off", 300, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RoomScene g;
        ASSERT_TRUE(g.Start(Board(true)));
        for (int i = 0; i < 4; ++i) Place(g, i, 0, 0);
        Place(g, 2, r.dx, r.dy);
        Release(g, 2);
        EXPECT_EQ(g.Active("Board/Coin"), r.coin);
        EXPECT_EQ(g.Sounds(29), r.coin ? 1 : 0) << "the clear effect's sound";
    }
}

TEST(FrogClear, TheCoinIsGivenOnceAndNeverWithTheGateClosed) {
    RoomScene g;
    ASSERT_TRUE(g.Start(Board(false)));
    // All four pieces lie exactly on their targets for the whole test, so only the gate and the
    // coin's own state decide what a release does.
    for (int i = 0; i < 4; ++i) Place(g, i, 0, 0);
    Release(g, 0);
    EXPECT_FALSE(g.Active("Board/Coin")) << "the frog is not opened yet";
    g.At("Board/Coin Gate")->SetActive(true);
    Release(g, 1);
    EXPECT_TRUE(g.Active("Board/Coin"));
    EXPECT_EQ(g.Sounds(29), 1);
    Release(g, 3);
    EXPECT_EQ(g.Sounds(29), 1) << "with the coin present a release does nothing";
    // The pick-up takes the coin and closes the gate: later releases give nothing.
    g.At("Board/Coin")->SetActive(false);
    g.At("Board/Coin Gate")->SetActive(false);
    Release(g, 2);
    EXPECT_FALSE(g.Active("Board/Coin"));
    EXPECT_EQ(g.Sounds(29), 1);
}

TEST(FrogClear, OnlyAReleaseOnAPieceChecks) {
    RoomScene g;
    // The gate is open and the pieces are about to be placed, so the only thing left to hold the
    // coin back is where the press lands.
    ASSERT_TRUE(g.Start(Board(true)));
    for (int i = 0; i < 4; ++i) Place(g, i, 0, 0);
    g.scene.host.PressAt({1500, -900});  // nothing there
    g.scene.host.Release();
    EXPECT_FALSE(g.Active("Board/Coin"));
}

}  // namespace
