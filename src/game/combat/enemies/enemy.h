// Marks an entity as an enemy, for target filters and spawners. Its behaviour lies in the brain, movement, attack
// and animation components beside it.
#pragma once

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class EnemyComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Nothing reads it.
    int data = 0;
};

class EnemyComponentGroup final : public ComponentGroup<EnemyComponentGroup, EnemyComponent> {};

class EnemySystem final : public AGameSystem {
public:
    void SetupEvents() override;
};

}  // namespace Kelvane
