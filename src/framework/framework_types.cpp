#include "framework/framework_types.h"

#include "engine/content/type_registry.h"
#include "framework/game_main_updater.h"
#include "framework/systems/auto_disable.h"

namespace Zentho {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    types.AddBehaviour<EntityComponent>("EntityComponent");
    types.AddBehaviour<EntityComponentProxy>("EntityComponentProxy");
    types.AddBehaviour<GameMainUpdater>("GameMainUpdater");

    ECSDefinition& definition = ECSDefinition::Get();
    definition.AddComponent<AutoDisableComponent>("AutoDisableComponent");
    definition.AddGroup<AutoDisableComponentGroup>();
}

}  // namespace Zentho
