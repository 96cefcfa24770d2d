// The state of a scene as JSON: objects with their transform, parts and components, each
// component with the fields of its table (host::FieldInfo::dump). Used by the runner's `dump`.
#pragma once

#include "engine/World.h"
#include "host/Fields.h"

namespace engine {

// One object and its subtree.
host::Json DumpObject(Object& object);
// Frame, time, mixer parameters and every root object (or only `root` and its subtree).
host::Json DumpState(World& world, Object* root = nullptr);

}  // namespace engine
