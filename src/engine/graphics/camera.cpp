/*
 * Keeps a process-wide list of enabled cameras, from which `Main` picks, and converts between
 * world points and screen pixels. Both conversions use the same view and projection matrices,
 * computed afresh on each call from the transform, the fields and the current screen size.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/core/process_wide.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct CameraList {
    std::vector<Ref<Camera>> enabled;
};

}  // namespace

Camera* Camera::Main() {
    std::vector<Ref<Camera>>& enabled = ProcessWide<CameraList>().enabled;
    // Cameras that were destroyed are dropped first, so the walk below can dereference every
    // entry. It runs backwards because the newest stands at the end.
    std::erase_if(enabled, [](const Ref<Camera>& camera) { return !camera; });
    for (auto camera = enabled.rbegin(); camera != enabled.rend(); ++camera) {
        if ((*camera)->isMain) return *camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("background", background);
    fields("isMain", isMain);
}

void Camera::OnEnable() {
    ProcessWide<CameraList>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(ProcessWide<CameraList>().enabled, Ref<Camera>(this));
}

Mat4 Camera::ViewMatrix() const {
    // The scale is fixed at 1, so scaling the camera's object does not distort the view.
    return glm::inverse(Compose(GetTransform().Position(), GetTransform().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 screen = Device::Get().screenSize;
    // The default 540 x 960 screen gives 0.5625. The lower bound of 1 prevents a division by zero.
    const float aspect = std::max(screen.x, 1.0f) / std::max(screen.y, 1.0f);
    return glm::perspective(fieldOfView * DEG_TO_RAD, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point level with the camera has a `w` near zero, which would make the division blow up.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 screen = Device::Get().screenSize;
    return {(clip.x / w * 0.5f + 0.5f) * screen.x, (clip.y / w * 0.5f + 0.5f) * screen.y, view.z};
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    const Vec2 screen = Device::Get().screenSize;
    // Maps pixels to -1..1: on a 540 x 960 screen, (270, 480) becomes (0, 0).
    const Vec2 ndc(point.x / std::max(screen.x, 1.0f) * 2 - 1, point.y / std::max(screen.y, 1.0f) * 2 - 1);
    const Mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    return {from, Normalized(Vec3(farPoint) / farPoint.w - from)};
}

}  // namespace Engine
