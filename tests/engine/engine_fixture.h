// Small scenes and recording components for the engine's own tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "host/Registry.h"

namespace enginetest {

// Appends "<object>:<event>" to a shared journal for every handler the host calls.
struct Recorder : host::Component {
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string tag;
    OSSIVANE_FIELDS(Recorder, tag);
    void Note(const char* what) {
        Journal().push_back((tag.empty() ? GetObject().Name() : tag) + ":" + what);
    }
    void Created() override { Note("created"); }
    host::Sequence Activated() override {
        Note("activated");
        return {};
    }
    host::Sequence FirstFrame() override {
        Note("first");
        return {};
    }
    void EveryFrame() override { Note("frame"); }
    void PointerDown() override { Note("down"); }
    void PointerUp() override { Note("up"); }
    void Click() override { Note("click"); }
    void Drag() override { Note("drag"); }
    void PointerEnter() override { Note("enter"); }
    void PointerExit() override { Note("exit"); }
};

// A component whose operations tests drive through the host's call-by-name.
struct Probe : host::Component {
    int calls = 0;
    OSSIVANE_FIELDS(Probe);
    OSSIVANE_OPERATIONS(Ping);
    void Ping() {
        ++calls;
        host::Log("ping");
    }
};

// The engine tests' own classes, in a registry of their own (the game's classes are not in it).
inline void RegisterTestComponents(host::Registry& registry) {
    registry.Add<Recorder>();
    registry.Add<Probe>();
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents(registry_);
        Recorder::Journal().clear();
        host_ = std::make_unique<engine::HeadlessHost>(std::string(), &registry_);
        host_->world().echoLog = false;
    }
    void Load(const std::string& json) {
        auto r = host_->LoadJson(json);
        ASSERT_TRUE(r.ok) << (r.problems.empty() ? std::string("?") : r.problems.front());
    }
    engine::HeadlessHost& H() { return *host_; }
    engine::World& W() { return host_->world(); }
    host::Object* O(const std::string& path) { return W().FindPath(path); }
    std::vector<std::string> Take() {
        auto j = Recorder::Journal();
        Recorder::Journal().clear();
        return j;
    }
    // Journal entries other than the every-frame ones.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        for (auto& e : Take())
            if (e.find(":frame") == std::string::npos) out.push_back(e);
        return out;
    }
    host::Registry registry_;  // scenes of this test name these classes; a test may add more
    std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace enginetest
