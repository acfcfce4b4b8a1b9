/*
 * Links an enemy's animator with its attack and movement in both directions. Bus events set the
 * animator's parameters and the head's aim target, while named clip events come back through the
 * broadcaster and go out as hits, camera shakes or footstep effects. Setup makes these links anew
 * at each spawn, after the component's old handlers are cleared.
 */
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "framework/ecs/entity.h"
#include "game/combat/enemies/enemy_animation.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/flow/scene_bridges/animation_events.h"

namespace Kelvane {

void EnemyAnimationSystem::SetupEvents() {
    OnSpawned<EnemyAnimationComponent>([this](auto& component) {
        // The order matters: a reset after Setup would wipe the handlers just added.
        component.ResetRuntimeData();
        Setup(component);
    });
    GameEvent& bus = *gameEvent;
    bus.OnPlayEnemyAnimationWalk.Add(&EnemyAnimationSystem::PlayAnimationWalk);
    bus.OnPlayEnemyAnimationAttack.Add(&EnemyAnimationSystem::PlayAnimationAttack);
    bus.OnSetEnemyHeadTargetConstraint.Add(&EnemyAnimationSystem::SetHeadTargetConstraint);
    bus.OnResetEnemyHeadTargetConstraint.Add(&EnemyAnimationSystem::ResetHeadTargetConstraint);
}

// The broadcaster drops its subscribers when its object is disabled, so a pooled enemy subscribes once a life.
void EnemyAnimationSystem::Setup(EnemyAnimationComponent& component) {
    if (component.animationEvent) {
        component.animationEvent->OnEvent.Add(
            [this, &component](const std::string& name) { OnAnimationEvent(component, name); });
    }
    // An enemy without an attack component gets no handler, and its attack event then does
    // nothing. The lambda keeps a plain pointer to the sibling component, looked up again at each
    // spawn.
    if (auto* attack = component.owner->GetComponent<EnemyAttackComponent>())
        component.onTryAttack.Add([this, attack] { gameEvent->OnEnemyAttackApplyDamage(*attack); });
    if (auto* move = component.owner->GetComponent<EnemyMoveComponent>()) {
        component.onTryWalkVFX_R.Add([this, move] { gameEvent->OnEnemyMovePlayWalkVFX_R(*move); });
        component.onTryWalkVFX_L.Add([this, move] { gameEvent->OnEnemyMovePlayWalkVFX_L(*move); });
    }
}

void EnemyAnimationSystem::OnAnimationEvent(EnemyAnimationComponent& component, const std::string& eventName) {
    // The hit is timed here and not at the start of the attack: this callback raises
    // OnEnemyAttackApplyDamage, which EnemyAttackSystem answers by damaging its listed targets.
    if (eventName == EnemyAnimationComponent::EVENT_ATTACK) return component.onTryAttack();
    if (eventName == EnemyAnimationComponent::EVENT_CAMERA_SHAKE_SMALL) return gameEvent->OnPlayCameraVFXShakeSmall();
    if (eventName == EnemyAnimationComponent::EVENT_CAMERA_SHAKE_GIANT_STEP)
        return gameEvent->OnPlayCameraVFXShakeGiantStep();
    if (eventName == EnemyAnimationComponent::EVENT_WALK_VFX_R) return component.onTryWalkVFX_R();
    // Names must match exactly, and an event with some other name is ignored.
    if (eventName == EnemyAnimationComponent::EVENT_WALK_VFX_L) return component.onTryWalkVFX_L();
}

void EnemyAnimationSystem::PlayAnimationWalk(EnemyAnimationComponent& component, float walkSpeed) {
    if (component.animator) component.animator->SetFloat(EnemyAnimationComponent::Parameter_WalkSpeed, walkSpeed);
}

void EnemyAnimationSystem::PlayAnimationAttack(EnemyAnimationComponent& component) {
    // Raised through OnAttackStarted, so once for each attack that really starts. Without an
    // animator the attack still runs its cooldown, but this call plays nothing.
    if (component.animator) component.animator->SetTrigger(EnemyAnimationComponent::Parameter_Attack);
}

// The constraint reads its sources every frame, so nothing needs rebuilding after the change.
void EnemyAnimationSystem::SetHeadTargetConstraint(EnemyAnimationComponent& component, Transform* target) {
    if (!component.headAim) return;
    // Leaves the new target as the only source, at full weight. An old one kept beside it would
    // share the aim.
    component.headAim->sources.clear();
    component.headAim->sources.push_back({target, 1.0f});
}

void EnemyAnimationSystem::ResetHeadTargetConstraint(EnemyAnimationComponent& component) {
    if (component.headAim) component.headAim->sources.clear();
}

}  // namespace Kelvane
