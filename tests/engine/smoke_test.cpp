/*
 * Takes one click all the way through the engine. The loader builds Box and Lamp and fills the
 * component's fields, the click reaches the component, and the Sequence it starts switches Lamp
 * off a second later. The type has to be registered before the load, because the JSON names it.
 */
#include <gtest/gtest.h>

#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "host/Registry.h"

namespace {

struct Clicker : host::Component {
    int clicks = 0;
    float delay = 1;
    host::ObjectRef target;
    static void Describe(host::Schema<Clicker>& s) {
        s.Field("delay", &Clicker::delay);
        s.Field("target", &Clicker::target);
    }
    void Click() override {
        ++clicks;
        StartSequence(Later(delay));
    }
    host::Sequence Later(float d) {
        host::Log("start");
        co_await host::Seconds(d);
        host::Log("after " + host::Num(d));
        // Looked up only after the wait, since the target may be gone by then.
        if (auto* t = target.get()) t->SetActive(false);
    }
};

}  // namespace

TEST(Smoke, ClickStartsSequenceThatWaitsWholeFrames) {
    host::Components().Add<Clicker>("SmokeClicker");
    engine::HeadlessHost host;
    auto r = host.LoadJson(R"({"objects": [
        {"name": "Box", "collider": {"rect": [200, 200]},
         "components": [{"type": "SmokeClicker", "delay": 1, "target": "Lamp"}]},
        {"name": "Lamp"}]})");
    ASSERT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
    host.Steps(1);
    ASSERT_TRUE(host.Click("Box"));
    auto* c = host.world().FindPath("Box")->Get<Clicker>();
    EXPECT_EQ(c->clicks, 1);
    ASSERT_EQ(host.world().LogLines().back(), "start");
    // One second is 60 frames: nothing new after 59, the second line on the 60th.
    host.Steps(59);
    EXPECT_EQ(host.world().LogLines().back(), "start");
    host.Steps(1);
    EXPECT_EQ(host.world().LogLines().back(), "after 1");
    EXPECT_FALSE(host.world().FindPath("Lamp")->ActiveSelf());
}
