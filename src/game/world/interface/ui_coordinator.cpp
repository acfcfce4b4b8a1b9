#include "game/world/interface/ui_coordinator.h"

#include "engine/content/fields.h"

namespace Kelvane {

void UICoordinatorComponent::Describe(Fields& fields) {
    fields("data", data);
}

}  // namespace Kelvane
