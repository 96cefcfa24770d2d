// The tests of the game core: the standard game frame (support/GameScene.h) with the overlays the
// game manager drives that the frame leaves out (the middle text, the player's two bubble pictures,
// a thought bubble and its picture), two languages, and the test's own caller component.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Registration.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "host/Registry.h"
#include "support/GameScene.h"

namespace coretest {

// A component that starts Sequences for the tests (as a caller's own component would) and counts
// the clicks that reach its object.
struct Caller : host::Component {
    int clicks = 0;
    OSSIVANE_FIELDS(Caller);
    void Click() override { ++clicks; }
};

inline constexpr const char* kObjects = R"(
  {"name": "Caller", "components": [{"type": "Caller"}]},
  {"name": "UI", "children": [
    {"name": "Middle", "text": {"text": "", "color": [1, 1, 1, 0]}},
    {"name": "SelfA", "active": false, "sprite": {}},
    {"name": "SelfB", "active": false, "sprite": {}},
    {"name": "Bubble", "active": false, "sprite": {}},
    {"name": "Picture", "active": false, "sprite": {}}]},
  {"name": "Box", "position": [10, 20, 5], "sprite": {}, "collider": {"rect": [100, 100]},
   "components": [{"type": "Caller"}]})";

inline constexpr const char* kManagerFields = R"("middleText": "UI/Middle",
  "selfBubbleImages": ["UI/SelfA", "UI/SelfB"], "nowPosition": "Authored",
  "textArr": [{"text": ["zero", "one"]}, {"text": ["null", "eins"]}])";

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Load(kObjects, kManagerFields));
        gm = game::GameManager::instance;
        am = game::AudioManager::instance;
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(am, nullptr);
        caller = O("Caller")->Get<Caller>();
        host.Steps(1);  // first frames
    }

    host::Object* O(const std::string& path) { return host.world().FindPath(path); }
    host::ObjectRef R(const std::string& path) { return O(path); }
    // Starts a Sequence on the test's caller component; its first step runs at once.
    host::SequenceHandle Run(host::Sequence s) { return caller->StartSequence(std::move(s)); }
    void Frames(int n) { host.Steps(n); }
    // Frames until the handle has ended (at most `limit`); the number of frames stepped.
    int FramesUntilEnded(host::SequenceHandle h, int limit = 2000) {
        int n = 0;
        while (h.IsRunning() && n < limit) {
            host.Steps(1);
            ++n;
        }
        return n;
    }
    float Mixer(const char* p) { return host::GetMixerFloat(p).value_or(12345.0f); }

    // The game's classes and the test's caller, in a registry of the test's own.
    static host::Registry Classes() {
        host::Registry r;
        game::RegisterGame(r);
        r.Add<Caller>();
        return r;
    }
    host::Registry classes_ = Classes();
    support::GameScene scene{&classes_};
    engine::HeadlessHost& host = scene.host;
    game::GameManager* gm = nullptr;
    game::AudioManager* am = nullptr;
    Caller* caller = nullptr;
};

}  // namespace coretest
