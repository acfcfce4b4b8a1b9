/*
 * Drives a rolling hazard from the physics step: each step either pushes the body down or steers
 * it toward the end point, and a collision passes damage to the scene's event bus. Awake has to
 * fetch the rigid body first, as the movement does nothing without it.
 */
#include "game/combat/hazards/boulder.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/combat/health/health.h"
#include "game/combat/scene_bus.h"
#include "game/flow/game_manager.h"

namespace Kelvane {

void DuObj_Boulder::Describe(Fields& fields) {
    fields("endPos", endPos);
    fields("rollSpeed", rollSpeed);
    fields("maxSpeed", maxSpeed);
    fields("applyExtraGravityYThreshold", applyExtraGravityYThreshold);
    fields("extraGravity", extraGravity);
    fields("damage", damage);
}

void DuObj_Boulder::Awake() {
    rb = Object().GetBehaviour<Engine::Rigidbody>();
}

// High up it drops hard; near the ground it rolls toward its end, never faster than its cap.
void DuObj_Boulder::FixedUpdate() {
    if (!rb) return;
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    // Position is the centre, so half the height gives the bottom. With a scale of 4 and a
    // threshold of 0.5, a centre at 3 has its bottom at 1 and falls; at 2.4 the bottom is at 0.4
    // and it rolls.
    if (position.y - transform.LocalScale().y / 2 > applyExtraGravityYThreshold) {
        rb->AddForce(Vec3(0, -extraGravity, 0), ForceMode::Force);
        return;
    }
    if (!endPos) return;
    const Vec3 toEnd = endPos->Position() - position;
    const float distance = glm::length(toEnd);
    // At the end point itself the length is near zero, and dividing by it would put invalid
    // numbers into the velocity.
    const Vec3 direction = distance > 0.00001f ? toEnd / distance : Vec3(0);
    rb->AddForce(rollSpeed * direction, ForceMode::VelocityChange);
    const Vec3 velocity = rb->Velocity();
    // Scaling keeps the direction: with a cap of 10, (12, 0, 16) has speed 20 and becomes (6, 0,
    // 8). Vertical speed counts too.
    if (const float speed = glm::length(velocity); speed > maxSpeed) rb->SetVelocity(velocity / speed * maxSpeed);
}

void DuObj_Boulder::OnCollisionEnter(const Collision& collision) {
    // Things without health, such as plain ground, end here without a bus lookup.
    HealthComponent* health = collision.collider ? ResolveComponent<HealthComponent>(*collision.collider) : nullptr;
    Zentho::GameEvent* bus = health ? SceneBus(gameManager) : nullptr;
    if (bus) bus->OnCheckImmunityThenApplyDamage(*health, damage);
}

bool DuObj_Boulder::TryGetGameManager() {
    return Kelvane::TryGetGameManager(gameManager);
}

}  // namespace Kelvane
