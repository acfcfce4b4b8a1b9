#include "game/game_types.h"

namespace Kelvane {

void RegisterGameTypes(Engine::TypeRegistry&) {}

}  // namespace Kelvane
