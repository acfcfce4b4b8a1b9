/*
 * Passes the frame's delta time and the fixed one to separate master system ticks, if one is set.
 */
#include "framework/game_main_updater.h"

#include "engine/core/clock.h"
#include "framework/master_system.h"

namespace Zentho {

void GameMainUpdater::Update() {
    if (masterSystem) masterSystem->OnUpdate(Time::DeltaTime());
}

void GameMainUpdater::FixedUpdate() {
    if (masterSystem) masterSystem->OnFixedUpdate(Time::FixedDeltaTime());
}

}  // namespace Zentho
