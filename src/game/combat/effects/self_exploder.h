// A breaking effect whose pieces are blown apart by an explosion force and shrink to nothing.
#pragma once

#include <vector>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/effects/fragment_pose.h"

namespace Kelvane {

class SelfExploderComponent final : public IComponent {
public:
    using PartProperties = PiecePose;

    void Describe(Fields& fields) override;
    /// The clock back to 0; the pieces' poses are taken at the first spawn.
    void ResetRuntimeData();

    std::vector<Ref<Transform>> partTranforms;
    /// On each piece's body.
    float explosionForce = 512;
    float explosionRadius = 64;
    /// Seconds until the pieces have shrunk away.
    float explosionDuration = 3;

    bool isInitialized = false;
    /// Seconds since the spawn.
    float explosionTime = 0;
    std::vector<PartProperties> parts;
};

class SelfExploderComponentGroup final : public ComponentGroup<SelfExploderComponentGroup, SelfExploderComponent> {};

/// Blows the pieces of a broken thing apart and shrinks them away.
class SelfExploderSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Spawn(const Template<EntityComponent>& exploderTemplate, Vec3 position);
    static void ScaleParts(SelfExploderComponent& exploder, float factor);
    void Shrink(SelfExploderComponent& exploder, float deltaTime);
};

}  // namespace Kelvane
