// Something that particle effects can be put on, at its anchor points, and the request to put them there.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

/// Which effect, from where, and on how many anchors at most.
struct PFXTargetSpawnParamaters {
    PFXTargetSpawnParamaters(Engine::Template<EntityComponent> effect, Vec3 applierPos, int spawnCountMax)
        : Template(std::move(effect)), ApplierPos(applierPos), SpawnCountMax(spawnCountMax) {}

    Engine::Template<EntityComponent> Template;
    /// Where the applying trigger is; placement uses the target's anchors only.
    Vec3 ApplierPos{0};
    /// All anchors when it is at least their number; none when it is 0 or less.
    int SpawnCountMax = 0;
};

class PFXTargetComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Effects are parented to these.
    std::vector<Ref<Transform>> pos;
};

class PFXTargetComponentGroup final : public ComponentGroup<PFXTargetComponentGroup, PFXTargetComponent> {};

/// Places effects on a target's anchors, and sends those of an earlier life back to the pool.
class PFXTargetSystem final : public AGameSystem {
public:
    using SpawnParamaters = PFXTargetSpawnParamaters;

    void SetupEvents() override;

private:
    void ClearEffects(PFXTargetComponent& target);
    void Spawn(PFXTargetComponent& target, const PFXTargetSpawnParamaters& parameters);
    static std::vector<Transform*> ChooseAnchors(const PFXTargetComponent& target, int countMax);
};

}  // namespace Kelvane
