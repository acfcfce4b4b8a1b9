#include "game/world/interface/tutorial_arrow.h"

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"

namespace Kelvane {

void TutorialArrow::Describe(Fields& fields) {
    fields("mr", mr);
}

void TutorialArrowComponent::Describe(Fields& fields) {
    fields("arrow", arrow);
}

}  // namespace Kelvane
