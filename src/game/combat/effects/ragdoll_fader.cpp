/*
 * Remembers the local pose of each listed collider's object at the first spawn and puts a reused
 * ragdoll back into it at later ones. Either way the timers then start from zero and a new push
 * strength is drawn, which RagdollFaderSystem reads each frame.
 */
#include "game/combat/effects/ragdoll_fader.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Kelvane {
namespace {

void Halt(Engine::Rigidbody& body) {
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

}  // namespace

RagdollFaderComponent::PartInitialData::PartInitialData(Engine::Collider& part)
    : PiecePose(part.GetTransform()), Collider(&part) {}

Engine::Rigidbody* RagdollFaderComponent::PartInitialData::Rigidbody() const {
    return Collider ? Collider->AttachedRigidbody() : nullptr;
}

void RagdollFaderComponent::Describe(Fields& fields) {
    fields("parts", parts);
    fields("delay", delay);
    fields("fadeDuration", fadeDuration);
    fields("forceTarget", forceTarget);
    fields("force", force);
    fields("forceRandomer", forceRandomer);
    fields("forceDuration", forceDuration);
}

void RagdollFaderComponent::ResetRuntimeData() {
    if (!isInitialized) {
        isInitialized = true;
        for (const Ref<Engine::Collider>& part : parts) {
            // Empty entries are skipped, so this list can be shorter than parts and its indices
            // need not match.
            if (part) partsInitialData.emplace_back(*part);
        }
    } else {
        for (const PartInitialData& part : partsInitialData) {
            if (!part.Collider) continue;
            part.Restore();
            // The fade of the last life left the colliders as triggers.
            part.Collider->SetTrigger(false);
            if (Engine::Rigidbody* body = part.Rigidbody()) Halt(*body);
        }
    }

    isFading = false;
    delayTimer = 0;
    fadeTimer = 0;
    forceTimer = 0;
    // With the defaults 22 and 5, the push lies between 17 and 27.
    currentForce = force + Random::Range(-forceRandomer, forceRandomer);

    if (forceTarget) {
        Halt(*forceTarget);
        forceTarget->SetKinematic(false);
    }
}

}  // namespace Kelvane
