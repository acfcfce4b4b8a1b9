// The rope swing: a whip tip that flies out to a point revolving round the character while something worth hitting
// is near, so that the rope sweeps through it, damaging and grabbing what it touches.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/health/damage_types.h"
#include "game/economy/inventory/resource_items.h"

namespace Engine {
class AudioSource;
class CapsuleCollider;
class TrailRenderer;
class WorldSpriteRenderer;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;
class GrabbableComponent;
class ResObjTag;

/// A point offset from a transform's position along its right, up and forward axes; its scale is not applied.
Vec3 OffsetInFrame(const Transform& frame, const Vec3& offset);

/// The tip model; its trail follows the tip.
class SwingModel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void EnableTrailEmitting();
    void DisableTrailEmitting();
    /// The trail's time in seconds and colours, and its place along the tip's forward axis.
    void SetTrailAppearance(float time, const Gradient& color, float offset);

    Ref<TrailRenderer> trailRenderer;
};

class SwingComponent final : public IComponent {
public:
    enum class SwingState : std::int32_t {
        /// Retracted or retracting.
        None = 0,
        Swinging = 1,
        Releasing = 2,
    };

    static constexpr float SWING_AREA_CIRCLE_ALPHA_BRIGHT = 0.25f;
    static constexpr float SWING_AREA_CIRCLE_ALPHA_DIM = 0.05f;
    /// Listed targets farther than this many swing radii are dropped.
    static constexpr int REMOVE_ENTITY_INSIDE_SWING_AREA_RADIUS_MULTIPLIER = 3;
    /// Rest position of the tip in the character's frame (right, up, forward).
    static constexpr Vec3 SwingModelNoneStateOffset{0, 1, 0};
    /// Added to the scale of the area trigger and of its circle.
    static constexpr Vec3 ExtraSwingAreaScale{0.33f, 0.33f, 0.33f};

    void Describe(Fields& fields) override;
    /// Also destroys the tip and the destination objects of an earlier spawn. A new spawn holds nothing, so the
    /// rope's own hit sound is back and no held object's whoosh is left.
    void ResetRuntimeData();

    /// Where the retracted tip rests: above the character.
    Vec3 NonePosition() const;
    /// How far out the tip is: 0 retracted, 1 fully out.
    float Ratio() const;
    /// The extension curve at a normalised time, kept within 0 to 1.
    float Extension(float normalisedTime) const;

    bool isInitiallyActive = true;
    /// Damage of a bare rope hit.
    int baseAttackPower = 5;
    float swingKnockbackForce = 100;
    /// Resource objects with any of these tags are neither targets nor hit.
    std::vector<ResObjTag*> excludeAttackResObjTags;
    /// The trigger round the character that collects targets.
    Ref<ColliderTriggerProxy> swingAreaCollider;
    /// The ground circle that shows the swing area.
    Ref<WorldSpriteRenderer> swingAreaCircle;
    /// Seconds before a new swing may start after a stop.
    float startSwingingCooldownDuration = 0.5f;
    /// Of the revolution and of the swing area, world units.
    float swingRadius = 3.5f;
    /// What the circle shows while retracted.
    float swingRadiusDisabled = 1;
    /// Extension of the tip over normalised time.
    Curve swingAccelerationCurve;
    /// Seconds to extend fully.
    float swingAccelerationCurveDuration = 0.33f;
    /// Centre of the revolution in the character's frame (right, up, forward).
    Vec3 swingPosOffset{0, 2.5f, 0.5f};
    /// Fraction of a turn over normalised time.
    Curve swingRevolutionCurve;
    /// Seconds per revolution.
    float swingRevolutionCurveDuration = 1;
    Template<EntityComponent> hitVFXTemplate;
    Template<SwingModel> swingModelTemplate;
    /// Seconds of the bare tip's trail.
    float swingModelTrailTime = 0.077f;
    Gradient swingModelTrailColor;
    /// Parent of the rope's capsule, stretched from the character to the tip.
    Ref<Transform> ropeColliderParent;
    Ref<CapsuleCollider> ropeCollider;
    /// Damages and grabs.
    Ref<ColliderTriggerProxy> ropeColliderProxy;
    /// At the character; grabs only.
    Ref<ColliderTriggerProxy> ropeColliderProxyOnCharacter;
    /// The ends that the rope is drawn between.
    Ref<Transform> ropeStart;
    Ref<Transform> ropeEnd;
    /// The hand that `ropeStart` follows; none is the character. Skins rewire it.
    Ref<Transform> ropeStartFollowTarget;
    /// Coiled rope shown at the side while retracted; optional. Skins rewire it.
    Ref<Transform> sideRopeModel;
    /// The whoosh loop, with its own clip.
    Ref<AudioSource> swingingSFXAudioSource;
    /// Nothing reads it.
    AudioClip* swingingSFX = nullptr;
    /// Hit sound of the bare rope.
    AudioClip* hitSFX = nullptr;

    bool isActive = false;
    int currentAttackPower = 0;
    int upgradedAttackPower = 0;
    SwingState currentSwingState = SwingState::None;
    std::vector<Ref<Entity>> entitiesInsideSwingArea;
    /// Seconds.
    float startSwingingCooldown = 0;
    /// Seconds, 0 to `swingAccelerationCurveDuration`.
    float currentSwingAccelerationCurveTime = 0;
    /// Seconds into the present revolution.
    float currentSwingRevolutionCurveTime = 0;
    Ref<SwingModel> currentSwingModel;
    /// The tip: the model and a held object hang under it.
    Ref<Transform> swingModelParent;
    /// Centre of the revolution.
    Ref<Transform> swingDestinationParent;
    /// The revolving point.
    Ref<Transform> swingDestination;
    std::vector<HVAttack> currentHVAttacks;
    /// Lent by a held object.
    AudioClip* extraSwingingSFX = nullptr;
    AudioClip* currentHitSFX = nullptr;

    Callbacks<> OnSwingingStarted;
    /// The extension ratio, 0 retracted to 1 fully out.
    Callbacks<float> OnUpdated;
    Callbacks<> OnSwingingStopped;
    Callbacks<EntityComponent&> OnRopeTriggerEntered;
    /// Whether a timed release motion takes over the release; none is no.
    Query<bool> HasReleasingMotion;
    /// Frame time, then what to run at the release moment and at the end of the motion.
    Callbacks<float, const Action&, const Action&> OnSwingStateReleasingMotion;
    Callbacks<> OnReleased;
    /// Where a hit effect was spawned.
    Callbacks<Vec3> OnSpawnedHitVFX;
};

class SwingComponentGroup final : public ComponentGroup<SwingComponentGroup, SwingComponent> {};

/// Starts a swing while the finger is down and a target is near, moves the tip, the rope, its collider and the area
/// circle every frame, damages what the rope touches and offers it to the grab.
class SwingSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void ActivateSwing(SwingComponent& component);
    void DeactivateSwing(SwingComponent& component);
    void StartSwinging(SwingComponent& component);
    void StopSwinging(SwingComponent& component);
    void ModifySwingRuntimeByGrabbable(SwingComponent& component, GrabbableComponent& grabbable);
    void ResetSwingRuntime(SwingComponent& component);
    void SetUpgradedAttackPower(SwingComponent& component, int value);

    void Setup(SwingComponent& component);
    void SetupSwingModel(SwingComponent& component);
    void SetupSwingDestination(SwingComponent& component);
    void SetupRopeTriggers(SwingComponent& component);
    void SetupSwingArea(SwingComponent& component);
    void LinkGrab(SwingComponent& component);
    void LinkThrow(SwingComponent& component);
    void LinkAnimation(SwingComponent& component);

    void SwingArea_OnEnter(SwingComponent& component, Collider& other);
    void SwingArea_OnExit(SwingComponent& component, Collider& other);
    bool ValidateEntityForSwingArea(SwingComponent& component, Entity& target) const;
    int GetValidEntitiesInsideSwingAreaCount(SwingComponent& component) const;
    void Rope_OnEnter(SwingComponent& component, Collider& other);
    void RopeOnCharacter_OnEnter(SwingComponent& component, Collider& other);
    void DamageByRope(SwingComponent& component, HealthComponent& health, Collider& other);
    void SpawnHitVFX(SwingComponent& component, const Vec3& point);

    void Update(SwingComponent& component, float deltaTime);
    void MoveSwingDestination(SwingComponent& component, float deltaTime);
    void PlaySwingingSFX(SwingComponent& component);
    void MoveSwingModelByState(SwingComponent& component, float deltaTime);
    void Release(SwingComponent& component);
    void MoveSwingModelAndRope(SwingComponent& component, float ratio);
    void ScaleAndRotateRope(SwingComponent& component);
    void ScaleSideRopeModel(SwingComponent& component, float ratio);
    void ModifySwingAreaCircle(SwingComponent& component, float ratio);
    void SetRopeTriggersOn(SwingComponent& component, bool on);
};

}  // namespace Kelvane
