// The rope swing: a whip tip that flies out to a point revolving round the character while something worth hitting
// is near, so that the rope sweeps through it, damaging and grabbing what it touches.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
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
class ResObjTag;

/// The tip model; its trail follows the tip.
class SwingModel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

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
    /// Also destroys the tip and the destination objects of an earlier spawn. The sounds lent by a held object stay.
    void ResetRuntimeData();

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

}  // namespace Kelvane
