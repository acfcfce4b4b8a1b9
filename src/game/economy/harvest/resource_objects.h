// Harvestable things in the world, such as trees, rocks and crates: what kind each is, the pickups it drops as it
// loses health and when it dies, and how it comes back after dying.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class ColliderTriggerProxy;

/// Tags are compared by `tagID`, never by identity.
class ResObjTag final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string tagID;  ///< Locked in the data editor.
};

/// The kind of a resource object; quests, enemies and the nearest-object query select objects by it.
class ResObjID final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string id;  ///< Locked in the data editor.
    /// Attacks and healing areas skip the kinds that carry one of their excluded tags.
    std::vector<ResObjTag*> tags;
};

/// Tag comparisons by `tagID`: an empty list, or a missing kind, overlaps nothing.
namespace ResObjTagUtility {
bool Overlaps(const std::vector<ResObjTag*>& tags, const ResObjID* kind);
bool Overlaps(const std::vector<ResObjTag*>& tags, const std::vector<ResObjTag*>& others);
}  // namespace ResObjTagUtility

class ResObjComponent final : public IComponent {
public:
    /// How a table of drops is used.
    enum class DropMode : std::int32_t {
        One = 0,  ///< The first entry in shuffled order that passes its roll drops, and no other.
        All = 1,  ///< Every entry that passes its roll drops.
    };

    struct ResDropProperties {
        void Describe(Fields& fields);

        /// A pickup.
        Template<EntityComponent> dropTemplate;
        /// Against a draw in [0, 1.01]: only a chance above 1.01 always drops.
        float chance = 1;
    };

    /// Seconds between the regeneration attempts of an object that may not come back yet.
    static constexpr float TRY_REGENERATE_AGAIN_COOLDOWN = 1.0f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    ResObjID* id = nullptr;
    /// Drops a share of the health lost; shuffled in place at each drop.
    std::vector<ResDropProperties> resDropTemplates;
    DropMode dropMode = DropMode::One;
    /// Drops when the object dies.
    std::vector<ResDropProperties> finalResDropTemplates;
    DropMode finalDropMode = DropMode::One;
    /// Per-hit drops over the whole health; above the maximum health there are none.
    int maxDropCount = 5;
    float dropRadiusMax = 3.5f;   ///< World units.
    float dropRadiusMin = 1.75f;  ///< World units.
    /// From the object's position to where a pickup starts its flight.
    Vec3 dropStartPosOffset{0, 2, 0};
    float dropAngleMin = 225;  ///< Degrees.
    float dropAngleMax = 405;  ///< Degrees; may pass a full turn.
    bool canRegenerate = true;
    /// The player must have left it before the object comes back.
    Ref<ColliderTriggerProxy> regenerateCollider;
    float regenerateCooldownDuration = 3;  ///< Seconds from death to the first attempt.
    /// Where the object stands when it is spawned dead and when it comes back; none leaves it where it is.
    Ref<Transform> regeneratePos;
    SceneEvent sceneEvent_onRegenerated;

    /// False while dead, or while switched off.
    bool canDrop = true;
    /// Seconds to the next attempt; below 0 the countdown rests. Stale while the system keeps it shared.
    float regenerateCooldown = regenerateCooldownDuration;
    /// While the countdown can bring nothing back, it is kept with those of the objects that stand at the same
    /// value: the index of that shared countdown in the system, or -1.
    int sharedCountdown = -1;
    /// The countdown is in `regenerateCooldown`, and runs.
    bool isCountingAlone = false;
    bool isPlayerInRegenerateCollider = false;
    Callbacks<> OnRegenerated;
};

class ResObjComponentGroup final : public ComponentGroup<ResObjComponentGroup, ResObjComponent> {};

/// The question for the nearest resource object of some kinds.
struct GetResObjParameters {
    enum class HealthComponentState : std::int32_t {
        Ignore = 0,  ///< Also objects without a health.
        Alive = 1,
        Dead = 2,
    };

    GetResObjParameters(Vec3 targetPos, std::vector<ResObjID*> targetIDs, HealthComponentState healthState)
        : TargetPos(targetPos), TargetIDs(std::move(targetIDs)), HealthState(healthState) {}

    Vec3 TargetPos{0};
    std::vector<ResObjID*> TargetIDs;
    HealthComponentState HealthState = HealthComponentState::Ignore;
};

/// Drops pickups on a ring around a resource object as it loses health and when it dies, brings a dead object back
/// after its cooldown once the player has left its area, and finds the nearest object of some kinds.
class ResObjSystem final : public AGameSystem, public IUpdateSystem {
public:
    using GetResObjParameters = Kelvane::GetResObjParameters;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Of the `maxDropCount` per-hit drops, those still to come at health `health` of `maxHealth`.
    static int GetRemainingDropCount(const ResObjComponent& resObj, int health, int maxHealth);

private:
    void Setup(ResObjComponent& resObj);
    void SubscribeRegenerateColliderEvents(ResObjComponent& resObj);
    void DropResByHealth(ResObjComponent& resObj, HealthComponent& health, int damage);
    void Drop(ResObjComponent& resObj, std::vector<ResObjComponent::ResDropProperties>& table,
              ResObjComponent::DropMode mode);
    void DropOne(ResObjComponent& resObj, const ResObjComponent::ResDropProperties& entry);
    static Vec3 GetDropStartPos(const ResObjComponent& resObj);
    static Vec3 GetDropEndPos(const Vec3& centre, float radius, float angleMin, float angleMax);
    void CooldownCanDrop(ResObjComponent& resObj);
    void SetTrueCanDrop(ResObjComponent& resObj);
    void SetFalseCanDrop(ResObjComponent& resObj);
    void ReduceCooldownRegenerate(float deltaTime, ResObjComponent& resObj);
    /// Puts the countdown back into `regenerateCooldown`, ahead of a change to the object.
    void Unshare(ResObjComponent& resObj);
    /// After the change: an object that its countdown can bring back counts alone, one that it cannot shares it, and
    /// one below 0 rests.
    void Share(ResObjComponent& resObj);
    void RegenerateResObj(ResObjComponent& resObj);
    void RegenerateModule(ResObjComponent& resObj);
    ResObjComponent* GetNearestResObj(const GetResObjParameters& parameters);

    /// The countdown of every object that stands at its value and that it can bring nothing back for, alive or never
    /// coming back: each only tries again a second later. A field of trees costs a frame a few of these.
    struct SharedCountdown {
        float seconds = 0;
        int members = 0;
    };
    std::vector<SharedCountdown> sharedCountdowns;
    /// Objects whose countdowns run alone; without any, the group is not walked.
    int countingAlone = 0;
    int aloneSinceWalk = 0;
};

}  // namespace Kelvane
