// The Sequence helpers: tweens over a time, Sequences bound to an object, waits on a predicate
// and on several started Sequences.
#include "engine_fixture.h"

using enginetest::EngineTest;

namespace {

std::string At(const char* what) {
    return std::string(what) + " @" + std::to_string(host::FrameCount());
}

struct Helpers : host::Component {
    std::vector<std::string> log;
    std::vector<host::TweenStep> steps;
    bool flag = false;  // set by the test, or by EveryFrame when raiseAt is reached
    std::uint64_t raiseAt = 0;
    int tests = 0;  // predicate calls
    OSSIVANE_FIELDS(Helpers);

    void EveryFrame() override {
        if (raiseAt != 0 && host::FrameCount() == raiseAt) flag = true;
    }

    host::Sequence Tweened(float seconds, host::TweenOptions options) {
        co_await host::Tween(
            seconds, [this](const host::TweenStep& s) { steps.push_back(s); }, options);
        log.push_back(At("after"));
    }
    // Writes the elapsed time into the object's x every step.
    host::Sequence Slide(host::ObjectRef target, float seconds, host::Bound mode) {
        host::Object& o = co_await host::Bind(target, mode);
        log.push_back(At("bound"));
        co_await host::Tween(seconds, [&o](float elapsed) { o.SetLocalPosition({elapsed, 0, 0}); });
        log.push_back(At("slid"));
    }
    host::Sequence Outer(host::ObjectRef target) {
        log.push_back(At("outer"));
        co_await Slide(target, 1, host::Bound::Exists);
        log.push_back(At("outer goes on"));
    }
    host::Sequence BoundWait(host::ObjectRef target, float seconds) {
        co_await host::Bind(target);
        co_await host::Seconds(seconds);
        log.push_back(At("waited"));
    }
    host::Sequence Until() {
        co_await host::WaitUntil([this] {
            ++tests;
            return flag;
        });
        log.push_back(At("until"));
    }
    host::Sequence BoundUntil(host::ObjectRef target) {
        host::Object& o = co_await host::Bind(target);
        co_await host::WaitUntil([this, &o] {
            ++tests;
            return o.LocalPosition().x > 0;
        });
        log.push_back(At("until"));
    }
    host::Sequence RaiseAfter(int frames) {
        for (int i = 0; i < frames; ++i) co_await host::NextFrame();
        flag = true;
    }
    host::Sequence Frames(int n) {
        for (int i = 0; i < n; ++i) co_await host::NextFrame();
    }
    host::Sequence All(std::vector<host::SequenceHandle> handles) {
        co_await host::AllEnded(std::move(handles));
        log.push_back(At("all"));
    }
    host::Sequence EachInTurn(std::vector<host::SequenceHandle> handles) {
        for (host::SequenceHandle h : handles) co_await h;
        log.push_back(At("each"));
    }
};

class SequenceHelpers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry_.Add<Helpers>();
        Load(R"({"objects": [{"name": "Runner", "components": [{"type": "Helpers"}]},
                             {"name": "Holder", "children": [{"name": "Target"}]}]})");
        H().dt = 1.0f / 64;  // exact in binary, so elapsed sums are exact too
        H().Steps(1);
        s = O("Runner")->Get<Helpers>();
        target = O("Holder/Target")->Ref();
    }
    float X() const { return target->LocalPosition().x; }
    Helpers* s = nullptr;
    host::ObjectRef target;
};

TEST_F(SequenceHelpers, TweenStepsByTheFrameTimeAndGoesOnAFrameAfterItsLastStep) {
    struct Case {
        float seconds;
        bool atLeastOnce;
        std::size_t steps;
    } cases[] = {{0.5f, false, 32}, {0.5f, true, 32}, {0.51f, false, 33},
                 {0, false, 0},     {0, true, 1},     {-1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.atLeastOnce ? " at least once" : ""));
        s->steps.clear();
        s->log.clear();
        const std::uint64_t start = host::FrameCount();
        s->StartSequence(s->Tweened(c.seconds, {.atLeastOnce = c.atLeastOnce}));
        H().Steps(40);
        ASSERT_EQ(s->steps.size(), c.steps);
        // The first step ran inside the start; each step is one frame; the awaiting Sequence goes
        // on one frame after the last (at once when there was none).
        EXPECT_EQ(s->log, (std::vector<std::string>{"after @" + std::to_string(start + c.steps)}));
        float before = 0;
        for (const host::TweenStep& step : s->steps) {
            EXPECT_EQ(step.before, before);
            EXPECT_EQ(step.dt, 1.0f / 64);
            EXPECT_EQ(step.elapsed, step.before + step.dt);
            before = step.elapsed;
        }
        if (c.steps > 1) {
            EXPECT_LT(s->steps[c.steps - 2].elapsed, c.seconds);  // not capped, and never one too many
            EXPECT_GE(s->steps.back().elapsed, c.seconds);
        }
    }
}

TEST_F(SequenceHelpers, ABoundSequenceEndsWithoutAnotherStepWhenItsObjectIsGone) {
    // Destroyed mid-tween: the last write is the step of the frame it was destroyed in.
    auto h = s->StartSequence(s->Slide(target, 1, host::Bound::Exists));
    H().Steps(9);
    EXPECT_EQ(X(), 10.0f / 64);
    host::Destroy(target.get(), 0);
    H().Steps(1);  // frame 11: steps once more, then the object goes at the end of the frame
    EXPECT_FALSE(target.get());
    EXPECT_TRUE(h.IsRunning());
    H().Steps(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(W().SequenceCount(), 0u);
    EXPECT_EQ(s->log, (std::vector<std::string>{"bound @1"}));
}

TEST_F(SequenceHelpers, ActiveInHierarchyBindingEndsOnDeactivationAndExistsBindingDoesNot) {
    auto exists = s->StartSequence(s->Slide(target, 1, host::Bound::Exists));
    auto active = s->StartSequence(s->Slide(target, 2, host::Bound::ActiveInHierarchy));
    H().Steps(4);
    O("Holder")->SetActive(false);  // an ancestor
    H().Steps(1);
    EXPECT_TRUE(exists.IsRunning());
    EXPECT_FALSE(active.IsRunning());
    H().Steps(64);
    EXPECT_EQ(X(), 1.0f);  // the Exists one went on writing to the inactive object and ended
    EXPECT_EQ(s->log, (std::vector<std::string>{"bound @1", "bound @1", "slid @65"}));
}

TEST_F(SequenceHelpers, ANestedBoundSequenceReturnsToTheOneAwaitingIt) {
    s->StartSequence(s->Outer(target));
    H().Steps(3);
    host::Destroy(target.get(), 0);
    H().Steps(1);  // destroyed at the end of frame 5
    H().Steps(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"outer @1", "bound @1", "outer goes on @6"}));
    EXPECT_EQ(W().SequenceCount(), 0u);
}

TEST_F(SequenceHelpers, BindingAMissingObjectEndsAtOnce) {
    host::ObjectRef gone = target;
    host::Destroy(target.get(), 0);
    H().Steps(1);
    auto h = s->StartSequence(s->Slide(gone, 1, host::Bound::Exists));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(s->log.empty());
    s->StartSequence(s->Outer(gone));  // nested: the awaiting Sequence goes on in the same step
    EXPECT_EQ(s->log, (std::vector<std::string>{"outer @2", "outer goes on @2"}));
    EXPECT_EQ(W().SequenceCount(), 0u);
}

TEST_F(SequenceHelpers, ABoundWaitEndsWhenItWouldHaveResumed) {
    auto h = s->StartSequence(s->BoundWait(target, 0.5f));
    host::Destroy(target.get(), 0);
    H().Steps(10);
    EXPECT_TRUE(h.IsRunning());  // checked when the wait is over, not before
    H().Steps(22);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(s->log.empty());
}

TEST_F(SequenceHelpers, WaitUntilGoesOnInTheFrameThePredicateTurnsTrue) {
    s->flag = true;  // already true: at once, inside the start
    s->StartSequence(s->Until());
    EXPECT_EQ(s->log, (std::vector<std::string>{"until @1"}));

    s->log.clear();
    s->flag = false;
    s->raiseAt = host::FrameCount() + 5;  // raised by an every-frame handler, before Sequences run
    s->StartSequence(s->Until());
    H().Steps(4);
    EXPECT_TRUE(s->log.empty());
    H().Steps(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"until @6"}));
    H().Steps(3);
    EXPECT_EQ(s->log.size(), 1u);

    // Raised by a Sequence started later: seen in the next frame's pass.
    s->log.clear();
    s->flag = false;
    s->raiseAt = 0;
    s->StartSequence(s->Until());
    s->StartSequence(s->RaiseAfter(2));
    H().Steps(2);
    EXPECT_TRUE(s->log.empty());
    H().Steps(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"until @12"}));
}

TEST_F(SequenceHelpers, ABoundWaitUntilEndsBeforeItsPredicateReadsAGoneObject) {
    auto h = s->StartSequence(s->BoundUntil(target));
    H().Steps(3);
    const int tests = s->tests;
    EXPECT_EQ(tests, 4);  // once at the await, once a frame after
    host::Destroy(target.get(), 0);
    H().Steps(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(s->tests, tests + 1);  // the frame of the destroy; never after
    EXPECT_TRUE(s->log.empty());
}

TEST_F(SequenceHelpers, AllEndedGoesOnInTheFrameTheLastEndsAsAwaitingEachInTurnDoes) {
    auto a = s->StartSequence(s->Frames(3));
    auto b = s->StartSequence(s->Frames(5));
    auto c = s->StartSequence(s->Frames(2));
    s->StartSequence(s->All({a, b, c}));
    s->StartSequence(s->EachInTurn({a, b, c}));
    H().Steps(4);
    EXPECT_TRUE(s->log.empty());
    H().Steps(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"all @6", "each @6"}));

    // Stopped ones count as ended; all ended already goes on at once.
    s->log.clear();
    auto waiter = s->StartSequence(s->All({a, b}));
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_EQ(s->log, (std::vector<std::string>{"all @6"}));
    s->log.clear();
    auto d = s->StartSequence(s->Frames(100));
    auto e = s->StartSequence(s->Frames(100));
    s->StartSequence(s->All({d, e}));
    d.Stop();
    H().Steps(1);
    EXPECT_TRUE(s->log.empty());
    e.Stop();
    H().Steps(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"all @8"}));
}

}  // namespace
