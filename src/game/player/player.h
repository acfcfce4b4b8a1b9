// Marks the player's entity. One system holds the first and answers who the player is.
#pragma once

#include "framework/game_system.h"

namespace Kelvane {

class PlayerComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Nothing reads it.
    int data = 0;
};

/// Answers `GetPlayer` for everyone else; none before the player is spawned.
class PlayerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    Ref<PlayerComponent> component;
};

}  // namespace Kelvane
