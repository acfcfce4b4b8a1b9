/*
 * Runs one timer for all detectors and, when it has run out, compares each owner's distance to the
 * camera's focus point with that detector's radius.
 */
#include "game/world/camera/camera_pos_detector.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"

namespace Kelvane {

void CameraPosDetectorComponent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("onCameraIsNear", onCameraIsNear);
}

void CameraPosDetectorSystem::SetupEvents() {
    OnSpawned<CameraPosDetectorComponent>([](CameraPosDetectorComponent& detector) { detector.ResetRuntimeData(); });
}

void CameraPosDetectorSystem::OnUpdate(float deltaTime) {
    if (cooldown > 0) {
        cooldown -= deltaTime;
        return;
    }
    // The timer restarts in full and does not carry the overshoot. With updates of 0.04 s it goes
    // 0.06, 0.02, -0.02 and the next test comes on the fourth update, after 0.16 s.
    cooldown = COOLDOWN_DURATION;
    const Camera* main = Camera::Main();
    if (!main || !gameEvent->GetCameraOffset) return;
    Detect(main->GetTransform().Position() - gameEvent->GetCameraOffset());
}

void CameraPosDetectorSystem::Detect(const Vec3& focus) {
    entityManager->Foreach<CameraPosDetectorComponentGroup>([&focus](CameraPosDetectorComponentGroup& member) {
        CameraPosDetectorComponent& detector = *member.data1;
        if (glm::distance(detector.owner->transform->Position(), focus) < static_cast<float>(detector.radius)) {
            detector.onCameraIsNear();
        }
    });
}

}  // namespace Kelvane
