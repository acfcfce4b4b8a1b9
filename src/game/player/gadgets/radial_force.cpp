/*
 * Pushes a list of bodies away from its own position for a limited time after each enable, as
 * enabling sets the timer back to zero.
 */
#include "game/player/gadgets/radial_force.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Kelvane {

void RadialForce::Describe(Fields& fields) {
    fields("force", force);
    fields("duration", duration);
    fields("targetRBs", targetRBs);
}

void RadialForce::OnEnable() {
    timer = 0;
}

/// Pushes every frame of its duration, so the total push grows with the frame rate.
void RadialForce::Update() {
    timer += Time::DeltaTime();
    if (timer >= duration) return;
    // Bodies that are gone or inactive leave the list for good; reactivating one later does not
    // bring it back.
    std::erase_if(targetRBs, [](const Ref<Rigidbody>& body) { return !body || !body->Object().IsActiveInHierarchy(); });
    const Vec3 centre = GetTransform().Position();
    for (Rigidbody* body : targetRBs) {
        const Vec3 d = body->GetTransform().Position() - centre;
        const float length = glm::length(d);
        // Dividing by the length makes the push equally strong at any distance: an offset of (3,
        // 0, 4) has length 5, so a force of 10 gives (6, 0, 8). A body at the centre has no
        // direction and is skipped.
        if (length > 0.00001f) body->AddForce(d / length * force, ForceMode::Impulse);
    }
}

}  // namespace Kelvane
