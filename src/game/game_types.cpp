#include "game/game_types.h"

#include "engine/content/type_registry.h"
#include "framework/save/game_data.h"
#include "game/world/maps.h"

namespace Kelvane {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Zentho::RegisterSaveTypes(types);
    types.AddData<Map>("Map");
    types.AddData<MapGroup>("MapGroup");
    types.AddData<MapDatabase>("MapDatabase");
    types.AddData<DungeonList>("DungeonList");
}

}  // namespace Kelvane
