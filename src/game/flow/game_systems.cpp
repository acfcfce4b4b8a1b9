#include "game/flow/game_systems.h"

#include "framework/systems/auto_disable.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/economy/harvest/pickup_spawners.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/flow/interscene.h"
#include "game/player/player.h"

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
    systems.push_back(std::make_unique<ResDropSystem>());
    systems.push_back(std::make_unique<ResTransactorSystem>());
    systems.push_back(std::make_unique<ResDropSpawnerSystem>());
    systems.push_back(std::make_unique<BuildingBuilderSystem>());
    return systems;
}

}  // namespace Kelvane
