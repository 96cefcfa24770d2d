/*
 * Drives a World frame by frame from code, turning calls such as ClickAt or Wait into the
 * InputState a player would cause. Pointer and held keys persist in the host; Base turns them into
 * a frame's input, and the callers add the pressed or released flags that last one frame. The
 * host's own frames go through Step, which advances the world by dt and then calls afterStep. A
 * scene must be loaded through Load or LoadJson for a reload to find it again.
 */
#include "engine/headless/Headless.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "host/Checks.h"

namespace engine {

HeadlessHost::HeadlessHost(std::string dataFolder, const host::Registry* registry) {
    if (!registry) host::RegisterGame();
    clips_.LoadFolder(ContentDir() + "/sounds");
    world_ = std::make_unique<World>(platform_);
    if (registry) world_->registry = registry;
    world_->dataFolder = std::move(dataFolder);
    world_->clipLoader = [this](std::string_view id) { return clips_.Find(id); };
    // Reads scenePath_ when the reload happens, so it follows the latest Load. Both lambdas hold
    // `this`, so the host must stay at its address.
    world_->reloader = [this](World& w) {
        if (!scenePath_.empty()) LoadScene(w, scenePath_);
    };
}

HeadlessHost::~HeadlessHost() {
    // The world goes first, while the members its callbacks use still exist.
    world_.reset();
    if (!tempScene_.empty()) std::filesystem::remove(tempScene_);
}

LoadResult HeadlessHost::LoadJson(const std::string& sceneJson) {
    auto j = nlohmann::ordered_json::parse(sceneJson);
    if (j.is_object() && !j.contains("format")) j["format"] = 1;
    // One file per host, reused by later calls and kept until the destructor because a reload
    // reads it again. Process id and counter keep hosts from sharing a name.
    if (tempScene_.empty()) {
        static int counter = 0;
        tempScene_ =
            (std::filesystem::temp_directory_path() /
             ("ossivane-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json"))
                .string();
    }
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before Load opens the file.
    std::ofstream(tempScene_) << j.dump();
    return Load(tempScene_);
}

// The screen position is worked out anew from the world point each frame, so the pointer stays on
// that point when the camera moves.
InputState HeadlessHost::Base() const {
    InputState in;
    world_->WorldToScreenExact({pointerWorld_.x, pointerWorld_.y, 0}, in.exactX, in.exactY);
    in.pointer = {static_cast<float>(in.exactX), static_cast<float>(in.exactY)};
    in.pointerHeld = pointerHeld_;
    for (int k = 0; k < InputState::kKeys; ++k) in.held[k] = keysHeld_[k];
    return in;
}

void HeadlessHost::PointerTo(host::Vec2 world) {
    pointerWorld_ = world;
}

void HeadlessHost::PressAt(host::Vec2 world) {
    pointerWorld_ = world;
    pointerHeld_ = true;
    InputState in = Base();
    in.pointerPressed = true;
    Step(in);
}

void HeadlessHost::Release() {
    pointerHeld_ = false;
    InputState in = Base();
    in.pointerReleased = true;
    Step(in);
}

void HeadlessHost::ClickAt(host::Vec2 world) {
    PressAt(world);
    Release();
}

bool HeadlessHost::Click(const std::string& path) {
    Object* o = world_->FindPath(path);
    if (!o) return false;
    ClickAt(world_->ColliderCentre(*o));
    return true;
}

void HeadlessHost::DragFrom(host::Vec2 world, host::Vec2 delta, float seconds) {
    PressAt(world);
    // Subtracting 1e-6 keeps rounding noise from adding a frame. At the default dt, 0.5 seconds
    // gives 30 moves, 32 frames with press and release; a zero duration still gets one move, which
    // reaches the end point.
    const long long frames = std::max(1LL, static_cast<long long>(std::ceil(seconds / dt - 1e-6)));
    for (long long i = 1; i <= frames; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(frames);
        pointerWorld_ = {world.x + delta.x * f, world.y + delta.y * f};
        Step(Base());
    }
    Release();
}

void HeadlessHost::Key(host::Key key) {
    int k = static_cast<int>(key);
    keysHeld_[k] = true;
    InputState in = Base();
    in.pressed[k] = true;
    Step(in);
    // Must be cleared before Base is called again, or the release frame would still show the key
    // as held.
    keysHeld_[k] = false;
    in = Base();
    in.released[k] = true;
    Step(in);
}

void HeadlessHost::HoldKey(host::Key key, bool held) {
    int k = static_cast<int>(key);
    bool was = keysHeld_[k];
    keysHeld_[k] = held;
    InputState in = Base();
    // The flags mark changes only: repeating the current state still runs a frame, but with
    // neither pressed nor released set.
    if (held && !was) in.pressed[k] = true;
    if (!held && was) in.released[k] = true;
    Step(in);
}

void HeadlessHost::Wait(float seconds) {
    const long long frames = static_cast<long long>(std::ceil(seconds / dt - 1e-6));
    for (long long i = 0; i < frames; ++i) Step(Base());
}

LoadResult HeadlessHost::Load(const std::string& scenePath) {
    scenePath_ = scenePath;
    return LoadScene(*world_, scenePath);
}

void HeadlessHost::Step(const InputState& input) {
    world_->Step(dt, input);
    if (afterStep) afterStep();
}
void HeadlessHost::Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step(Base());
}

}  // namespace engine
