/*
 * Registers the coordinator's data field and, at setup, gives KeepFirst the system's component
 * reference and a callback that resets the coordinator.
 */
#include "game/world/interface/ui_coordinator.h"

#include "engine/content/fields.h"

namespace Kelvane {

void UICoordinatorComponent::Describe(Fields& fields) {
    fields("data", data);
}

void UICoordinatorSystem::SetupEvents() {
    KeepFirst<UICoordinatorComponent>(component,
                                      [](UICoordinatorComponent& coordinator) { coordinator.ResetRuntimeData(); });
}

}  // namespace Kelvane
