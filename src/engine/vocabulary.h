// Makes the engine's basic types known to the layers above it, which name them without `Engine::`.
#pragma once

#include "engine/content/template.h"
#include "engine/core/callbacks.h"
#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"

namespace Morvik {
using namespace Engine;
}
namespace Zentho {
using namespace Engine;
}
namespace Kelvane {
using namespace Engine;
using namespace Zentho;
}  // namespace Kelvane
