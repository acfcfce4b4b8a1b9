// What a frame is drawn with, worked out once before any pass: the camera's matrices, the sun and its shadow, the
// fog and the ambient light.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Platform {

struct FrameView {
    Engine::Mat4 viewProjection{1};
    Engine::Mat4 inverseViewProjection{1};
    Engine::Vec3 cameraPosition{0};
    Engine::Vec2 nearFar{0.3f, 200};
    /// Of half the vertical and horizontal field of view.
    Engine::Vec2 tanHalfFov{1};
    Engine::Color background = Engine::BLACK;

    Engine::Vec3 sunDirection{0, -1, 0};
    Engine::Vec3 sunColor{1};
    Engine::Vec3 ambient{0.5f};
    Engine::Vec3 fogColor{1};
    Engine::Vec2 fogRange{50, 100};
    float shadowStrength = 0;
    /// Of the shadow's edge, in shadow-map coordinates.
    float shadowSpread = 0;
    int shadowTaps = 0;
    /// Into the sun's clip space, for drawing the shadow map, and on into its texture coordinates, for reading it.
    Engine::Mat4 sunViewProjection{1};
    Engine::Mat4 shadowMatrix{1};
    float time = 0;
};

/// Six planes, each `dot(xyz, point) + w >= 0` inside.
using Frustum = std::array<Engine::Vec4, 6>;

/// `aspect` is the target's width over its height.
FrameView ViewOf(const Engine::Camera& camera, float aspect, int shadowMapSize, int shadowTaps);
Frustum FrustumOf(const Engine::Mat4& viewProjection);
bool IsInside(const Frustum& frustum, const Engine::Bounds& bounds);

}  // namespace Platform
