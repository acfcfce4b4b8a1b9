/*
 * Hands the group's opacity and its two pointer switches to `Fields` by name.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

}  // namespace Engine
