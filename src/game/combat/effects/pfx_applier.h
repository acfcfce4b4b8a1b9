// A trigger held or fired by the player that puts particle effects on the targets it meets, at once or when told.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class ColliderTriggerProxy;

class PFXApplierComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Active as designed, with nothing cached.
    void ResetRuntimeData();

    bool isInitiallyActive = false;
    /// Apply on entry instead of caching.
    bool isAutoApply = true;
    /// Anchors of each target that get an effect.
    int spawnCountMax = 3;
    Template<EntityComponent> pfxTemplate;
    /// Played at each application.
    Engine::AudioClip* sfxClip = nullptr;
    Ref<ColliderTriggerProxy> colliderProxy;

    bool isActive = false;
    /// Waiting for an application, in order of entry; an entry is not checked for repeats.
    std::vector<Ref<PFXTargetComponent>> cachedtargets;
};

class PFXApplierComponentGroup final : public ComponentGroup<PFXApplierComponentGroup, PFXApplierComponent> {};

/// Puts particle effects on the targets that meet an active applier, at once or when told.
class PFXApplierSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Setup(PFXApplierComponent& applier);
    static void Activate(PFXApplierComponent& applier);
    static void Deactivate(PFXApplierComponent& applier);
    void ApplyToCachedTargets(PFXApplierComponent& applier);
    void Apply(PFXApplierComponent& applier, PFXTargetComponent& target);
};

}  // namespace Kelvane
