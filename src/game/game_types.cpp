/*
 * Gathers the registration of all game types behind one call. Behaviours and data assets go into
 * the type registry passed in, entity components into the shared ECS definition, and each area of
 * the game adds its own through a function that gets both. The flow types are listed here
 * directly.
 */
#include "game/game_types.h"

#include "engine/content/type_registry.h"
#include "framework/ecs/ecs_definition.h"
#include "framework/framework_types.h"
#include "framework/save/game_data.h"
#include "game/combat/combat_types.h"
#include "game/economy/economy_types.h"
#include "game/flow/analytics_bridge.h"
#include "game/flow/attribution_bridge.h"
#include "game/flow/game_manager.h"
#include "game/flow/interscene.h"
#include "game/flow/invokers/invoker_types.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player_types.h"
#include "game/world/world_types.h"

namespace Kelvane {
namespace {

void RegisterFlowTypes(TypeRegistry& types, ECSDefinition& ecs) {
    Zentho::RegisterSaveTypes(types);
    types.AddBehaviour<GameManager>("GameManager");
    types.AddData<IntersceneRuntime>("IntersceneRuntime");
    // This one is a component of an entity and not a scene behaviour, so it goes into the ECS
    // definition instead of the type registry.
    ecs.AddComponent<IntersceneManagerComponent>("IntersceneManagerComponent");
    // The operation carries a string, the event name, so a scene event can raise a named event
    // just as the animator does.
    types.AddBehaviour<AnimationEventBroadcaster>("AnimationEventBroadcaster")
        .Operation<std::string>("TriggerEvent", &AnimationEventBroadcaster::TriggerEvent);
    types.AddBehaviour<AnimationEventRelayer>("AnimationEventRelayer");
    types.AddBehaviour<ColliderTriggerProxy>("ColliderTriggerProxy");
    types.AddBehaviour<ColliderCollisionProxy>("ColliderCollisionProxy");
    types.AddBehaviour<AnalyticsInitializer>("AnalyticsInitializer");
    types.AddBehaviour<AttributionBridge>("AttributionBridge")
        .Operation("SendTestEvents", &AttributionBridge::SendTestEvents);
    RegisterInvokerTypes(types);
}

}  // namespace

void RegisterGameTypes(TypeRegistry& types) {
    // The definition is a single shared object, so the functions below all add their components to
    // the same one.
    ECSDefinition& ecs = ECSDefinition::Get();
    Zentho::RegisterFrameworkTypes(types);
    RegisterFlowTypes(types, ecs);
    RegisterPlayerTypes(types, ecs);
    RegisterWorldTypes(types, ecs);
    RegisterCombatTypes(types, ecs);
    RegisterEconomyTypes(types, ecs);
}

}  // namespace Kelvane
