/*
 * Describes the tint and hit switch that graphics share, and looks up the rectangle once, in
 * `Awake`, for later use.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    rectangle = Object().GetBehaviour<RectTransform>();
}

}  // namespace Engine
