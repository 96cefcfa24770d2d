#include "engine/headless/Headless.h"

#include "Registration.h"

namespace engine {

HeadlessHost::HeadlessHost(std::string dataFolder) {
    game::RegisterAllComponents();
    clips_.LoadFolder(ContentDir() + "/sounds");
    world_ = std::make_unique<World>(platform_);
    world_->dataFolder = std::move(dataFolder);
    world_->clipLoader = [this](std::string_view id) { return clips_.Find(id); };
    world_->reloader = [this](World& w) {
        if (!scenePath_.empty()) LoadScene(w, scenePath_);
    };
}

HeadlessHost::~HeadlessHost() = default;

LoadResult HeadlessHost::Load(const std::string& scenePath) {
    scenePath_ = scenePath;
    return LoadScene(*world_, scenePath);
}

void HeadlessHost::Step(const InputState& input) { world_->Step(dt, input); }

}  // namespace engine
