// Throwables: loose objects that the rope can grab and throw. Each wears out over a number of uses, with smaller
// scales and worn meshes on the way, hurts what it hits for a short time after a throw, and breaks at the end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/health/damage_types.h"
#include "game/economy/inventory/resource_items.h"

namespace Engine {
class Animator;
class AudioClip;
class Collider;
class Mesh;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;

class GrabbableComponent final : public IComponent {
public:
    /// A mesh worn from a remaining-use ratio down.
    struct AlternativeMesh {
        void Describe(Fields& fields);

        /// Remaining-use ratio, 0 to 1.
        float applyDamageCountBelow = 0;
        Mesh* mesh = nullptr;
    };

    /// A scale worn from a remaining-use ratio down.
    struct AlternateScale {
        void Describe(Fields& fields);

        float applyDamageCountBelow = 1;
        /// Of the scale the object had at its first spawn.
        float scaleMultiplier = 1;
    };

    /// A renderer whose mesh wears and whose material is tinted at a throw. Thresholds are listed from high to low.
    struct MeshProperties {
        void Describe(Fields& fields);

        Ref<MeshRenderer> renderer;
        std::vector<AlternativeMesh> healths;
        /// The material colour before any tint, read at the first spawn.
        Color intitialColor = WHITE;
        /// What holds the mesh that is swapped: the renderer itself, which draws its own mesh.
        Ref<MeshRenderer> filter;
        /// The mesh before any wear, read at the first spawn, so that a reused object comes back whole.
        Mesh* initialMesh = nullptr;

        /// Reads the colour of the property and the unworn mesh.
        void Initialize(const std::string& colorPropertyName);
        MeshRenderer* Renderer() const { return renderer; }
        MeshRenderer* Filter() const { return filter; }
        const std::vector<AlternativeMesh>& Healths() const { return healths; }
        Color IntitialColor() const { return intitialColor; }
    };

    /// Seconds after a spawn or a grab during which it cannot be grabbed.
    static constexpr float IMMUNITY_COOLDOWN_DURATION = 0.55f;
    /// Speed above which a thrown object hits.
    static constexpr float MIN_VELOCITY_TO_ATTACK = 5;
    /// Seconds before a released enemy may move again.
    static constexpr float ALLOW_TO_MOVE_DELAY = 0.75f;
    /// Seconds of the attack window after a throw.
    static constexpr float DURATION_TO_ATTACK = 3;
    /// Seconds over which the attack tint fades.
    static constexpr float DURATION_TO_ATTACK_HALF = 1.5f;
    /// Window time that each hit uses up.
    static constexpr float ATTACK_TIME_INCREMENTER_WHEN_HIT = 1.5f;
    /// The animator bool that is true while held.
    static int Parameter_Swung();

    void Describe(Fields& fields) override;
    /// The run-time state that every spawn starts from; a fresh object is immune to grabs for a while.
    void ResetRuntimeData();

    /// Scaled game time is before the end of the immunity after the last spawn or grab.
    bool IsImmune() const;
    /// 1 unworn, 0 fully worn.
    float RemainingUseRatio() const {
        return maxApplyDamageCount > 0 ? 1 - static_cast<float>(currentApplyDamageCount) / maxApplyDamageCount : 0;
    }

    Ref<Rigidbody> rigidbody;
    /// Optional.
    Ref<Animator> animator;
    /// Hits bodies after a throw.
    Ref<ColliderTriggerProxy> attackCollider;
    /// Its children are the points that a rope coil is laid through.
    Ref<Transform> ropePosParent;
    /// Switched off while held.
    std::vector<Ref<Collider>> colliders;
    std::vector<AlternateScale> scales;
    std::vector<MeshProperties> meshes;
    /// The grab weight needed.
    int weight = 1;
    /// Uses before it breaks.
    int maxApplyDamageCount = 8;
    /// Damage of a thrown hit, also lent to the swing while held.
    int attackPower = 10;
    std::vector<HVAttack> hvAttacks;
    /// The visual child whose pose can be overridden while held.
    Ref<Transform> model;
    bool overridePosWhenGrabbed = false;
    /// Local positions of the model while held and after release.
    Vec3 posWhenGrabbed{0};
    Vec3 posWhenReleased{0};
    bool overrideRotWhenGrabbed = false;
    /// Local rotations of the model, Euler degrees, while held and after release.
    Vec3 rotWhenGrabbed{0};
    Vec3 rotWhenReleased{0};
    /// Seconds of the tip's trail while held, and of the throw's trail.
    float swingModelTrailTime = 0.23f;
    /// The tip trail's forward offset while held.
    float swingModelTrailOffset = 0;
    /// Centre of the rope's capsule while held.
    float swingRopeColCenterOffset = 0.5f;
    Gradient swingModelTrailColor;
    /// Optional: spawned at the break.
    Template<EntityComponent> brokenVFXTemplate;
    /// Optional: spawned at the break.
    Template<EntityComponent> selfExploderTemplate;
    /// Optional: lent to the swing; the hit sound also plays at the throw.
    AudioClip* swingingSFX = nullptr;
    AudioClip* hitSFX = nullptr;
    /// Wear per thrown hit.
    int thrownSelfDamage = 1;
    Template<EntityComponent> trailTemplate;
    Template<EntityComponent> hitVFXTemplate;
    /// Material tint at the throw.
    Color attackColor{1, 0, 0, 1};
    std::string meshColorPropertyName = "_Color";

    bool isInitialized = false;
    bool isBroken = false;
    bool isAppearanceResetted = false;
    /// Scaled game time.
    double lastGrabbedTime = 0;
    /// Remembered at the first spawn.
    Vec3 initialScale{1};
    Vec3 initialModelPos{0};
    Quat initialModelRot = NO_ROTATION;
    /// The children of `ropePosParent`, in order.
    std::vector<Ref<Transform>> ropePos;
    /// Uses so far.
    int currentApplyDamageCount = 0;
    /// Recorded at each throw; nothing reads it.
    Vec3 throwerPos{0};
    /// Seconds since the throw, plus the penalties of its hits.
    float canAttackTimeAfterThrown = 0;
    Ref<Entity> currentTrail;
    Callbacks<> OnAppearanceResetted;
    /// Set for objects with health, which then break through their health.
    Callbacks<> OnApplyDamagedToHealthByCountIncreased;
    Callbacks<> OnBroken;
    Callbacks<> OnBrokenHealth;
    Callbacks<> OnGrabbed;

private:
    void RememberInitialLook();
    void RestoreInitialLook();
};

class GrabbableComponentGroup final : public ComponentGroup<GrabbableComponentGroup, GrabbableComponent> {};

/// Switches a throwable's physics between held and free, throws it, lets it hurt what it hits for a short window
/// after the throw, wears it down and breaks it.
class GrabbableSystem final : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void Reset(GrabbableComponent& g);
    void Setup(GrabbableComponent& g);
    void LinkEnemy(GrabbableComponent& g);
    void LinkHealth(GrabbableComponent& g);
    void LinkExplosion(GrabbableComponent& g);

    void SetAsGrabbed(GrabbableComponent& g);
    void SetAsReleased(GrabbableComponent& g);
    void StartBeingThrown(GrabbableComponent& g, Vec3 direction, float power, Vec3 throwerPos);
    void SpawnTrail(GrabbableComponent& g);
    void RemoveTrail(GrabbableComponent& g);
    void SpawnHitVFX(GrabbableComponent& g, Vec3 point);

    void IncreaseCanAttackTime(GrabbableComponent& g, float deltaTime);
    void ResetAppearance(GrabbableComponent& g);
    void ThrownHit(GrabbableComponent& g, Collider& other);
    bool IsFlyingFastEnough(const GrabbableComponent& g) const;

    void IncreaseCurrentApplyDamageCount(GrabbableComponent& g, int count);
    void IncreaseCurrentApplyDamageCountByOne(GrabbableComponent& g);
    void SetApplyDamageCount(GrabbableComponent& g, int count);
    void ApplyWearLook(GrabbableComponent& g, float remainingRatio);
    void ModifyScale(GrabbableComponent& g, float remainingRatio);
    void ModifyMeshFilter(GrabbableComponent& g, float remainingRatio);
    void ModifyMeshColor(GrabbableComponent& g, float towardInitial);
    void Break(GrabbableComponent& g);
};

}  // namespace Kelvane
