/*
 * Each frame the latest enabled virtual camera is copied onto the main camera, whose own pose and
 * view wait in one process-wide record until no virtual camera is left or another camera becomes
 * main. Enabling and disabling only change which one is the latest; DriveMainCamera does the rest.
 */
#include "engine/graphics/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/latest_enabled.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The main camera's own pose and view, kept while a virtual camera holds it.
struct TakenOver {
    Ref<Camera> camera;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    float fieldOfView = 0;
};

void Release(TakenOver& taken) {
    if (Camera* camera = taken.camera) {
        camera->GetTransform().SetLocalPosition(taken.localPosition);
        camera->GetTransform().SetLocalRotation(taken.localRotation);
        camera->fieldOfView = taken.fieldOfView;
    }
    taken = {};
}

// Saves on the first frame of a takeover only: later the camera already carries the virtual pose,
// and saving that would lose its own.
void Hold(TakenOver& taken, Camera& camera) {
    if (taken.camera.Get() == &camera) return;
    Release(taken);
    taken = {&camera, camera.GetTransform().LocalPosition(), camera.GetTransform().LocalRotation(), camera.fieldOfView};
}

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
}

void VirtualCamera::OnEnable() {
    LatestEnabled<VirtualCamera>::Join(this);
}

void VirtualCamera::OnDisable() {
    LatestEnabled<VirtualCamera>::Leave(this);
}

void VirtualCamera::DriveMainCamera() {
    TakenOver& taken = ProcessWide<TakenOver>();
    const VirtualCamera* virtualCamera = LatestEnabled<VirtualCamera>::Get();
    Camera* main = Camera::Main();
    if (!virtualCamera || !main) return Release(taken);
    Hold(taken, *main);
    main->GetTransform().SetPosition(virtualCamera->GetTransform().Position());
    main->GetTransform().SetRotation(virtualCamera->GetTransform().Rotation());
    // Falls back on the saved value, since the camera's current one may come from another virtual
    // camera: saved 60, then 40, then 0 gives 60 again.
    main->fieldOfView = virtualCamera->fieldOfView > 0 ? virtualCamera->fieldOfView : taken.fieldOfView;
}

}  // namespace Engine
