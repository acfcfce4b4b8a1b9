#include "game/flow/game_systems.h"

#include "framework/systems/auto_disable.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/flow/analytics_bridge.h"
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
    systems.push_back(std::make_unique<AnalyticsBridgeSystem>());
    return systems;
}

}  // namespace Kelvane
