// The view of the world: where it looks from, how wide, and how a world point falls on the screen. A main camera is
// always there; an enabled virtual camera takes its place and pose.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Camera : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The one the frame is drawn with: the last enabled main camera.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 40;
    float nearClip = 0.3f;
    float farClip = 200;
    Color background{0.55f, 0.78f, 0.92f, 1};
    bool isMain = true;

    /// Pixels from the bottom left of the screen; z is depth along the view, negative behind the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
};

}  // namespace Engine
