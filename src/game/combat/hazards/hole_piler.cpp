#include "game/combat/hazards/hole_piler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Kelvane {

void DuObj_HolePiler::Describe(Fields& fields) {
    fields("piler", piler);
    fields("walls", walls);
}

// Walls already open stay open when the count comes round to them again.
void DuObj_HolePiler::OnTriggerEnter(Engine::Collider& other) {
    if (walls.empty() || std::ranges::find(piler, Ref<SceneObject>(&other.Object())) == piler.end()) return;
    const int index = (lastDeactivatedWallIndex + 1) % static_cast<int>(walls.size());
    if (const Ref<SceneObject>& wall = walls[static_cast<size_t>(index)]) wall->SetActive(false);
    lastDeactivatedWallIndex = index;
}

}  // namespace Kelvane
