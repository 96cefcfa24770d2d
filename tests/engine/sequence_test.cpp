// Sequences: when steps run, how they wait and every way they stop.
#include "engine_fixture.h"

using enginetest::EngineTest;

namespace {

// The Sequences under test. They write to log as they run, so a test can compare which steps ran,
// in what order and, after the "@", in which frame.
struct Steps : host::Component {
    std::vector<std::string> log;
    OSSIVANE_FIELDS(Steps);
    host::Sequence Waits(float seconds, int rounds) {
        for (int i = 0; i < rounds; ++i) {
            log.push_back("step " + std::to_string(i) + " @" + std::to_string(host::FrameCount()));
            co_await host::Seconds(seconds);
        }
        log.push_back("end @" + std::to_string(host::FrameCount()));
    }
    host::Sequence Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("f" + std::to_string(i));
            co_await host::NextFrame();
        }
    }
    host::Sequence Child() {
        log.push_back("child start");
        co_await host::NextFrame();
        log.push_back("child end");
    }
    // Awaits Child directly, without StartSequence, so the child runs as a part of this Sequence.
    host::Sequence Parent() {
        log.push_back("parent start");
        co_await Child();
        log.push_back("parent end");
    }
    // SetActive stops the Sequence while its own step is running. The step still runs on to the
    // next co_await, and nothing after that wait is reached.
    host::Sequence DeactivateSelfThenWait(host::ObjectRef self) {
        log.push_back("before");
        self->SetActive(false);
        log.push_back("rest of step");
        co_await host::NextFrame();
        log.push_back("never");
    }
    // Like the one above, but stopped through the component: "b" is still logged, "never" is not.
    host::Sequence StopSelf() {
        log.push_back("a");
        StopAllSequences();
        log.push_back("b");
        co_await host::NextFrame();
        log.push_back("never");
    }
    host::Sequence AwaitOther(host::SequenceHandle other) {
        co_await other;
        log.push_back("other ended @" + std::to_string(host::FrameCount()));
    }
};

class SequenceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry_.Add<Steps>();
        Load(R"({"objects": [{"name": "Parent", "children": [
                  {"name": "Runner", "components": [{"type": "Steps"}]}]}]})");
        // Brings the frame count to 1, which the frame numbers expected in the tests below build
        // on.
        H().Steps(1);
        s = O("Parent/Runner")->Get<Steps>();
    }
    Steps* s = nullptr;
};

TEST_F(SequenceTest, FirstStepRunsInsideStartAndSecondsCountWholeFrames) {
    s->StartSequence(s->Waits(1.0f, 2));
    ASSERT_EQ(s->log.size(), 1u);  // the first step ran inside the call, in frame 1
    EXPECT_EQ(s->log[0], "step 0 @1");
    H().Steps(60);
    EXPECT_EQ(s->log.back(), "step 1 @61");  // 60 frames of 1/60 s make one second
    H().Steps(60);
    EXPECT_EQ(s->log.back(), "end @121");
}

// Even a wait of zero or less costs one frame, so the three rounds log one line inside the start,
// a second after one step, and the third and "end" after two more.
TEST_F(SequenceTest, ZeroAndNegativeWaitsResumeOnTheNextFrame) {
    for (float wait : {0.0f, -1.0f}) {
        s->log.clear();
        s->StartSequence(s->Waits(wait, 3));
        EXPECT_EQ(s->log.size(), 1u) << wait;
        H().Steps(1);
        EXPECT_EQ(s->log.size(), 2u) << wait;
        H().Steps(2);
        EXPECT_EQ(s->log.size(), 4u) << wait;
    }
}

TEST_F(SequenceTest, EveryWayOfStopping) {
    auto h = s->StartSequence(s->Frames(100), "named");
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    h.Stop();  // a second stop is harmless

    s->StartSequence(s->Frames(100), "named");
    s->StartSequence(s->Frames(100), "other");
    // Stops by name, so "other" goes on and the count drops from two to one, not to zero.
    s->StopSequence("named");
    EXPECT_EQ(W().SequenceCount(), 1u);
    s->StopAllSequences();
    EXPECT_EQ(W().SequenceCount(), 0u);

    s->StartSequence(s->Frames(100));
    O("Parent")->SetActive(false);  // deactivating an ancestor stops it
    EXPECT_EQ(W().SequenceCount(), 0u);
    // Activating the parent again does not bring the stopped Sequence back: the log stays as it
    // was.
    O("Parent")->SetActive(true);
    std::size_t before = s->log.size();
    H().Steps(3);
    EXPECT_EQ(s->log.size(), before);
}

TEST_F(SequenceTest, AStepThatDeactivatesItsOwnObjectFinishesAndStopsAtItsWait) {
    s->StartSequence(s->DeactivateSelfThenWait(O("Parent/Runner")->Ref()));
    EXPECT_EQ(s->log, (std::vector<std::string>{"before", "rest of step"}));
    EXPECT_EQ(W().SequenceCount(), 0u);
    // The object is active again before the steps, so it is the stop, not the inactive object,
    // that keeps "never" out of the log.
    O("Parent/Runner")->SetActive(true);
    H().Steps(2);
    EXPECT_EQ(s->log.size(), 2u);
}

TEST_F(SequenceTest, ASequenceThatStopsItselfEndsItsStepOnce) {
    auto h = s->StartSequence(s->StopSelf());
    // The Sequence stopped within its first step, which ran inside StartSequence, so the handle
    // already reads as ended when it is returned.
    EXPECT_FALSE(h.IsRunning());
    H().Steps(2);
    EXPECT_EQ(s->log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectLogsOnceAndReturnsAHarmlessHandle) {
    O("Parent")->SetActive(false);
    auto h = s->StartSequence(s->Frames(3));
    EXPECT_FALSE(h.IsRunning());
    // Not even the first step ran, although it normally runs inside the start.
    EXPECT_TRUE(s->log.empty());
    ASSERT_FALSE(W().LogLines().empty());
    EXPECT_EQ(W().LogLines().back(), "Sequence not started: Parent/Runner is inactive");
}

TEST_F(SequenceTest, NestedAndAwaitedSequences) {
    s->StartSequence(s->Parent());
    EXPECT_EQ(s->log, (std::vector<std::string>{"parent start", "child start"}));
    H().Steps(1);
    // The parent goes on in the same step in which the child ends; returning from a nested
    // Sequence costs no extra frame.
    EXPECT_EQ(s->log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));

    s->log.clear();
    auto other = s->StartSequence(s->Frames(3));
    // Frames(3) starts in frame 2, waits three times and ends in frame 5, hence the four steps.
    s->StartSequence(s->AwaitOther(other));
    H().Steps(4);
    // Started after the one it awaits, it goes on in the very frame that one ends (frame 5).
    ASSERT_FALSE(s->log.empty());
    EXPECT_EQ(s->log.back(), "other ended @5");
}

TEST_F(SequenceTest, DestroyingTheObjectStopsItsSequencesAndItsHandlesReadEmpty) {
    auto h = s->StartSequence(s->Frames(100));
    host::ObjectRef runner = O("Parent/Runner")->Ref();
    host::Destroy(O("Parent"), 0.5f);
    // The delay of 0.5 s is 30 frames of 1/60 s: after 29 the object is still there, and two more
    // steps take it past the end.
    H().Steps(29);
    EXPECT_TRUE(runner.get());
    H().Steps(2);
    EXPECT_FALSE(runner.get());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(W().SequenceCount(), 0u);
}

TEST(SequenceOrder, ResumesInStartOrder) {
    host::Registry registry;
    enginetest::RegisterTestComponents(registry);
    struct Order : host::Component {};  // not registered: Sequences need no field table
    // The host gets the address of registry, which is declared first and so is destroyed after it.
    engine::HeadlessHost h(std::string(), &registry);
    h.world().echoLog = false;
    ASSERT_TRUE(h.LoadJson(R"({"objects": [{"name": "A"}]})").ok);
    h.Steps(1);
    auto* c = h.world().FindPath("A")->Add<Order>();
    std::vector<int> seen;
    // The list and the id are parameters, not captures: a coroutine copies its parameters into its
    // own frame, while captures stay in the lambda object and would be lost if that went away
    // before the Sequence resumed.
    auto seq = [](std::vector<int>* out, int id) -> host::Sequence {
        co_await host::NextFrame();
        out->push_back(id);
    };
    for (int i = 0; i < 5; ++i) c->StartSequence(seq(&seen, i));
    h.Steps(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
