// The radio: nothing but a beep until both batteries and the antenna are in, the first signal when
// the last part is fitted, the pulse counts as the clue, a wrong press back to the bottom, the
// reward after the last right press, and (property) any sequence of presses against a small model.
#include "rooms/astronomer_room/Radio.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "rooms_astronomer_room/room_scene.h"

namespace {

using astroscene::RoomScene;

constexpr int kBeep = 17, kPulse = 40;

std::string Button(int n) {
    return "Radio/Button " + std::to_string(n);
}

// The radio with its parts as `fitted` says (battery 0, battery 1, antenna), the design's answer
// [1, 3, 2, 4] and times (move 0.5, flash 0.3 + 0.3; the first signal after 0.5, 0.4 long).
std::string RadioObjects(bool battery0, bool battery1, bool antenna) {
    auto b = [](bool on) { return on ? "true" : "false"; };
    const std::string shared =
        R"("batterys": ["Radio/Battery 0", "Radio/Battery 1"], "antenna": "Radio/Antenna",
           "antennaEffect": "Radio/Antenna Effect", "buttons": ["Radio/Button 1", "Radio/Button 2",
           "Radio/Button 3", "Radio/Button 4"])";
    const std::string battery =
        R"({"type": "RadioBattery", "delayTime": 0.5, "effectTime": 0.4, )" + shared + "}";
    std::string buttons;
    for (int n = 1; n <= 4; ++n)
        buttons += R"(, {"name": "Button )" + std::to_string(n) + R"(", "position": [)" +
                   std::to_string(-300 + 150 * n) + R"(, -300, -2], )" + astroscene::Box(100, 100) +
                   R"(, "components": [{"type": "RadioButton",
           "buttonNumber": )" +
                   std::to_string(n) +
                   R"(, "reward": "Radio/Reward", "order": ["Radio/Level 0", "Radio/Level 1", "Radio/Level 2",
           "Radio/Level 3"], "answer": [1, 3, 2, 4], "moveTime": 0.5, "effectTime": 0.3, "effectDelayTime": 0.3, )" +
                   shared + "}]}";
    return std::string(R"({"name": "Radio", "children": [
      {"name": "Battery 0", "active": )") +
           b(battery0) + R"(, "components": [)" + battery + R"(]},
      {"name": "Battery 1", "active": )" +
           b(battery1) + R"(, "components": [)" + battery + R"(]},
      {"name": "Antenna", "active": )" +
           b(antenna) + R"(, "position": [0, -30, -1], "components": [)" + battery + R"(]},
      {"name": "Antenna Effect", "active": false},
      {"name": "Reward", "active": false},
      {"name": "Level 0", "active": false}, {"name": "Level 1", "active": false},
      {"name": "Level 2", "active": false}, {"name": "Level 3", "active": false})" +
           buttons + "]}";
}

bool ButtonsOn(RoomScene& g) {
    for (int n = 1; n <= 4; ++n)
        if (!g.ColliderOn(Button(n))) return false;
    return true;
}

int Level(RoomScene& g) {
    return g.At(Button(1))->Get<game::RadioButton>()->GetNowLevel();
}

TEST(RadioTest, AnIncompleteRadioOnlyBeeps) {
    const bool parts[][3] = {
        {false, false, false}, {true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& p : parts) {
        RoomScene g;
        ASSERT_TRUE(g.Start(RadioObjects(p[0], p[1], p[2])));
        g.host.Wait(1);
        EXPECT_EQ(g.NewSounds(kPulse), 0);
        const std::size_t log = g.LogSize();
        g.Click(Button(1));
        g.host.Wait(3);
        EXPECT_EQ(g.NewSounds(kBeep), 1);
        EXPECT_EQ(g.NewSounds(kPulse), 0);
        EXPECT_TRUE(g.LogSince(log).empty());
        EXPECT_FALSE(g.Active("Radio/Level 1"));
        EXPECT_FLOAT_EQ(g.Local("Radio/Antenna").y, -30);
    }
}

TEST(RadioTest, FittingTheLastPartGivesOneSignalWithTheButtonsOff) {
    RoomScene g;
    ASSERT_TRUE(g.Start(RadioObjects(true, true, false)));
    g.At("Radio/Antenna")->SetActive(true);
    g.host.Steps(1);
    EXPECT_FALSE(ButtonsOn(g));
    g.host.Wait(0.45f);
    EXPECT_EQ(g.NewSounds(kPulse), 0);
    g.host.Wait(0.1f);
    EXPECT_EQ(g.NewSounds(kPulse), 1);
    EXPECT_TRUE(g.Active("Radio/Antenna Effect"));
    g.host.Wait(0.45f);
    EXPECT_FALSE(g.Active("Radio/Antenna Effect"));
    EXPECT_TRUE(ButtonsOn(g));
    EXPECT_EQ(g.NewSounds(kPulse), 0);
}

class CompleteRadio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Start(RadioObjects(true, true, true)));
        g.host.Wait(1);
        g.NewSounds(kPulse);
    }
    // Presses button `n` and waits until its signal has ended; returns the pulses it flashed.
    int Press(int n) {
        g.Click(Button(n));
        g.host.Wait(3.5f);
        return g.NewSounds(kPulse);
    }
    RoomScene g;
};

TEST_F(CompleteRadio, ARightPressRaisesTheAntennaAndFlashesTheNextCount) {
    const std::size_t log = g.LogSize();
    g.Click(Button(1));
    EXPECT_EQ(g.LogSince(log), std::vector<std::string>{"0"});
    EXPECT_EQ(g.NewSounds(kBeep), 1);
    EXPECT_FALSE(ButtonsOn(g));
    g.host.Wait(0.5f);
    EXPECT_NEAR(g.Local("Radio/Antenna").y, -17.5f, 1e-3f);
    g.host.Wait(3);
    EXPECT_EQ(g.NewSounds(kPulse), 3);
    EXPECT_TRUE(ButtonsOn(g));
    EXPECT_EQ(Level(g), 1);
}

TEST_F(CompleteRadio, AWrongPressGoesBackToTheBottomWithOnePulse) {
    EXPECT_EQ(Press(1), 3);
    EXPECT_EQ(Press(3), 2);
    const std::size_t log = g.LogSize();
    EXPECT_EQ(Press(1), 1);  // level 2 wants button 2
    EXPECT_EQ(g.LogSince(log), std::vector<std::string>{"2"});
    EXPECT_NEAR(g.Local("Radio/Antenna").y, -30, 1e-3f);
    EXPECT_EQ(Level(g), 0);
    EXPECT_TRUE(ButtonsOn(g));
}

TEST_F(CompleteRadio, AWrongPressAtLevelZeroLeavesNoMarkerOn) {
    EXPECT_EQ(Press(2), 1);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(g.Active("Radio/Level " + std::to_string(k)));
    EXPECT_EQ(Level(g), 0);
    EXPECT_EQ(Press(1), 3);  // the level is still 0
}

TEST_F(CompleteRadio, TheLastRightPressShowsTheRewardWithoutAFlash) {
    Press(1);
    Press(3);
    Press(2);
    EXPECT_EQ(Press(4), 0);
    EXPECT_FALSE(g.Active("Radio/Antenna"));
    EXPECT_TRUE(g.Active("Radio/Reward"));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(g.ColliderOn(Button(n))) << n;
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(g.Active("Radio/Level " + std::to_string(k)));
}

// Random presses against the model: a right press raises the level (the last one ends the
// radio), a wrong one goes back to 0; the antenna stands at −30 + 12.5 × level and flashes the
// new level's count.
RC_GTEST_PROP(RadioProperty, AnySequenceOfPressesFollowsTheModel, ()) {
    // 0 to 4: the button the model expects; 5 to 8: button 1 to 4, right or wrong.
    const auto count = *rc::gen::inRange<std::size_t>(0, 11);
    const auto moves = *rc::gen::container<std::vector<int>>(count, rc::gen::inRange(0, 9));
    const int answer[] = {1, 3, 2, 4};
    RoomScene g;
    RC_ASSERT(g.Start(RadioObjects(true, true, true)));
    g.host.Wait(1);
    g.NewSounds(kPulse);
    int level = 0;
    bool done = false;
    for (const int move : moves) {
        const int n = move < 5 ? answer[done ? 0 : level] : move - 4;
        g.Click(Button(n));
        g.host.Wait(3.5f);
        const int pulses = g.NewSounds(kPulse);
        if (done) {
            RC_ASSERT(pulses == 0);  // a dead button takes no click
        } else if (answer[level] == n && level == 3) {
            done = true;
            RC_ASSERT(pulses == 0);
        } else if (answer[level] == n) {
            ++level;
            RC_ASSERT(pulses == answer[level]);
        } else {
            level = 0;
            RC_ASSERT(pulses == 1);
        }
        RC_ASSERT(g.Active("Radio/Reward") == done);
        RC_ASSERT(g.Active("Radio/Antenna") == !done);
        if (!done) {
            RC_ASSERT(Level(g) == level);
            RC_ASSERT(std::abs(g.Local("Radio/Antenna").y - (-30.0f + 12.5f * static_cast<float>(level))) <
                      1e-3f);
            RC_ASSERT(ButtonsOn(g));
        }
    }
}

}  // namespace
