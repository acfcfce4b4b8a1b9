/*
 * Lists the bar's fields and those of the default-template holder, and returns a bar to its
 * starting state before each use.
 */
#include "game/combat/health/health_bar.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/ui/world_sprite_renderer.h"

namespace Kelvane {

void HealthBarComponent::Describe(Fields& fields) {
    fields("fillParent", fillParent);
    fields("fillBar", fillBar);
    fields("fillBarDelayed", fillBarDelayed);
    fields("showAnimationCurve", showAnimationCurve);
    fields("koParent", koParent);
    fields("koScaleCurve", koScaleCurve);
    fields("koRotationCurve", koRotationCurve);
    fields("koVFXTemplate", koVFXTemplate);
}

void HealthBarComponent::ResetRuntimeData() {
    targetPos = nullptr;
    for (const Ref<Engine::WorldSpriteRenderer>& fill : {fillBar, fillBarDelayed}) {
        // Zero offset is the full position; a lower health ratio moves the fill left from here.
        if (fill) fill->GetTransform().SetLocalPosition(Vec3(0));
    }
    currentAnimationState.Clear();
    if (koParent) koParent->SetLocalScale(0);
    const Camera* camera = Camera::Main();
    // Looked up once per reset; if there is no main camera then, the bar is not turned to face
    // one.
    mainCamera = camera ? &camera->GetTransform() : nullptr;
}

void HealthUIComponent::Describe(Fields& fields) {
    fields("healthBarTemplate", healthBarTemplate);
}

}  // namespace Kelvane
