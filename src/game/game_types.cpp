#include "game/game_types.h"

#include "framework/framework_types.h"

namespace Kelvane {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Zentho::RegisterFrameworkTypes(types);
}

}  // namespace Kelvane
