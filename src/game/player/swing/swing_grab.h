// The grab: the swinging rope takes a throwable onto its tip, wears it on every body it touches, and lets it go
// when the swing is released.
#pragma once

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"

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

}  // namespace Kelvane
