// The state of a scene as JSON: objects with their transform, parts and components, each
// component with the fields of its table (host::FieldInfo::dump). Used by the runner's `dump`.
#pragma once

#include <string>

#include "engine/World.h"
#include "host/Fields.h"

namespace engine {

// One object and its subtree.
host::Json DumpObject(Object& object);
// Frame, time, mixer parameters, the running Sequences and every root object (or only `root` and
// its subtree).
host::Json DumpState(World& world, Object* root = nullptr);
// The running Sequences, one a line: "  OWNER PATH: Type "name" waits for WHAT"; "  none" if none.
std::string DescribeSequences(World& world);

}  // namespace engine
