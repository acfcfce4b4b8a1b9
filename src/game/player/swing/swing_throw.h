// The timed throw: when the swing stops, the tip is flung forward and, at the release moment, the held object is
// thrown ahead of the character.
#pragma once

#include <vector>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class AudioSource;
class WorldSpriteRenderer;
}  // namespace Engine

namespace Kelvane {

class SwingThrowComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        GetSwingModelParent.Clear();
        hasReleasedGrabbedObject = false;
        releaseTime = 0;
        isActive = isInitiallyActive;
    }

    bool isInitiallyActive = true;
    /// Where the tip is flung, in the character's frame, before the swing radius is added forward.
    Vec3 releasePosOffset{0, 1.5f, 0};
    /// Impulse of the forward throw.
    float releasePower = 444;
    /// How far ahead the throw aims, world units.
    float releaseDistance = 10;
    /// Seconds from the stop to the release moment.
    float releaseTimingDuration = 0.0833f;
    /// Seconds from the stop to the end of the motion.
    float releaseHoldDuration = 0.35f;
    /// The height that the forward throw aims at.
    Ref<Transform> releaseTargetPosY;
    /// Shown while something is held.
    std::vector<Ref<WorldSpriteRenderer>> swingAreaArrows;
    /// Played at every stop.
    Ref<AudioSource> whackSFX;

    bool isActive = false;
    /// The release moment of the present motion has passed.
    bool hasReleasedGrabbedObject = false;
    /// Seconds since the stop.
    float releaseTime = 0;
    /// The swing's tip.
    Query<Transform*> GetSwingModelParent;
};

class SwingThrowComponentGroup final : public ComponentGroup<SwingThrowComponentGroup, SwingThrowComponent> {};

/// The release motion that flings the tip forward when a swing stops, the forward throw at its release moment, the
/// whack of every stop and the arrows shown while something is held.
class SwingThrowSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Throw(SwingThrowComponent& component, GrabbableComponent& g);
    void OnStoppedSwinging(SwingThrowComponent& component);
    void PlayReleasingMotion(SwingThrowComponent& component, SwingComponent& swing, float deltaTime,
                             const Action& onReleaseGrabbedObject, const Action& onFinishedHolding);
    void ShowSwingAreaArrows(SwingThrowComponent& component);
    void HideSwingAreaArrows(SwingThrowComponent& component);
    /// Only while the throw is in use.
    void SetSwingAreaArrowsActive(SwingThrowComponent& component, bool active);
    Vec3 CalculateReleaseDirection(SwingThrowComponent& component) const;
};

}  // namespace Kelvane
