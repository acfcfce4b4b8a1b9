// Marks the player's entity and the point of an entity that others aim at. One system holds the first player and
// answers who the player is.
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

/// Enemies turn their heads to the player's.
class LookedAtPosComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Transform> lookedAtPos;
};

/// Answers `GetPlayer` for everyone else; none before the player is spawned.
class PlayerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    Ref<PlayerComponent> component;
};

}  // namespace Kelvane
