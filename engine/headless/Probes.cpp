#include "engine/headless/Probes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/Host.h"

namespace engine {

namespace {

// Logs "LABEL: EVENT" for its object's pointer events and its first frame. With `follow`, a drag
// moves the object to the pointer and logs the pointer's world position rounded to whole units
// ("LABEL: drag X Y").
struct PointerProbe : host::Component {
    std::string label = "probe";
    bool follow = false;
    OSSIVANE_FIELDS(PointerProbe, label, follow);
    void Say(const std::string& event) { host::Log(label + ": " + event); }
    host::Sequence FirstFrame() override {
        Say("first frame");
        return {};
    }
    void PointerDown() override { Say("press"); }
    void PointerUp() override { Say("release"); }
    void Click() override { Say("click"); }
    void PointerEnter() override { Say("enter"); }
    void PointerExit() override { Say("leave"); }
    void Drag() override {
        if (!follow) return;
        host::Vec3 p = host::ScreenToWorld(host::PointerScreen(), 0);
        Say("drag " + std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)));
        host::Vec3 at = GetObject().Position();
        GetObject().SetPosition({p.x, p.y, at.z});
    }
};

// Logs "KEY pressed", "KEY held" (every frame it is held) and "KEY released".
struct KeyProbe : host::Component {
    OSSIVANE_FIELDS(KeyProbe);
    void EveryFrame() override {
        static const std::pair<host::Key, const char*> keys[] = {
            {host::Key::Left, "Left"}, {host::Key::Right, "Right"},   {host::Key::Up, "Up"},
            {host::Key::Down, "Down"}, {host::Key::Escape, "Escape"}, {host::Key::Tab, "Tab"}};
        for (auto& [k, name] : keys) {
            if (host::KeyPressed(k)) host::Log(std::string(name) + " pressed");
            if (host::KeyHeld(k)) host::Log(std::string(name) + " held");
            if (host::KeyReleased(k)) host::Log(std::string(name) + " released");
        }
    }
};

// Host services as operations for `call` lines and slider bindings.
struct ActionProbe : host::Component {
    host::ObjectRef subject;  // shown or hidden by ShowSubject
    OSSIVANE_FIELDS(ActionProbe, subject);
    OSSIVANE_OPERATIONS(ShowSubject, Say, Open, Resolution, Exit, Volume, Save, Show, Tint, Caption, Turn,
                        Collider, Spawn, Draw, Glide, Level);
    void Say(const std::string& line) { host::Log(line); }
    void Open(const std::string& url) { host::OpenURL(url); }
    void Resolution(int width, int height, bool full) { host::SetResolution(width, height, full); }
    void Exit() { host::Quit(); }
    void Volume(const std::string& parameter, float decibels) { host::SetMixerFloat(parameter, decibels); }
    // Logs "saved NAME" or "save failed NAME".
    void Save(const std::string& name, const std::string& contents) {
        host::Log((host::WriteFileAtomic(name, contents) ? "saved " : "save failed ") + name);
    }
    void ShowSubject(bool active) { Show(subject, active); }
    void Show(host::ObjectRef target, bool active) {
        if (host::Object* o = target.get()) o->SetActive(active);
    }
    void Tint(host::ObjectRef target, float r, float g, float b, float a) {
        if (host::Object* o = target.get()) o->SetTint({r, g, b, a});
    }
    void Caption(host::ObjectRef target, std::string text) {
        if (host::Object* o = target.get()) o->SetText(std::move(text));
    }
    void Turn(host::ObjectRef target, float x, float y, float z) {
        if (host::Object* o = target.get()) o->SetLocalEulerAngles({x, y, z});
    }
    void Collider(host::ObjectRef target, bool enabled) {
        if (host::Object* o = target.get()) o->SetColliderEnabled(enabled);
    }
    void Spawn(std::string name) { host::CreateObject(std::move(name)); }
    // Logs "draw N" for a draw from the host's random numbers, N in [0, 1000) (a draw, not a
    // pointer drag: scripts call it by this name).
    // NOLINTNEXTLINE(bugprone-virtual-near-miss)
    void Draw() { host::Log("draw " + std::to_string(host::RandomRange(0, 1000))); }
    // Moves the target's local x and y to (x, y) in equal steps, one per frame, over `seconds`;
    // logs "glide done".
    host::Sequence Glide(host::ObjectRef target, float x, float y, float seconds) {
        host::Object* o = target.get();
        if (!o) co_return;
        host::Vec3 from = o->LocalPosition();
        float elapsed = 0;
        while (elapsed < seconds) {
            co_await host::NextFrame();
            elapsed += host::DeltaTime();
            float f = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
            host::Object* now = target.get();
            if (!now) co_return;
            now->SetLocalPosition({from.x + (x - from.x) * f, from.y + (y - from.y) * f, from.z});
        }
        host::Log("glide done");
    }
    // A slider's bound operation: logs "level V".
    void Level(float value) { host::Log("level " + host::Num(value)); }
};

}  // namespace

void RegisterScenarioProbes(host::Registry& registry) {
    registry.Add<PointerProbe>();
    registry.Add<KeyProbe>();
    registry.Add<ActionProbe>();
}

}  // namespace engine
