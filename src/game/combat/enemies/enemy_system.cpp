/*
 * Hooks enemy spawning so that each spawned enemy resets its runtime data.
 */
#include "game/combat/enemies/enemy.h"

namespace Kelvane {

void EnemySystem::SetupEvents() {
    OnSpawned<EnemyComponent>([](auto& enemy) { enemy.ResetRuntimeData(); });
}

}  // namespace Kelvane
