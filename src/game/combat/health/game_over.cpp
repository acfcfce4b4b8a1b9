#include "game/combat/health/game_over.h"

#include "engine/content/fields.h"

namespace Kelvane {

void GameOverUIShowerComponent::Describe(Fields& fields) {
    fields("gameOverUI", gameOverUI);
    fields("delayReloadDuration", delayReloadDuration);
}

}  // namespace Kelvane
