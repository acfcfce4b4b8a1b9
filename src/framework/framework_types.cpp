/*
 * Enters the framework's scene behaviours in the type registry, and its data components and group
 * in the entity registry. The order of the calls on the entity registry decides the numbers that
 * Init gives out.
 */
#include "framework/framework_types.h"

#include "engine/content/type_registry.h"
#include "framework/game_main_updater.h"
#include "framework/systems/auto_disable.h"
#include "framework/toolbox/fade_layer.h"
#include "framework/toolbox/sound_system.h"
#include "framework/toolbox/spline_mesh.h"

namespace Zentho {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    types.AddBehaviour<EntityComponent>("EntityComponent");
    types.AddBehaviour<EntityComponentProxy>("EntityComponentProxy");
    types.AddBehaviour<AutoInitializeEntityComponent>("AutoInitializeEntityComponent");
    types.AddBehaviour<GameMainUpdater>("GameMainUpdater");
    types.AddBehaviour<FadeLayer>("FadeLayer").Operation("ForceOverlay", &FadeLayer::ForceOverlay);
    types.AddBehaviour<SplineMeshComponent>("SplineMeshComponent");

    ECSDefinition& definition = ECSDefinition::Get();
    // Components and groups are counted apart: if nothing was added earlier, AutoDisableComponent
    // gets id 0, SpawnSoundComponent id 1 and the group slot 0.
    definition.AddComponent<AutoDisableComponent>("AutoDisableComponent");
    definition.AddGroup<AutoDisableComponentGroup>();
    definition.AddComponent<SpawnSoundComponent>("SpawnSoundComponent");
}

}  // namespace Zentho
