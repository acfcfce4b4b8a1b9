#include "game/combat/enemies/enemy_move.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"

namespace Kelvane {

void EnemyMoveComponent::Describe(Fields& fields) {
    fields("agent", agent);
    fields("updatePathInterval", updatePathInterval);
    fields("walkVFX_R", walkVFX_R);
    fields("walkVFX_L", walkVFX_L);
}

// An enemy that died in mid-attack comes back from the pool with the agent that the attack stopped: it walks and
// turns again as an attack's end would let it.
void EnemyMoveComponent::ResetRuntimeData() {
    if (agent) {
        agent->SetEnabled(false);
        agent->isStopped = false;
        agent->updateRotation = true;
        agent->updateUpAxis = true;
    }
    if (owner) {
        if (auto* body = owner->sceneObject->GetBehaviour<Engine::Rigidbody>()) body->SetVelocity(Vec3(0));
    }
    target = nullptr;
    startMovingDelayTime = 0;
    pathUpdateCooldown = 0;
    lastTargetPos = Vec3(std::numeric_limits<float>::max());
    OnMovingToTarget.Clear();
    OnHeadTargetConstraintSet.Clear();
    OnHeadTargetConstraintReset.Clear();
}

}  // namespace Kelvane
