/*
 * Winds a pooled coil round a held object and takes it off again, driven by game events. A spawn
 * zeroes the line, the initialise event hangs the coil in the object and copies the rope points,
 * and the remove event detaches, hides and hands back the entity. The initialise event must follow
 * the spawn, or the zeroing would wipe the points.
 */
#include <algorithm>

#include "engine/graphics/line_renderer.h"
#include "engine/scene/transform.h"
#include "game/player/swing/rope_coil.h"

namespace Kelvane {

void SwingObjectCoilSystem::SetupEvents() {
    OnSpawned<SwingObjectCoilComponent>([](SwingObjectCoilComponent& coil) { coil.ResetRuntimeData(); });
    gameEvent->OnInitializeRopeCoil.Add(
        [this](SwingObjectCoilComponent& coil, const std::vector<Ref<Transform>>& points) {
            InitializeRopeCoil(coil, points);
        });
    gameEvent->OnRemoveRopeCoil.Add([this](SwingObjectCoilComponent& coil) { RemoveRopeCoil(coil); });
}

/// Line points beyond the object's rope points keep where they were.
void SwingObjectCoilSystem::InitializeRopeCoil(SwingObjectCoilComponent& coil,
                                               const std::vector<Ref<Transform>>& points) {
    if (points.empty() || !points.front()) return;
    Transform& transform = *coil.owner->transform;
    // Under the rope points' own parent, with no offset or rotation, the coil shares the frame of
    // their local positions, which can then be copied unchanged.
    transform.SetParent(points.front()->Parent(), false);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(NO_ROTATION);
    if (!coil.line) return;
    const size_t count = std::min(coil.line->points.size(), points.size());
    for (size_t i = 0; i < count; ++i) {
        // An empty slot leaves that line point as it was and does not shift the later ones.
        if (points[i]) coil.line->points[i] = points[i]->LocalPosition();
    }
}

void SwingObjectCoilSystem::RemoveRopeCoil(SwingObjectCoilComponent& coil) {
    coil.owner->transform->SetParent(nullptr);
    coil.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*coil.owner);
}

}  // namespace Kelvane
