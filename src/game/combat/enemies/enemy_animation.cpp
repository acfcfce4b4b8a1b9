/*
 * Loads the references an enemy's animation needs and empties its callback lists at each spawn.
 */
#include "game/combat/enemies/enemy_animation.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "game/flow/scene_bridges/animation_events.h"

namespace Kelvane {

void EnemyAnimationComponent::Describe(Fields& fields) {
    fields("animator", animator);
    fields("animationEvent", animationEvent);
    fields("rigBuilder", rigBuilder);
    fields("headAim", headAim);
}

void EnemyAnimationComponent::ResetRuntimeData() {
    // EnemyAnimationSystem::Setup adds handlers at every spawn, so without this a reused enemy
    // would answer each clip event several times.
    onTryAttack.Clear();
    onTryWalkVFX_R.Clear();
    onTryWalkVFX_L.Clear();
}

}  // namespace Kelvane
