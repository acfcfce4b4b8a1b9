#include "game/game_types.h"

#include "engine/content/type_registry.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

void RegisterSceneBridges(TypeRegistry& types) {
    types.AddBehaviour<AnimationEventBroadcaster>("AnimationEventBroadcaster")
        .Operation<std::string>("TriggerEvent", &AnimationEventBroadcaster::TriggerEvent);
    types.AddBehaviour<AnimationEventRelayer>("AnimationEventRelayer");
    types.AddBehaviour<ColliderTriggerProxy>("ColliderTriggerProxy");
    types.AddBehaviour<ColliderCollisionProxy>("ColliderCollisionProxy");
}

}  // namespace

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterSceneBridges(types);
}

}  // namespace Kelvane
