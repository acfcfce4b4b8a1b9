/*
 * Names both components' fields for `Describe`, and answers `GetPlayer` from the component kept
 * first, read anew at each request.
 */
#include "game/player/player.h"

#include "engine/content/fields.h"

namespace Kelvane {

void PlayerComponent::Describe(Fields& fields) {
    fields("data", data);
}

void LookedAtPosComponent::Describe(Fields& fields) {
    fields("lookedAtPos", lookedAtPos);
}

void PlayerSystem::SetupEvents() {
    KeepFirst<PlayerComponent>(component);
    gameEvent->GetPlayer.Provide([this] { return component.Get(); });
}

}  // namespace Kelvane
