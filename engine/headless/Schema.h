// A JSON Schema of the scene format, derived from the registered classes' field tables, so an
// editor can complete and check objects and component fields (`ossivane-sim --schema`).
#pragma once

#include "host/Fields.h"
#include "host/Registry.h"

namespace engine {

host::Json SceneSchema(const host::Registry& registry);

}  // namespace engine
