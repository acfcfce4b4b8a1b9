#include "game/flow/game_systems.h"

#include "framework/systems/auto_disable.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/inventory.h"
#include "game/flow/interscene.h"
#include "game/player/player.h"
#include "game/player/player_animation.h"
#include "game/player/swing/swing.h"

namespace Kelvane {

// Systems are added here, in their place, as they are built; the list never holds a placeholder.
std::vector<std::unique_ptr<AGameSystem>> CreateGameSystems() {
    std::vector<std::unique_ptr<AGameSystem>> systems;
    systems.push_back(std::make_unique<PoolSystem>());
    systems.push_back(std::make_unique<HapticsSystem>());
    systems.push_back(std::make_unique<EventInvokerSystem>());
    systems.push_back(std::make_unique<AutoDisableSystem>());
    systems.push_back(std::make_unique<IntersceneManagerSystem>());
    systems.push_back(std::make_unique<PlayerSystem>());
    systems.push_back(std::make_unique<PlayerAnimationSystem>());
    systems.push_back(std::make_unique<SwingSystem>());
    systems.push_back(std::make_unique<HealthSystem>());
    systems.push_back(std::make_unique<ResCollectorSystem>());
    systems.push_back(std::make_unique<ResObjSystem>());
    return systems;
}

}  // namespace Kelvane
