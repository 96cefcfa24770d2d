// The photo jigsaw: pieces laid in the frame by using their items, dragged into place by real
// pointer drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/common/PhotoJigsaw.h"
#include "support/GameScene.h"

namespace {

using support::GameScene;

// These tests run a four-piece jigsaw in a headless scene and check stacking order, depth, drag
// limits, inventory and the finish. JigsawObjects turns a JigsawOptions into the scene's JSON;
// Place then uses a piece's item on the frame, and LayAndDrag lays all four and drags them to
// their targets. The tests that expect a piece to be laid by its item first set nowPosition to
// "Photo", because the frame ignores items used in another view. One index runs through kPieces,
// kTargets, the item slots and the clearX/clearY lists, so those orders have to stay in step.
const char* kPieces[] = {"A", "B", "C", "D"};
// The same points stand as clearX and clearY in JigsawObjects: index 1 is (300, 200) here and
// clearX[1] = 300, clearY[1] = 200 there. Moving a target means changing both places.
const host::Vec2 kTargets[] = {{-300, 200}, {300, 200}, {-300, -200}, {300, -200}};

// The values are written into the JSON text, so a test has to set them before it calls Load; a
// later change has no effect on the scene.
struct JigsawOptions {
    // Decides whether the object "steamManager" is active. When it is off, a dragged piece rides
    // 50 right of and 80 above the pointer.
    bool desktop = true;
    // The largest distance from the target, taken on x and y separately, at which a piece still
    // counts as placed.
    float gap = 5;
    bool clearEffect = true;
    // With 0 no sound is configured, which lets the finish fall through to the dark flash when
    // that is switched on.
    int clearSfxNumber = 0;
};

// The frame "Photo" at the origin (collider 2000 x 1400), four inactive pieces "Photo/A" ... "Photo/D"
// with the items "Piece A" ... "Piece D", drag limits of +-800 by +-500 around the frame.
// Every piece and the "Bell" (a button above the frame) carry the completion check.
std::string JigsawObjects(const JigsawOptions& o) {
    // One list of paths feeds the completion check, the attachments of each piece and the frame's
    // photoPieces, so index i means the same piece in all three.
    const std::string all = R"(["Photo/A", "Photo/B", "Photo/C", "Photo/D"])";
    // The flag is written as the word true or false because JSON wants that form, while to_string
    // turns a gap of 5 into 5.000000, which is still a valid number.
    const std::string check =
        R"({"type": "PhotoPieceClear", "photoPieces": )" + all +
        R"(, "clearX": [-300, 300, -300, 300], "clearY": [200, 200, -200, -200], "gap": )" +
        std::to_string(o.gap) + R"(, "clearEffect": )" + (o.clearEffect ? "true" : "false") +
        R"(, "clearSfxNumber": )" + std::to_string(o.clearSfxNumber) +
        R"(, "clearOnObejects": ["Done"], "clearOffObjects": ["Loose"]})";
    std::string pieces;
    // The comma goes in before a piece, and only when one is already there, so the list has no
    // trailing comma, which JSON forbids.
    for (const char* p : kPieces) {
        if (!pieces.empty()) pieces += ",";
        pieces += std::string(R"({"name": ")") + p +
                  R"(", "active": false, "sprite": {"shape": "rect", "size": [300, 300]},
          "collider": {"rect": [300, 300]}, "components": [
            {"type": "PhotoPiece", "attachments": )" +
                  all + R"(, "standardPosition": "Photo", "clampMinX": -800,
             "clampMaxX": 800, "clampMinY": -500, "clampMaxY": 500, "zoomScale": 1, "layerMin": 10, "posZMin": -2,
             "steamManager": "steamManager", "mobilePosControlX": 50, "mobilePosControlY": 80}, )" +
                  check + "]}";
    }
    // The bell sits at y = 1000, clear of the frame, whose collider ends at y = 700 (half of
    // 1400). A click on it therefore runs the check without touching the frame or a piece. "Done"
    // starts off and "Loose" on, so that a finish shows as both changing over.
    return std::string(R"({"name": "steamManager", "active": )") + (o.desktop ? "true" : "false") + R"(},
      {"name": "Done", "active": false}, {"name": "Loose"},
      {"name": "Bell", "position": [0, 1000, 0], "collider": {"rect": [100, 100]}, "components": [)" +
           check + R"(]},
      {"name": "Photo", "collider": {"rect": [2000, 1400]}, "components": [
        {"type": "PhotoFrame", "nowPosition": "Photo", "itemStrings": ["Piece A", "Piece B", "Piece C", "Piece D"],
         "photoPieces": )" +
           all + R"(, "clampMinX": -800, "clampMaxX": 800, "clampMinY": -500, "clampMaxY": 500,
         "layerMin": 10, "posZMin": -2}],
       "children": [)" +
           pieces + "]}";
}

host::Object* Piece(GameScene& g, int i) {
    return g.At(std::string("Photo/") + kPieces[i]);
}
int Order(GameScene& g, int i) {
    return Piece(g, i)->GetSprite()->sortingOrder;
}
float Z(GameScene& g, int i) {
    return Piece(g, i)->LocalPosition().z;
}

// Uses piece i's item on the frame at `at` (world).
void Place(GameScene& g, int i, host::Vec2 at) {
    // The item is selected with index i, which is why the tests look for piece A in haveItem[0].
    g.Select(std::string("Piece ") + kPieces[i], i);
    g.host.ClickAt(at);
}

// ---- stacking ------------------------------------------------------------------------------------

TEST(JigsawStacking, OthersKeepTheirOrderStably) {
    // The fields `top` and `others` hold indices into `orders`, not order values. The expected
    // list runs from the lowest order to the highest and leaves `top` out.
    struct Case {
        std::vector<int> orders;
        std::size_t top;
        std::vector<std::size_t> others;
    };
    // For {5, 3, 5, 3} with top 1, the pieces left are 0 (5), 2 (5) and 3 (3). Piece 3 comes
    // first, then 0 and 2 in list order, which gives {3, 0, 2}.
    const Case cases[] = {
        {{10, 11, 12, 13}, 1, {0, 2, 3}}, {{13, 12, 11, 10}, 0, {3, 2, 1}},
        {{5, 3, 5, 3}, 1, {3, 0, 2}},                           // equal orders keep list order
        {{0, 0, 0, 0}, 2, {0, 1, 3}},     {{4, 7}, 5, {0, 1}},  // a piece not in the list: all are others
    };
    for (const Case& c : cases) EXPECT_EQ(game::jigsaw::OthersByOrder(c.orders, c.top), c.others);
}

// A piece at place n of the stack has sorting order 10 + n and z = -2 - n, from layerMin and
// posZMin in the scene. Order and depth have to change together, or the piece drawn on top would
// not be the one nearest the camera.
TEST(PhotoPiece, PressBringsThePieceToTheTopAndTheOthersCloseUp) {
    GameScene g;
    ASSERT_TRUE(g.Load(JigsawObjects({})));
    g.host.Steps(1);
    g.Manager().nowPosition = "Photo";
    // Pieces are 300 wide and the spots 350 apart, so 50 units stay free between neighbours. Each
    // click lands on bare frame, and the later press at spots[1] can hit only B.
    const host::Vec2 spots[] = {{-700, 0}, {-350, 0}, {0, 0}, {350, 0}};
    for (int i = 0; i < 4; ++i) Place(g, i, spots[i]);
    // Laid in the order A B C D: each new piece on top.
    EXPECT_EQ((std::vector<int>{Order(g, 0), Order(g, 1), Order(g, 2), Order(g, 3)}),
              (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ((std::vector<float>{Z(g, 0), Z(g, 1), Z(g, 2), Z(g, 3)}), (std::vector<float>{-2, -3, -4, -5}));
    // Press and release come without any movement, so the new order owes nothing to a drag.
    g.host.PressAt(spots[1]);
    g.host.Release();
    EXPECT_EQ((std::vector<int>{Order(g, 0), Order(g, 1), Order(g, 2), Order(g, 3)}),
              (std::vector<int>{10, 13, 11, 12}));
    // B moves from place 1 to place 3 and gets -2 - 3 = -5; C and D each drop one place, to -3 and
    // -4, and A stays lowest.
    EXPECT_EQ((std::vector<float>{Z(g, 0), Z(g, 1), Z(g, 2), Z(g, 3)}), (std::vector<float>{-2, -5, -3, -4}));
}

// ---- laying pieces -------------------------------------------------------------------------------

TEST(PhotoFrame, ItemUsedInAnotherViewDoesNothing) {
    GameScene g;
    ASSERT_TRUE(g.Load(JigsawObjects({})));
    g.host.Steps(1);
    // An empty nowPosition stands for the overview, where no zoomed view is open.
    g.Manager().nowPosition.reset();
    Place(g, 0, {0, 0});
    EXPECT_FALSE(Piece(g, 0)->ActiveSelf());
    // The refused item has to stay both selected and in its slot, so that the player can still use
    // it in the right view.
    EXPECT_EQ(g.Manager().inventory.inventorySelectString, host::OptString("Piece A"));
    EXPECT_EQ(g.Manager().inventory.haveItem[0], host::OptString("Piece A"));
    EXPECT_EQ(g.SoundCount(5), 0);
}

TEST(PhotoFrame, PieceLandsUnderThePointerInsideTheLimits) {
    GameScene g;
    ASSERT_TRUE(g.Load(JigsawObjects({})));
    g.host.Steps(1);
    g.Manager().nowPosition = "Photo";
    Place(g, 0, {120, -80});
    EXPECT_TRUE(Piece(g, 0)->ActiveSelf());
    EXPECT_NEAR(Piece(g, 0)->LocalPosition().x, 120, 1e-3f);
    EXPECT_NEAR(Piece(g, 0)->LocalPosition().y, -80, 1e-3f);
    // The three inactive pieces count in the stack too, so the first piece laid is already at
    // place 3: -2 - 3 = -5.
    EXPECT_EQ(Piece(g, 0)->LocalPosition().z, -5.0f);  // laid at -2, then sorted to the top
    EXPECT_EQ(g.SoundCount(5), 1);
    EXPECT_FALSE(g.Manager().inventory.inventorySelectString.has_value());  // the item is used up
    EXPECT_FALSE(g.Manager().inventory.haveItem[0].has_value());
    // The point is still on the frame, which reaches to 1000 and -700, so the item is accepted.
    // Only the piece's position is clamped, from 950 to 800 and from -650 to -500.
    Place(g, 1, {950, -650});  // near the frame's corner
    EXPECT_EQ(Piece(g, 1)->LocalPosition().x, 800.0f);
    EXPECT_EQ(Piece(g, 1)->LocalPosition().y, -500.0f);
}

// ---- dragging ------------------------------------------------------------------------------------

TEST(PhotoPiece, DragKeepsTheTopDepthAndStaysInsideTheLimitsInBothEditions) {
    for (bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        JigsawOptions o;
        o.desktop = desktop;
        GameScene g;
        ASSERT_TRUE(g.Load(JigsawObjects(o)));
        g.host.Steps(1);
        g.Manager().nowPosition = "Photo";
        Place(g, 0, {0, 0});
        Place(g, 1, {500, 0});
        EXPECT_EQ(Z(g, 0), -4.0f);  // under B; the two absent pieces lie lowest
        // Press A and drag it by (100, 50): on a phone the piece rides 50, 80 off the finger.
        g.host.PressAt({0, 0});
        EXPECT_EQ(Z(g, 0), -5.0f);  // on top, and nearest the camera
        // B was on top at -5 and goes down one place, still above the absent C and D.
        EXPECT_EQ(Z(g, 1), -4.0f);
        // Five moves of (20, 10) add up to (100, 50), with a frame after each so that the drag is
        // updated along the way.
        for (int i = 1; i <= 5; ++i) {
            g.host.PointerTo({20.0f * static_cast<float>(i), 10.0f * static_cast<float>(i)});
            g.host.Steps(1);
        }
        const host::Vec3 p = Piece(g, 0)->Position();
        // On the phone the offset is added to the pointer: 100 + 50 = 150 on x and 50 + 80 = 130
        // on y.
        EXPECT_NEAR(p.x, desktop ? 100.0f : 150.0f, 1e-3f);
        EXPECT_NEAR(p.y, desktop ? 50.0f : 130.0f, 1e-3f);
        EXPECT_EQ(p.z, -5.0f);  // the drag keeps the top depth
        // Far out of the frame: the limits hold.
        g.host.PointerTo({5000, -5000});
        g.host.Steps(1);
        // The clamp acts on the piece after the offset: the phone's x of 5050 and y of -4920 end
        // at the same limits as the desktop's 5000 and -5000.
        EXPECT_EQ(Piece(g, 0)->Position().x, 800.0f);
        EXPECT_EQ(Piece(g, 0)->Position().y, -500.0f);
        g.host.Release();
    }
}

// ---- completion ----------------------------------------------------------------------------------

// Lays all four pieces and drags each to its target plus `offset[i]`.
void LayAndDrag(GameScene& g, const host::Vec2 offsets[4]) {
    // The spots lie on y = 0, while a piece on its target covers y from 50 to 350 or from -350 to
    // -50. Finished pieces therefore leave the next spot free to click.
    const host::Vec2 spots[] = {{-600, 0}, {-200, 0}, {200, 0}, {600, 0}};
    for (int i = 0; i < 4; ++i) {
        Place(g, i, spots[i]);
        const host::Vec2 to = kTargets[i] + offsets[i];
        // DragFrom takes a displacement, not an end point: A goes from (-600, 0) by (300, 200) to
        // reach (-300, 200).
        g.host.DragFrom(spots[i], to - spots[i], 0.25f);
    }
}

TEST(PhotoPieceClear, FourPieceJigsawSolvedByDrags) {
    GameScene g;
    ASSERT_TRUE(g.Load(JigsawObjects({})));
    g.host.Steps(1);
    g.Manager().nowPosition = "Photo";
    const host::Vec2 offsets[4] = {{0, 0}, {2, -3}, {-4, 4}, {0, 0}};  // within the gap of 5
    const host::Vec2 spots[] = {{-600, 0}, {-200, 0}, {200, 0}, {600, 0}};
    for (int i = 0; i < 4; ++i) {
        // Checked ahead of each piece, so a finish with three pieces or fewer in place would fail
        // here.
        EXPECT_FALSE(g.At("Done")->ActiveSelf()) << "before piece " << i;
        Place(g, i, spots[i]);
        g.host.DragFrom(spots[i], kTargets[i] + offsets[i] - spots[i], 0.25f);
    }
    // The pieces stay where they were dropped and do not snap to the target: B ends at (302, 197),
    // not at (300, 200).
    for (int i = 0; i < 4; ++i) {
        const host::Vec3 p = Piece(g, i)->LocalPosition();
        EXPECT_NEAR(p.x, kTargets[i].x + offsets[i].x, 1e-3f);
        EXPECT_NEAR(p.y, kTargets[i].y + offsets[i].y, 1e-3f);
    }
    EXPECT_TRUE(g.At("Done")->ActiveSelf());
    EXPECT_FALSE(g.At("Loose")->ActiveSelf());
    EXPECT_TRUE(g.At("ClearFlash")->ActiveSelf());  // the white flash
    // Five objects carry the check, yet the finish may sound only once. clearSfxNumber is 0 in
    // this scene, so sound 29 does not come from that setting.
    EXPECT_EQ(g.SoundCount(29), 1);
}

TEST(PhotoPieceClear, GapIsInclusiveAndEveryPieceMustCount) {
    struct Case {
        const char* name;
        host::Vec2 offsets[4];
        bool done;
    };
    // The limit counts per axis, so (5, 5) passes although it is about 7.07 away in a straight
    // line. In the third case only C fails, by 0.5 on y, and that is enough to hold back the
    // finish.
    const Case cases[] = {
        {"all on target", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, true},
        {"all exactly gap away on both axes", {{5, 5}, {-5, 5}, {5, -5}, {-5, -5}}, true},
        {"three of four", {{5, 5}, {0, 0}, {0, 5.5f}, {-5, -5}}, false},
        {"one just past on x", {{0, 0}, {-5.01f, 0}, {0, 0}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene g;
        ASSERT_TRUE(g.Load(JigsawObjects({})));
        g.host.Steps(1);
        // The pieces are put in place directly, without the frame or a drag, so the offsets are
        // not altered by pointer arithmetic and no view has to be set.
        for (int i = 0; i < 4; ++i) {
            Piece(g, i)->SetActive(true);
            Piece(g, i)->SetLocalPosition(
                {kTargets[i].x + c.offsets[i].x, kTargets[i].y + c.offsets[i].y, -2});
        }
        // The bell runs the check with every piece left as it is; pressing a piece instead would
        // also restack them.
        ASSERT_TRUE(g.host.Click("Bell"));
        EXPECT_EQ(g.At("Done")->ActiveSelf(), c.done);
        EXPECT_EQ(g.At("Loose")->ActiveSelf(), !c.done);
        EXPECT_EQ(g.At("ClearFlash")->ActiveSelf(), c.done);
    }
}

TEST(PhotoPieceClear, StrayPieceDraggedHomeCompletesThePicture) {
    GameScene g;
    ASSERT_TRUE(g.Load(JigsawObjects({})));
    g.host.Steps(1);
    g.Manager().nowPosition = "Photo";
    // C is left at (-300, -140), 60 above its target and well outside the gap of 5, while the
    // other three are home.
    const host::Vec2 offsets[4] = {{0, 0}, {0, 0}, {0, 60}, {0, 0}};
    LayAndDrag(g, offsets);
    EXPECT_FALSE(g.At("Done")->ActiveSelf());
    g.host.DragFrom({-300, -140}, {0, -60}, 0.1f);
    EXPECT_TRUE(g.At("Done")->ActiveSelf());
}

// The finish gives one signal, chosen in a fixed order: the white flash if clearEffect is set,
// else the sound if its number is not 0, else the dark flash.
TEST(PhotoPieceClear, FlashOrSoundOrDarkFlashNeverTwo) {
    struct Case {
        bool clearEffect;
        int sfx;
        bool dark;
        bool white, sound, darkShown;
    };
    const Case cases[] = {
        {true, 14, true, true, false, false},
        {false, 14, true, false, true, false},
        {false, 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        GameScene g;
        JigsawOptions o;
        o.clearEffect = c.clearEffect;
        o.clearSfxNumber = c.sfx;
        std::string objects = JigsawObjects(o);
        if (c.dark) {
            // The closing quote belongs to the key, so the search does not stop at the inserted
            // "clearEffectDark".
            const std::string key = "\"clearEffect\": ";
            const std::string dark = "\"clearEffectDark\": true, ";
            // The insert pushes the found key back by dark.size(), so the search goes on one
            // character past its new start. Starting any earlier would find the same key again and
            // the loop would not end. The flag has to reach each copy of the check, the bell's
            // included.
            for (std::size_t at = objects.find(key); at != std::string::npos;
                 at = objects.find(key, at + dark.size() + 1))
                objects.insert(at, dark);
        }
        ASSERT_TRUE(g.Load(objects));
        g.host.Steps(1);
        g.Manager().nowPosition = "Photo";
        // The empty braces set all offsets to zero, so each piece lands right on its target.
        const host::Vec2 offsets[4] = {};
        LayAndDrag(g, offsets);
        EXPECT_TRUE(g.At("Done")->ActiveSelf());
        EXPECT_EQ(g.At("ClearFlash")->ActiveSelf(), c.white);
        EXPECT_EQ(g.SoundCount(14), c.sound ? 1 : 0);
        EXPECT_EQ(g.At("DarkFlash")->ActiveSelf(), c.darkShown);
    }
}

}  // namespace
