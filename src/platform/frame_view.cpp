/*
 * Works out everything a frame's shaders and culling need from the camera, sun and environment.
 * `ViewOf` builds the camera matrices, lets `SetAir` and `SetSun` fill in their share, then
 * settles whether there are shadows and fits the sun's projection. `FrustumOf` and `IsInside`
 * serve the culling, for the camera's matrix and the sun's alike.
 */
#include "platform/frame_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/scene/transform.h"

namespace Platform {
namespace {

using namespace Engine;

/// How far from the camera shadows are drawn; beyond it the fog takes over.
constexpr float SHADOW_DISTANCE = 45;
/// Casters this far behind the view, toward the sun, still throw their shadow into it.
constexpr float CASTER_REACH = 60;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

void SetAir(FrameView& view) {
    static const Environment defaults;
    const Environment* environment = Environment::Current();
    const Environment& air = environment ? *environment : defaults;
    view.ambient = Rgb(air.ambientColor);
    view.fogColor = Rgb(air.fogColor);
    // The end stays at least 0.01 beyond the start, so the range is never empty or reversed: 20 to
    // 20 becomes 20 to 20.01.
    view.fogRange = {air.fogStart, std::max(air.fogEnd, air.fogStart + 0.01f)};
}

void SetSun(FrameView& view) {
    static const Light defaults;
    const Light* sun = Light::Sun();
    const Light& light = sun ? *sun : defaults;
    // Without a sun, a fixed slanting direction is used along with the default light's colour and
    // strength.
    view.sunDirection = sun ? sun->Direction() : Normalized(Vec3(-0.4f, -1, 0.55f));
    view.sunColor = Rgb(light.color) * light.intensity;
    view.shadowStrength = light.shadowStrength;
    view.shadowSpread = light.shadowSoftness;
}

/// An orthographic view from the sun around the part of the camera's view that shows shadows, snapped to whole
/// texels so that shadow edges do not crawl as the camera moves.
Mat4 SunViewProjection(const Camera& camera, float aspect, const Vec3& direction, int mapSize) {
    const Transform& pose = camera.GetTransform();
    const float tanHalf = std::tan(camera.fieldOfView * DEG_TO_RAD * 0.5f);
    // `lookAt` breaks down when the up vector is parallel to the view direction, as with a sun
    // straight overhead, so a nearly vertical light uses `FORWARD`.
    const Vec3 lightUp = std::abs(direction.y) > 0.99f ? FORWARD : UP;
    // Looks from the origin rather than from the camera, so the sun's axes, and the grid the box
    // is rounded to, do not shift when the camera moves.
    const Mat4 sunView = glm::lookAt(Vec3(0), direction, lightUp);
    // Starts inside out, so that the first corner sets both ends.
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const float distance : {camera.nearClip, std::min(camera.farClip, SHADOW_DISTANCE)}) {
        // The two low bits of `corner` pick right or left and up or down, giving four points at
        // each of the two distances, eight in all.
        for (int corner = 0; corner < 4; ++corner) {
            const Vec3 point = pose.Position() + pose.Forward() * distance +
                               pose.Right() * (corner & 1 ? 1.0f : -1.0f) * distance * tanHalf * aspect +
                               pose.Up() * (corner & 2 ? 1.0f : -1.0f) * distance * tanHalf;
            const Vec3 seen = sunView * Vec4(point, 1);
            box.min = glm::min(box.min, seen);
            box.max = glm::max(box.max, seen);
        }
    }
    const float texel = std::max(box.Size().x, box.Size().y) / static_cast<float>(std::max(mapSize, 1));
    box.min = glm::floor(box.min / texel) * texel;
    // Uses the size after `min` was rounded down, plus a spare texel, so the box still holds all
    // the corners. With a texel of 0.5, a span of 1.3 to 11.1 becomes 1.0 to 12.0: 10.1 / 0.5 + 1
    // = 21.2, rounded up to 22 texels.
    box.max = box.min + glm::ceil(box.Size() / texel + 1.0f) * texel;
    return glm::ortho(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - CASTER_REACH, box.max.z + 1) * sunView;
}

}  // namespace

FrameView ViewOf(const Camera& camera, float aspect, int shadowMapSize, int shadowTaps) {
    FrameView view;
    const Mat4 projection = glm::perspective(camera.fieldOfView * DEG_TO_RAD, aspect, camera.nearClip, camera.farClip);
    view.viewProjection = projection * camera.ViewMatrix();
    view.inverseViewProjection = glm::inverse(view.viewProjection);
    view.cameraPosition = camera.GetTransform().Position();
    view.nearFar = {camera.nearClip, camera.farClip};
    const float tanHalf = std::tan(camera.fieldOfView * DEG_TO_RAD * 0.5f);
    view.tanHalfFov = {tanHalf * aspect, tanHalf};
    view.background = camera.background;
    view.time = static_cast<float>(ProcessWide<Clock>().unscaledNow);
    SetAir(view);
    SetSun(view);
    // Must follow `SetSun`, which supplies the strength. Any one of the three at zero sets the
    // taps to 0, and `SortWorld` then collects no casters.
    const bool hasShadows = shadowMapSize > 0 && shadowTaps > 0 && view.shadowStrength > 0;
    view.shadowTaps = hasShadows ? shadowTaps : 0;
    // Turns the softness from texels into texture coordinates: 2 on a map of 2048 becomes about
    // 0.001.
    view.shadowSpread /= static_cast<float>(std::max(shadowMapSize, 1));
    view.sunViewProjection = SunViewProjection(camera, aspect, view.sunDirection, shadowMapSize);
    // Maps clip coordinates from -1..1 to 0..1, halving first and then adding 0.5, so that -1
    // gives 0 and 1 gives 1.
    const Mat4 toTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    view.shadowMatrix = toTexture * view.sunViewProjection;
    return view;
}

// A point is in view while -w <= x, y, z <= w, so each plane is the matrix's last row plus or
// minus another. GLM stores columns first, hence the swapped indices. The planes are not
// normalised, so only the sign of a distance means anything.
Frustum FrustumOf(const Mat4& m) {
    const auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    return {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool IsInside(const Frustum& frustum, const Bounds& bounds) {
    for (const Vec4& plane : frustum) {
        // Picks the corner farthest along the plane's normal; if even that lies behind, the whole
        // box does. For the plane x >= -5, a box from -9 to -6 gives -6 + 5 = -1 and is out, while
        // one reaching -4 gives 1 and passes.
        const Vec3 farthest(plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                            plane.z >= 0 ? bounds.max.z : bounds.min.z);
        if (glm::dot(Vec3(plane), farthest) + plane.w < 0) return false;
    }
    // A large box near an edge of the frustum can pass all six planes and still be out of sight;
    // that costs a needless draw but drops nothing visible.
    return true;
}

}  // namespace Platform
