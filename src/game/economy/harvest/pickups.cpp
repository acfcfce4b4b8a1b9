/*
 * Supplies what the animation states share, along with the pickup's reset and its tinting. A
 * state's constructor puts the pickup at the start point, and its clock is turned into a share of
 * the duration for reading curves. The pickup's first colour is kept as the base of every tint, so
 * tints do not build up from frame to frame.
 */
#include "game/economy/harvest/pickups.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "game/economy/inventory/resource_items.h"

namespace Kelvane {
namespace {

/// The renderer's own value of a colour property, as `MaterialProperties::SetColor` writes it.
Color ReadColor(const MeshRenderer& renderer, const std::string& name) {
    // These two colours have fields of their own on the renderer; another property is looked up by
    // name and reads as BLACK when the renderer holds no value for it.
    if (name == "_Color") return renderer.properties.tint;
    if (name == "_EmissionColor") return renderer.properties.emission;
    const Vec4* value = renderer.properties.Find(name);
    return value ? Color{value->x, value->y, value->z, value->w} : BLACK;
}

}  // namespace

ResDropAnimationState::ResDropAnimationState(ResDropComponent& pickup, Vec3 startPos, Vec3 endPos)
    : Component(pickup), StartPos(startPos), EndPos(endPos) {
    pickup.owner->transform->SetPosition(startPos);
}

float ResDropAnimationState::NormalisedTime() const {
    const float duration = Duration();
    // A duration of 0 counts as finished, which avoids dividing by it; 0.5 of 2 seconds gives
    // 0.25. The result passes 1 if a state lets Time run over its duration.
    return duration > 0 ? Time / duration : 1;
}

void ResDropComponent::Describe(Fields& fields) {
    // Only authored values are bound here; run-time ones such as canBeCollected and isCollected
    // are set by ResetRuntimeData instead.
    fields("isSaveable", isSaveable);
    fields("id", id);
    fields("isInitiallyCanBeCollected", isInitiallyCanBeCollected);
    fields("item", item);
    fields("itemCount", itemCount);
    fields("model", model);
    fields("meshRenderer", meshRenderer);
    fields("collider", collider);
    fields("dropAnimationCurveY", dropAnimationCurveY);
    fields("dropAnimationCurveXZ", dropAnimationCurveXZ);
    fields("dropAnimationDuration", dropAnimationDuration);
    fields("vfxTemplate", vfxTemplate);
    fields("idlePosYOffset", idlePosYOffset);
    fields("idlePosYCurve", idlePosYCurve);
    fields("idleRotateSpeed", idleRotateSpeed);
    fields("idlePosYCurveDuration", idlePosYCurveDuration);
    fields("isAutoHideAfterIdle", isAutoHideAfterIdle);
    fields("idleToHideDuration", idleToHideDuration);
    fields("idleToHideBlinkingColorCurve", idleToHideBlinkingColorCurve);
    fields("collectAnimationCurvePos", collectAnimationCurvePos);
    fields("collectAnimationCurvePosExtraY", collectAnimationCurvePosExtraY);
    fields("meshColorPropertyName", meshColorPropertyName);
    fields("collectColor", collectColor);
    fields("collectAnimationCurveColor", collectAnimationCurveColor);
    fields("collectAnimationDuration", collectAnimationDuration);
    fields("hideAnimationCurve", hideAnimationCurve);
    fields("hideAnimationDuration", hideAnimationDuration);
}

void ResDropComponent::ResetRuntimeData() {
    if (!isInitialized) {
        // Read once only: a reused pickup may still carry a tint from its last use, which would
        // then be taken for its own colour.
        if (meshRenderer) initialMeshColor = ReadColor(*meshRenderer, meshColorPropertyName);
        isInitialized = true;
    }
    if (collider) collider->SetEnabled(false);
    canBeCollected = false;
    isCollected = false;
    currentAnimationState.Clear();
    currentVFX = nullptr;
    // Setup can add a handler on each spawn, so without this they would pile up on a reused
    // pickup.
    OnCollected.Clear();
}

void ResDropComponent::SetMeshColor(const Color& color) {
    if (meshRenderer) meshRenderer->properties.SetColor(meshColorPropertyName, color);
}

void ResDropComponent::TintToCollectColor(float weight) {
    // For a channel of 0.2 at first and 1 in the collect colour, a weight of 0.25 gives 0.4; a
    // curve value of 1.3 counts as 1.
    SetMeshColor(initialMeshColor + (collectColor - initialMeshColor) * Clamp01(weight));
}

}  // namespace Kelvane
