/*
 * Binds the effect settings to content fields, returns the component to its idle look and prepares
 * custom overlays to start invisible.
 */
#include "game/world/camera/camera_vfx.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Kelvane {

void CameraVFXComponent::ShakeProperties::Describe(Fields& fields) {
    fields("duration", duration);
    fields("speed", speed);
    fields("strength", strength);
    fields("strangthCurve", strangthCurve);
}

void CameraVFXComponent::OverlayProperties::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("image", image);
}

// Constructor and destructor are defined here because the header only declares the animation state
// class at the point where the component holds it.
CameraVFXComponent::CameraVFXComponent() = default;
CameraVFXComponent::~CameraVFXComponent() = default;

void CameraVFXComponent::Describe(Fields& fields) {
    fields("beatFOVCurve", beatFOVCurve);
    fields("beatFOVDuration", beatFOVDuration);
    fields("upgradeVFXOverlay", upgradeVFXOverlay);
    fields("upgradeVFXOverlayScaleCurve", upgradeVFXOverlayScaleCurve);
    fields("upgradeVFXOverlayOpacityCurve", upgradeVFXOverlayOpacityCurve);
    fields("upgradeVFXOverlayDuration", upgradeVFXOverlayDuration);
    fields("upgradeVFXPos", upgradeVFXPos);
    fields("upgradeVFXTemplate", upgradeVFXTemplate);
    fields("shakeBig", shakeBig);
    fields("shakeSmall", shakeSmall);
    fields("shakeGiantStep", shakeGiantStep);
    fields("customOverlays", customOverlays);
    fields("customOverlayOpacityCurve", customOverlayOpacityCurve);
    fields("customOverlayDuration", customOverlayDuration);
    fields("environmentVFXParent", environmentVFXParent);
}

void CameraVFXComponent::ResetRuntimeData() {
    // Without a main camera the earlier value is kept.
    if (const Camera* camera = Camera::Main()) initialFOV = camera->fieldOfView;
    currentState.Clear();
    // The overlays are let go without a call to `Done`.
    currentCustomOverlayStates = {};
    if (upgradeVFXOverlay) upgradeVFXOverlay->alpha = 0;
    // Clearing the environment effect has to stay last, as nothing after this line runs when there
    // is no parent.
    if (!environmentVFXParent) return;
    for (int i = 0; i < environmentVFXParent->ChildCount(); ++i) environmentVFXParent->Child(i).Object().Destroy();
}

// The curve is taken by value and moved in, so each overlay owns its copy and later changes to the
// component's curve do not reach it.
CameraVFXCustomOverlayState::CameraVFXCustomOverlayState(Engine::CanvasGroup* group, Curve opacityCurve, float duration)
    : CanvasGroup(group), OpacityCurve(std::move(opacityCurve)), Duration(duration) {}

CameraVFXCustomOverlay_Opacity::CameraVFXCustomOverlay_Opacity(Engine::CanvasGroup* group, Curve opacityCurve,
                                                               float duration)
    : CameraVFXCustomOverlayState(group, std::move(opacityCurve), duration) {
    // The slot may still show an earlier opacity, so it is hidden here and not left until the
    // first update. A slot without a group is accepted.
    if (CanvasGroup) CanvasGroup->alpha = 0;
}

}  // namespace Kelvane
