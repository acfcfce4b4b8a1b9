#include "game/flow/game_systems.h"

#include "framework/systems/auto_disable.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
#include "game/flow/interscene.h"
#include "game/player/input/input_broadcaster.h"
#include "game/player/input/player_input.h"
#include "game/player/input/virtual_pad.h"
#include "game/player/movement/move.h"
#include "game/player/player.h"
#include "game/player/player_data.h"
#include "game/player/player_tutorial.h"
#include "game/world/camera/camera_pos_detector.h"
#include "game/world/camera/camera_rig.h"

namespace Kelvane {

// Systems are added here, in their place, as they are built; the list never holds a placeholder.
std::vector<std::unique_ptr<AGameSystem>> CreateGameSystems(InputBroadcasterComponent* inputBroadcaster) {
    std::vector<std::unique_ptr<AGameSystem>> systems;
    systems.push_back(std::make_unique<PoolSystem>());
    systems.push_back(std::make_unique<HapticsSystem>());
    systems.push_back(std::make_unique<EventInvokerSystem>());
    systems.push_back(std::make_unique<VirtualPadSystem>());
    systems.push_back(std::make_unique<InputBroadcasterSystem>(inputBroadcaster));
    systems.push_back(std::make_unique<AutoDisableSystem>());
    systems.push_back(std::make_unique<IntersceneManagerSystem>());
    systems.push_back(std::make_unique<PlayerDataSystem>());
    systems.push_back(std::make_unique<PlayerTutorialSystem>());
    systems.push_back(std::make_unique<CameraSystem>());
    systems.push_back(std::make_unique<CameraPosDetectorSystem>());
    systems.push_back(std::make_unique<PlayerSystem>());
    systems.push_back(std::make_unique<PlayerInputSystem>());
    systems.push_back(std::make_unique<MoveSystem>());
    systems.push_back(std::make_unique<GravityApplierSystem>());
    return systems;
}

}  // namespace Kelvane
