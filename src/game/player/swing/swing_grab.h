// The grab: the swinging rope takes a throwable onto its tip, wears it on every body it touches, and lets it go
// when the swing is released.
#pragma once

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class SwingGrabComponent final : public IComponent {
public:
    /// Impulse of the plain throw.
    static constexpr float DEFAULT_THROW_POWER = 20;
    /// Seconds without a grab after every reset of the grab.
    static constexpr float GRAB_COOLDOWN_DURATION = 0.33f;
    /// Seconds to draw a held object onto the tip.
    static constexpr float GRABBED_TO_SWING_MODEL_LERP_DURATION = 0.5f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    int CurrentGrabWeight() const { return baseGrabWeight + upgradedGrabWeight; }

    bool isInitiallyActive = true;
    /// The heaviest object that can be grabbed before upgrades.
    int baseGrabWeight = 1;
    /// Seconds of immunity given to a released object's health.
    float extraImmunityTimeAfterRelease = 0.1f;
    AudioClip* grabSFX = nullptr;
    /// Taken from the pool.
    Template<EntityComponent> ropeCoilTemplate;
    /// The height of the plain throw's aim.
    Ref<Transform> releaseTargetPosY;

    bool isActive = false;
    int upgradedGrabWeight = 0;
    /// Seconds before the next grab is allowed.
    float grabCooldown = 0;
    /// Seconds since the grab, at most the lerp duration.
    float grabbedToSwingModelLerpTime = 0;
    Ref<GrabbableComponent> currentGrabbedComponent;
    /// The coil round the held object.
    Ref<SwingObjectCoilComponent> currentRopeCoil;
    /// The swing's tip.
    Query<Transform*> GetSwingModelParent;
    /// Whether the timed throw takes over from the plain one; none is no.
    Query<bool> CanCustomThrow;
    Callbacks<GrabbableComponent&> OnCustomThrow;
    Callbacks<> OnGrabbed;
    Callbacks<> OnResetted;
};

class SwingGrabComponentGroup final : public ComponentGroup<SwingGrabComponentGroup, SwingGrabComponent> {};

/// Decides what the rope takes and lets go, holds the taken object on the tip, hands wear over to it from every body
/// with health that it touches, and throws it plainly when no timed throw takes over.
class SwingGrabSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Lowers the cooldown down to 0; the frame tick does the same itself.
    static void Cooldown(SwingGrabComponent& component, float deltaTime);

private:
    void Setup(SwingGrabComponent& component);
    void LinkSwing(SwingGrabComponent& component);
    void LinkThrow(SwingGrabComponent& component);
    void SetUpgradedGrabWeigth(SwingGrabComponent& component, int value);

    void TryGrab(SwingGrabComponent& component, EntityComponent& other);
    void IncreaseGrabbedComponentApplyDamageCount(SwingGrabComponent& component);
    bool CanGrab(const SwingGrabComponent& component, const GrabbableComponent& g) const;
    void Grab(SwingGrabComponent& component, GrabbableComponent& g);
    void SpawnRopeCoil(SwingGrabComponent& component, GrabbableComponent& g);
    void CountInEarlierDamage(GrabbableComponent& g, HealthComponent& health);
    void Hold(SwingGrabComponent& component, float deltaTime);

    void TryRelease(SwingGrabComponent& component);
    void ReleaseGrabbedObject(SwingGrabComponent& component);
    void ResetGrab(SwingGrabComponent& component);
    Vec3 CalculateThrowDirection(SwingGrabComponent& component) const;
};

/// How much of an object's wear earlier damage did: the uses that its missing health stands for, counted in floats
/// so that a maximum health smaller than the use count divides nothing by zero.
int WearFromEarlierDamage(int maxApplyDamageCount, int currentHealth, int maxHealth);

}  // namespace Kelvane
