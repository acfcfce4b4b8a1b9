/*
 * Runs two independent clocks for each ragdoll, both set to zero at its spawn. Push gives the
 * target body impulses while its clock is below forceDuration. Fade waits for the delay, turns the
 * colliders into triggers, and after fadeDuration switches the object off and reports the entity
 * as removed.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/ragdoll_fader.h"

namespace Kelvane {

void RagdollFaderSystem::SetupEvents() {
    OnSpawned<RagdollFaderComponent>([](auto& ragdoll) { ragdoll.ResetRuntimeData(); });
}

void RagdollFaderSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<RagdollFaderComponentGroup>(
        [this](RagdollFaderComponentGroup& member, float dt) {
            Push(*member.data1, dt);
            Fade(*member.data1, dt);
        },
        deltaTime);
}

// Once a frame, so the whole push depends on the frame rate.
void RagdollFaderSystem::Push(RagdollFaderComponent& ragdoll, float deltaTime) {
    Engine::Rigidbody* body = ragdoll.forceTarget;
    if (!body) return;
    ragdoll.forceTimer += deltaTime;
    // The clock moves first: with 0.175 s and frames of 0.05 s, impulses fall at 0.05, 0.10 and
    // 0.15.
    if (ragdoll.forceDuration <= ragdoll.forceTimer) return;
    const Vec3 away = body->GetTransform().Position() - ragdoll.owner->transform->Position();
    const float length = glm::length(away);
    // A body right at the root has no direction, and dividing by its length would give NaN.
    const Vec3 direction = length > 1e-5f ? away / length : Vec3(0);
    body->AddForce(direction * ragdoll.currentForce, ForceMode::Impulse);
}

// Colliders that turn into triggers let the body drop through the ground.
void RagdollFaderSystem::Fade(RagdollFaderComponent& ragdoll, float deltaTime) {
    ragdoll.delayTimer += deltaTime;
    if (ragdoll.delayTimer < ragdoll.delay) return;
    // The flag keeps the switch to triggers to one frame of each life.
    if (!ragdoll.isFading) {
        ragdoll.isFading = true;
        for (const Ref<Engine::Collider>& part : ragdoll.parts) {
            if (part) part->SetTrigger(true);
        }
    }
    ragdoll.fadeTimer += deltaTime;
    if (ragdoll.fadeTimer <= ragdoll.fadeDuration) return;
    ragdoll.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*ragdoll.owner);
}

}  // namespace Kelvane
