#include "game/world/interface/scene_widgets.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace Kelvane {

void ImageFiller::Describe(Fields& fields) {
    fields("duration", duration);
    fields("fillImage", fillImage);
    fields("onFillComplete", onFillComplete);
}

void BlinkingImage::Describe(Fields& fields) {
    fields("curve", curve);
    fields("duration", duration);
}

void AnimationPlayer::Describe(Fields& fields) {
    fields("animationName", animationName);
    fields("layerIndex", layerIndex);
    fields("normalizedTime", normalizedTime);
    fields("delay", delay);
}

void DelayActivateGO::Describe(Fields& fields) {
    fields("delay", delay);
    fields("gos", gos);
}

void SphereGizmo::Describe(Fields& fields) {
    fields("radius", radius);
    fields("gizmoColor", gizmoColor);
    fields("showOnlyWhenSelected", showOnlyWhenSelected);
}

}  // namespace Kelvane
