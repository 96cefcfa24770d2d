// The flower bed: its growth, the switch of one flower, the pattern check and the load's reset,
// and a property test of random clicks against a model of ten open-or-closed flowers.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <string>
#include <vector>

#include "alchemist_fixture.h"
#include "rooms/alchemist_room/FlowerPattern.h"

namespace {

using alchemisttest::Active;
using alchemisttest::ColliderOn;
using alchemisttest::FramesOf;
using alchemisttest::GameScene;

// The design's pattern, flowers 0 ... 9: true open, false closed.
const std::vector<bool> kAnswer{true, false, false, true, true, false, true, false, true, false};

// Child names start at 0, so the same index addresses a flower here, in kAnswer and in the model's
// flags.
std::string FlowerPath(int i) {
    return "Pot/Flower " + std::to_string(i);
}

// Builds the pot as scene JSON. The ten flowers share one answer list and one flowers list, so a
// click on one of them can judge the whole bed. They are authored at scale 0.3 and angle 180,
// which is neither IsOpen nor IsClosed, so a flower that nothing has moved fails both checks.
std::string Bed() {
    std::string flowers, paths, g1, g2;
    for (int i = 0; i < 10; ++i) {
        const std::string p = "\"" + FlowerPath(i) + "\"";
        // Flowers 0 to 4 go to the first growth group and 5 to 9 to the second. Items 0 and 5 each
        // start a list, so they take no leading comma.
        paths += (i ? ", " : "") + p;
        (i < 5 ? g1 : g2) += std::string((i == 0 || i == 5) ? "" : ", ") + p;
    }
    std::string answer;
    for (std::size_t i = 0; i < kAnswer.size(); ++i)
        answer += std::string(i ? ", " : "") + (kAnswer[i] ? "true" : "false");
    // The x positions run from -900 to 900 in steps of 200. With colliders 150 wide this leaves
    // gaps of 50, so a click on one flower cannot land on its neighbour. Each entry ends in a
    // comma because Bed Grow follows in the same array.
    for (int i = 0; i < 10; ++i)
        flowers += R"({"name": "Flower )" + std::to_string(i) + R"(", "active": false, "position": [)" +
                   std::to_string(200 * i - 900) +
                   R"(, 0, -5], "scale": [0.3, 0.3, 1], "rotation": [0, 0, 180],
            "sprite": {"shape": "rect", "size": [150, 150]}, "collider": {"rect": [150, 150]},
            "components": [{"type": "FlowerSelect", "nowPosition": "Alchemist Room Pot", "answer": [)" +
                   answer + R"(], "flowers": [)" + paths + R"(], "smallScale": 0.5, "changeScaleTime": 0.4,
              "clearOnFlower": "Pot/Arrow Return", "clearOnSeed": "Pot/Rewards"}]},)";
    return R"({"name": "Pot", "children": [)" + flowers + R"(
      {"name": "Bed Grow", "active": false, "components": [{"type": "ChickenPoop", "flowers1": [)" +
           g1 + R"(], "flowers2": [)" + g2 +
           R"(], "clearFlower": "Pot/Rewards", "delayTime": 1, "floweringTime": 0.5,
         "floweringDelayTime1": 0.3, "floweringDelayTime2": 0.8}]},
      {"name": "Bed Keeper", "active": false, "components": [{"type": "FlowerLoadScale",
         "big": [true, true, true, true, true, true, true, true, true, true], "flowers": [)" +
           paths + R"(], "delayTime": 6.35}]},
      {"name": "Arrow Return", "active": false},
      {"name": "Rewards", "active": false}]})";
}

// What the droppings do: the growth, its saved marker and flower 0 at once.
void Plant(GameScene& g) {
    for (const char* p : {"Pot/Bed Grow", "Pot/Bed Keeper", "Pot/Flower 0"}) g.At(p)->SetActive(true);
}

// The comparison is exact, so a flower still in motion counts as neither open nor closed. The
// checks therefore also prove that a motion ended on its final values.
bool IsOpen(GameScene& g, int i) {
    host::Object* f = g.At(FlowerPath(i));
    return f->LocalScale().x == 0.8f && f->LocalEulerAngles().z == 0.0f;
}
bool IsClosed(GameScene& g, int i) {
    host::Object* f = g.At(FlowerPath(i));
    return f->LocalScale().x == 0.5f && f->LocalEulerAngles().z == 180.0f;
}

// A grown bed in its view, every flower open and clickable.
void Grown(GameScene& g) {
    ASSERT_TRUE(g.Load(Bed()));
    // One frame runs on the loaded scene before the view is set and the bed is planted.
    g.host.Steps(1);
    g.Manager().nowPosition = std::string("Alchemist Room Pot");
    g.Manager().ScreenArrowBottom();
    Plant(g);
    // Seven seconds pass both the keeper's reset at 6.35 s and the moment at 6.5 s when the
    // flowers take clicks, so neither can disturb a switch that a test makes afterwards.
    g.host.Steps(FramesOf(7.0f));
}

TEST(FlowerMatches, CountsFlowersThatShowWhatTheAnswerAsks) {
    struct Case {
        std::vector<bool> closed;
        int matches;
    };
    // The answer has five open and five closed flowers, so a uniform bed of either kind matches
    // exactly five.
    const std::vector<bool> allOpen(10, false), allClosed(10, true);
    std::vector<bool> solved;
    // The answer stores open as true while Matches takes closed flags, so the solved bed is the
    // answer inverted.
    for (bool open : kAnswer) solved.push_back(!open);
    std::vector<bool> oneWrong = solved;
    oneWrong[9] = !oneWrong[9];
    for (const Case& c : {Case{allOpen, 5}, Case{allClosed, 5}, Case{solved, 10}, Case{oneWrong, 9}})
        EXPECT_EQ(game::flowers::Matches(kAnswer, c.closed), c.matches);
}

TEST(ChickenPoop, FlowersOpenOneAfterAnotherAndBecomeClickableAtTheEnd) {
    GameScene g;
    ASSERT_TRUE(g.Load(Bed()));
    g.host.Steps(1);
    Plant(g);
    g.host.Steps(1);  // first frames: time 0
    // The first group opens from 1 s in steps of 0.3 s, which puts flower 4 at 2.2 and flower 5 at
    // 2.5. From there the step is 0.8 s, up to flower 9 at 5.7. One more step gives 6.5 s, when
    // the colliders come on.
    const float opens[10] = {1.0f, 1.3f, 1.6f, 1.9f, 2.2f, 2.5f, 3.3f, 4.1f, 4.9f, 5.7f};
    int frame = 0;
    for (int i = 0; i < 10; ++i) {
        const int at = FramesOf(opens[i]);
        // Stops one frame short of the opening. `frame` holds the frames already run, so rounding
        // in one interval does not add up over the ten flowers.
        g.host.Steps(at - 1 - frame);
        // Plant has already switched flower 0 on, so only flowers 1 to 9 can be seen hidden before
        // their time.
        if (i > 0) {
            EXPECT_FALSE(Active(g, FlowerPath(i))) << "flower " << i << " before " << opens[i];
        }
        g.host.Steps(1);
        frame = at;
        EXPECT_TRUE(Active(g, FlowerPath(i))) << "flower " << i << " at " << opens[i];
        EXPECT_FALSE(ColliderOn(g, FlowerPath(i)));
    }
    g.host.Steps(FramesOf(6.5f) - 1 - frame);
    EXPECT_FALSE(ColliderOn(g, FlowerPath(0))) << "before 6.5 s";
    // The last flower starts at 5.7 s and takes 0.5 s, so it is full at 6.2 s, ahead of the
    // keeper's reset.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(IsOpen(g, i)) << "flower " << i << " full before 6.5 s";
    g.host.Steps(1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(ColliderOn(g, FlowerPath(i))) << i;
    g.host.Steps(FramesOf(1.0f));  // the keeper's reset at 6.35 s changed nothing
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(IsOpen(g, i)) << i;
    EXPECT_FALSE(Active(g, "Pot/Rewards")) << "all open is not the pattern";
}

TEST(ChickenPoop, ASolvedBedDoesNotGrowAgain) {
    GameScene g;
    ASSERT_TRUE(g.Load(Bed()));
    g.host.Steps(1);
    // Rewards is the object Bed Grow names as its clearFlower. It is switched on first, so that
    // the growth starts on a bed that already counts as solved.
    g.At("Pot/Rewards")->SetActive(true);
    g.At("Pot/Bed Grow")->SetActive(true);
    g.host.Steps(FramesOf(7.0f));
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(Active(g, FlowerPath(i))) << i;
}

TEST(FlowerSelect, SwitchingTwiceBringsAFlowerBack) {
    GameScene g;
    Grown(g);
    ASSERT_TRUE(g.host.Click(FlowerPath(3)));
    EXPECT_EQ(g.SoundCount(34), 1);
    // The flower takes no clicks while it turns, so a second click cannot cut into the 0.4 s
    // switch.
    EXPECT_FALSE(ColliderOn(g, FlowerPath(3)));
    g.host.Steps(FramesOf(0.4f));
    EXPECT_TRUE(IsClosed(g, 3));
    EXPECT_TRUE(ColliderOn(g, FlowerPath(3)));
    ASSERT_TRUE(g.host.Click(FlowerPath(3)));
    g.host.Steps(FramesOf(0.4f));
    EXPECT_TRUE(IsOpen(g, 3));
}

TEST(FlowerSelect, IgnoresClicksInAnotherViewOrWithFlowerZeroGone) {
    // Each variant breaks one condition on a freshly grown bed: first no view is set, then flower
    // 0 is inactive.
    for (int variant = 0; variant < 2; ++variant) {
        GameScene g;
        Grown(g);
        if (variant == 0)
            g.Manager().nowPosition.reset();
        else
            g.At(FlowerPath(0))->SetActive(false);
        // The click itself reports success, so it is the flower that declines to react.
        ASSERT_TRUE(g.host.Click(FlowerPath(4)));
        // Waits longer than the 0.4 s switch, so a switch started by mistake would have left the
        // flower closed by now.
        g.host.Steps(FramesOf(0.5f));
        EXPECT_TRUE(IsOpen(g, 4)) << variant;
        EXPECT_EQ(g.SoundCount(34), 0) << variant;
    }
}

TEST(FlowerSelect, ThePatternSolvesTheBed) {
    GameScene g;
    Grown(g);
    std::vector<int> toClose;
    for (int i = 0; i < 10; ++i)
        if (!kAnswer[static_cast<std::size_t>(i)]) toClose.push_back(i);
    // Closes flowers 1, 2, 5 and 7 but leaves 9, which gives nine matches. The checks that follow
    // show that nine are not enough.
    for (std::size_t k = 0; k + 1 < toClose.size(); ++k) {
        ASSERT_TRUE(g.host.Click(FlowerPath(toClose[k])));
        g.host.Steps(FramesOf(0.4f));
    }
    EXPECT_FALSE(Active(g, "Pot/Rewards"));
    EXPECT_TRUE(g.ArrowShown(1));
    ASSERT_TRUE(g.host.Click(FlowerPath(toClose.back())));
    g.host.Steps(FramesOf(0.4f));
    EXPECT_FALSE(g.ArrowShown(1)) << "arrows hidden as the last switch ends";
    // The solved bed stops taking clicks at once, while flower 0 stays visible for a further 0.4 s
    // before the rewards replace it.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(ColliderOn(g, FlowerPath(i))) << i;
    EXPECT_TRUE(Active(g, FlowerPath(0)));
    g.host.Steps(FramesOf(0.4f));
    EXPECT_FALSE(Active(g, FlowerPath(0)));
    EXPECT_TRUE(Active(g, "Pot/Rewards"));
    EXPECT_TRUE(Active(g, "Pot/Arrow Return"));
}

TEST(FlowerLoadScale, OpensEveryFlowerFromWhereverItStands) {
    GameScene g;
    ASSERT_TRUE(g.Load(Bed()));
    g.host.Steps(1);
    // As after a load: flowers restored active at their authored scale and angle, flower 3 half
    // turned by a switch the save cut.
    for (int i = 0; i < 10; ++i) g.At(FlowerPath(i))->SetActive(true);
    // Scale 0.65 lies midway between open and closed, and 95 degrees is near the middle of the
    // turn, so the reset cannot rely on starting from a resting state.
    g.At(FlowerPath(3))->SetLocalScale({0.65f, 0.65f, 1});
    g.At(FlowerPath(3))->SetLocalEulerAngles({0, 0, 95});
    // Bed Grow stays off, so the opening seen below comes from the keeper alone.
    g.At("Pot/Bed Keeper")->SetActive(true);
    g.host.Steps(1);
    g.host.Steps(FramesOf(6.35f) + FramesOf(0.5f) + 1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(IsOpen(g, i)) << i;
}

// Random legal click sequences on a grown bed against a model of ten flags: each switch ends
// in the state the model says, and the bed is solved exactly when the model matches the answer.
TEST(FlowerSelect, RandomClicksFollowTheModel) {
    const bool ok = rc::check("flower bed follows its model", [] {
        // The fixed size of 30 caps the sequence length, since every click costs 0.8 s of
        // simulated time.
        auto clicks = *rc::gen::resize(30, rc::gen::container<std::vector<int>>(rc::gen::inRange(0, 10)));
        // Half the runs start with the pattern's switches in some order, so solves are reached.
        if (*rc::gen::arbitrary<bool>()) {
            std::vector<int> pattern;
            for (int i = 0; i < 10; ++i)
                if (!kAnswer[static_cast<std::size_t>(i)]) pattern.push_back(i);
            // The values are distinct, so none of these opening clicks undoes an earlier one.
            const auto order = *rc::gen::unique<std::vector<int>>(rc::gen::elementOf(pattern));
            clicks.insert(clicks.begin(), order.begin(), order.end());
        }
        GameScene g;
        Grown(g);
        std::vector<bool> closed(10, false);
        bool solved = false;
        for (int i : clicks) {
            if (solved) break;
            if (!ColliderOn(g, FlowerPath(i))) {
                // A solved bed has already left the loop, so reaching this line means a flower
                // refuses clicks in an unsolved bed, and the property fails.
                RC_ASSERT(solved);
                continue;
            }
            ASSERT_TRUE(g.host.Click(FlowerPath(i)));
            g.host.Steps(FramesOf(0.4f));
            closed[static_cast<std::size_t>(i)] = !closed[static_cast<std::size_t>(i)];
            const bool nowClosed = closed[static_cast<std::size_t>(i)];
            const bool shows = nowClosed ? IsClosed(g, i) : IsOpen(g, i);
            RC_ASSERT(shows);
            // Recomputed from all ten flags after each click, because a click can also undo a
            // flower that was right.
            solved = game::flowers::Matches(kAnswer, closed) == 10;
            // The outcome of a solve appears 0.4 s after the switch ends, so the scene is compared
            // with the model only after this second wait.
            g.host.Steps(FramesOf(0.4f));
            // Equality checks both directions: a missed solve fails, and so does a reward shown
            // too early.
            RC_ASSERT(Active(g, "Pot/Rewards") == solved);
            RC_ASSERT(Active(g, FlowerPath(0)) == !solved);
        }
    });
    EXPECT_TRUE(ok);
}

}  // namespace
