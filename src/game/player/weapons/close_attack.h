// The melee: with a close-combat weapon the character strikes what stands in its melee trigger, one hit on each
// "attack" event of its clips, for as long as a valid target is listed.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/flow/scene_bridges/animation_events.h"

namespace Engine {
class AudioSource;
}

namespace Kelvane {

class ColliderTriggerProxy;
class ResObjTag;

class CloseAttackComponent final : public IComponent {
public:
    /// Listed targets farther than this are dropped, world units.
    static constexpr float MAX_ATTACK_RADIUS = 3.0f;
    // Clip events.
    static constexpr const char* ANIMATION_EVENT_ATTACK = "attack";
    static constexpr const char* ANIMATION_EVENT_START_ATTACK = "startAttack";

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        isAttacking = false;
        upgradedAttackPower = 0;
        entitiesInCollider.clear();
        entitiesToRemoveFromList.clear();
        OnEntitiesInColliderAboveZero.Clear();
        OnEntitiesInColliderIsZero.Clear();
    }

    int CurrentAttackPower() const { return baseAttackPower + upgradedAttackPower; }

    /// Damage per hit before upgrades.
    int baseAttackPower = 10;
    float swingKnockbackForce = 100;
    /// Resource objects whose kind carries one of these tags are not attacked.
    std::vector<ResObjTag*> excludeAttackResObjTags;
    /// The melee trigger.
    Ref<ColliderTriggerProxy> colliderProxy;
    /// The worn skin's clip events; replaced on a skin change.
    Ref<AnimationEventBroadcaster> animationEvent;
    Template<EntityComponent> hitVFXTemplate;
    /// Where hit effects appear; replaced on a weapon change.
    Ref<Transform> hitVFXPos;
    /// The whoosh, with its clip.
    Ref<AudioSource> whooshSFX;

    /// At least one target is listed.
    bool isAttacking = false;
    int upgradedAttackPower = 0;
    /// In order of entry, without duplicates.
    std::vector<Ref<HealthComponent>> entitiesInCollider;
    /// Dropped at the next pruning, which empties it.
    std::vector<Ref<HealthComponent>> entitiesToRemoveFromList;
    /// Whenever a target is added.
    Callbacks<> OnEntitiesInColliderAboveZero;
    /// When the list becomes empty.
    Callbacks<> OnEntitiesInColliderIsZero;
    /// Hears the clip events of the current animator, one handler whatever the number of set-ups.
    AnimationEventListener clipEvents;
};

/// On a close-combat weapon model: where its hit effects appear.
class CloseWeaponComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Transform> hitVFXPos;
};

class CloseAttackComponentGroup final : public ComponentGroup<CloseAttackComponentGroup, CloseAttackComponent> {};

/// Strikes every valid target in the melee trigger on each "attack" event of the worn skin's clips, and keeps the
/// melee animation on while a target is listed.
class CloseAttackSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Setup(CloseAttackComponent& component);

    bool IsValidTarget(const CloseAttackComponent& component, const Entity& target) const;
    void OnTriggerEnter(CloseAttackComponent& component, Collider& other);
    void OnTriggerExit(CloseAttackComponent& component, Collider& other);
    void PruneEntities(CloseAttackComponent& component);
    void StopIfEmpty(CloseAttackComponent& component);
    void OnClipEvent(CloseAttackComponent& component, const std::string& name);
    void PlayWhoosh(CloseAttackComponent& component);
    void Attack(CloseAttackComponent& component);
    void SpawnHitVFX(CloseAttackComponent& component, HealthComponent& health);
};

}  // namespace Kelvane
