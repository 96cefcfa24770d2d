// The television: the arrow's wrap, the five dates and their phases, a wrong phase back to the
// first date with the phase kept, the screen switched off, the buttons during a flicker and after
// the password, and the moons' tint when the screen comes on.
#include "rooms/astronomer_room/Television.h"

#include <gtest/gtest.h>

#include <string>

#include "rooms_astronomer_room/room_scene.h"

namespace {

using astroscene::RoomScene;

// Clicks the television's two buttons in a scene built from JSON and reads which phase, date,
// overlay and collider are on. TvObjects writes the scene, ShowPhase picks a phase with the arrow
// and Ok submits it. Progress shows as the one active date, and an OK press has to be waited out
// before the next click can register. NewSounds counts from its previous read, so some reads serve
// only to clear the count.
constexpr int kBeep = 17, kGlitch = 41;

std::string Phase(int p) {
    return "TV/Moon/Phase " + std::to_string(p);
}
std::string Date(int d) {
    return "TV/Date " + std::to_string(d);
}

// Phase 0 and date 0 start active whatever screenOn says, since only the Moon parent follows it.
// Arrow, OK button and tint receive the same phase list, so an index means the same phase in each.
std::string TvObjects(bool screenOn) {
    std::string phases, phaseList, dates, dateList;
    for (int p = 0; p < 8; ++p) {
        phases += std::string(p ? "," : "") + R"({"name": "Phase )" + std::to_string(p) + R"(", "active": )" +
                  (p == 0 ? "true" : "false") + R"(, "sprite": {"shape": "ellipse"}})";
        phaseList += std::string(p ? ", \"" : "\"") + Phase(p) + "\"";
    }
    for (int d = 0; d < 5; ++d) {
        dates += R"(, {"name": "Date )" + std::to_string(d) + R"(", "active": )" +
                 (d == 0 ? "true" : "false") + "}";
        dateList += std::string(d ? ", \"" : "\"") + Date(d) + "\"";
    }
    return std::string(R"({"name": "TV", "children": [
      {"name": "Moon", "active": )") +
           (screenOn ? "true" : "false") + R"(, "sprite": {"shape": "rect"}, "components": [
        {"type": "TVMoonColorChange", "color": 0.9, "moons": ["TV/Moon", )" +
           phaseList + R"(]}], "children": [)" + phases + R"(]},
      {"name": "Glitch", "active": false},
      {"name": "Password", "active": false})" +
           dates + R"(,
      {"name": "Arrow Button", "position": [-200, -400, -2], )" +
           astroscene::Box(100, 100) + R"(, "components": [{"type": "TVButtonArrow", "moon": "TV/Moon",
        "moons": [)" +
           phaseList + R"(]}]},
      {"name": "OK Button", "position": [200, -400, -2], )" +
           astroscene::Box(100, 100) + R"(, "components": [{"type": "TVButtonOK", "moon": "TV/Moon",
        "glitch": "TV/Glitch", "moons": [)" +
           phaseList + R"(], "dates": [)" + dateList +
           R"(], "password": "TV/Password", "buttons": ["TV/Arrow Button", "TV/OK Button"], "glitchTime": 0.4}]}]})";
}

class TvTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Start(TvObjects(true))); }
    // Gives -1 when no phase is on and records a failure when more than one is.
    int ShownPhase() {
        int shown = -1;
        for (int p = 0; p < 8; ++p)
            if (g.Active(Phase(p))) {
                EXPECT_EQ(shown, -1) << "two phases shown";
                shown = p;
            }
        return shown;
    }
    int ShownDate() {
        int shown = -1;
        for (int d = 0; d < 5; ++d)
            if (g.Active(Date(d))) {
                EXPECT_EQ(shown, -1) << "two dates shown";
                shown = d;
            }
        return shown;
    }
    // Goes round with the arrow, so 6 to 1 takes three clicks: 7, 0, 1. It needs p from 0 to 7 and
    // a live arrow, because the loop ends only when that phase appears.
    void ShowPhase(int p) {
        while (ShownPhase() != p) g.Click("TV/Arrow Button");
    }
    void Ok() {
        g.Click("TV/OK Button");
        // Outlasts the 0.4 s glitchTime, so the date has changed and the buttons take clicks
        // again, unless the password came up.
        g.host.Wait(0.5f);
    }
    RoomScene g;
};

TEST_F(TvTest, TheArrowStepsThroughTheEightPhasesAndWraps) {
    for (int k = 1; k <= 9; ++k) {
        g.Click("TV/Arrow Button");
        // The eighth click returns to phase 0 and the ninth shows 1, so a normal step after the
        // wrap is covered too.
        EXPECT_EQ(ShownPhase(), k % 8);
        EXPECT_EQ(g.NewSounds(kBeep), 1);
    }
}

TEST_F(TvTest, TheFiveRightPhasesShowThePassword) {
    const int answers[] = {3, 0, 6, 1, 5};
    for (int d = 0; d < 5; ++d) {
        ShowPhase(answers[d]);
        // Throws away the arrow's beeps from ShowPhase, so that the count below covers the OK
        // press alone.
        g.NewSounds(kBeep);
        Ok();
        EXPECT_EQ(g.NewSounds(kGlitch), 1);
        EXPECT_EQ(g.NewSounds(kBeep), 0);
        // The fifth answer has no next date: it brings up the password and leaves all the dates
        // off.
        if (d < 4) {
            EXPECT_EQ(ShownDate(), d + 1);
        }
    }
    EXPECT_TRUE(g.Active("TV/Password"));
    EXPECT_FALSE(g.Active("TV/Moon"));
    EXPECT_EQ(ShownDate(), -1);
    EXPECT_FALSE(g.Active("TV/Glitch"));
    EXPECT_FALSE(g.ColliderOn("TV/OK Button"));
    EXPECT_FALSE(g.ColliderOn("TV/Arrow Button"));
}

TEST_F(TvTest, AWrongPhaseGoesBackToTheFirstDateAndKeepsThePhase) {
    // Three right answers lead to date 3, far enough on that a return to date 0 cannot be mistaken
    // for one step back.
    const int answers[] = {3, 0, 6};
    for (int p : answers) {
        ShowPhase(p);
        Ok();
    }
    ASSERT_EQ(ShownDate(), 3);
    ShowPhase(2);  // date 3 wants 1
    Ok();
    EXPECT_EQ(ShownDate(), 0);
    EXPECT_EQ(ShownPhase(), 2);
    EXPECT_TRUE(g.ColliderOn("TV/OK Button"));
    EXPECT_FALSE(g.Active("TV/Password"));
}

TEST_F(TvTest, TheButtonsAreDeadWhileTheScreenFlickers) {
    ShowPhase(3);
    g.Click("TV/OK Button");
    EXPECT_TRUE(g.Active("TV/Glitch"));
    EXPECT_FALSE(g.ColliderOn("TV/Arrow Button"));
    // The checks at 0.15, 0.25 and 0.45 s lie on either side of the date change at 0.2 s and the
    // flicker's end at 0.4 s.
    g.host.Wait(0.15f);
    EXPECT_EQ(ShownDate(), 0);  // the date changes half-way
    g.host.Wait(0.1f);
    EXPECT_EQ(ShownDate(), 1);
    EXPECT_TRUE(g.Active("TV/Glitch"));
    g.host.Wait(0.2f);
    EXPECT_FALSE(g.Active("TV/Glitch"));
    EXPECT_TRUE(g.ColliderOn("TV/Arrow Button"));
}

TEST(TvScreenOff, BothButtonsOnlyBeepAndTheScreenTintsItsMoonsWhenItComesOn) {
    RoomScene g;
    ASSERT_TRUE(g.Start(TvObjects(false)));
    g.Click("TV/Arrow Button");
    g.Click("TV/OK Button");
    g.host.Wait(0.5f);
    EXPECT_EQ(g.NewSounds(kBeep), 2);
    EXPECT_EQ(g.NewSounds(kGlitch), 0);
    EXPECT_TRUE(g.Active(Phase(0)));
    // Phase 1 is where a working arrow would have gone, so the click changed nothing behind the
    // dark screen.
    EXPECT_FALSE(g.Active(Phase(1)));
    EXPECT_TRUE(g.Active(Date(0)));
    g.At("TV/Moon")->SetActive(true);
    g.host.Steps(1);
    // Phase 7 is inactive, so its tint shows that hidden phases are coloured as well. The
    // fixture's color of 0.9 arrives as the green channel.
    for (const std::string& path : {std::string("TV/Moon"), Phase(0), Phase(7)}) {
        const host::Color c = g.At(path)->Tint();
        EXPECT_FLOAT_EQ(c.r, 1) << path;
        EXPECT_FLOAT_EQ(c.g, 0.9f) << path;
        EXPECT_FLOAT_EQ(c.b, 0) << path;
        EXPECT_FLOAT_EQ(c.a, 1) << path;
    }
}

}  // namespace
