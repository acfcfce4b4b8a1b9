// The melee: with a close-combat weapon the character strikes what stands in its melee trigger, one hit on each
// "attack" event of its clips, for as long as a valid target is listed.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"

namespace Engine {
class AudioSource;
}

namespace Kelvane {

class AnimationEventBroadcaster;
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
};

/// On a close-combat weapon model: where its hit effects appear.
class CloseWeaponComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Transform> hitVFXPos;
};

class CloseAttackComponentGroup final : public ComponentGroup<CloseAttackComponentGroup, CloseAttackComponent> {};

}  // namespace Kelvane
