// Questions to the physics world of the process, and what its callbacks carry.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;
class Rigidbody;

/// What `Behaviour::OnCollisionEnter` and `OnCollisionExit` are told about the other side.
struct Collision {
    Collider* collider = nullptr;
    /// None for a static collider.
    Rigidbody* rigidbody = nullptr;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    /// Of the surface, facing the ray's origin.
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

inline constexpr float DEFAULT_GRAVITY = -9.81f;

/// The first solid collider along the ray on one of the layers; triggers are passed through. A ray that starts inside
/// a collider does not hit that one.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = 1e6f,
                                  LayerMask layerMask = ALL_LAYERS);
/// The solid colliders on the layers that reach into the sphere, in the order in which they were switched on.
std::vector<Collider*> OverlapSphere(const Vec3& position, float radius, LayerMask layerMask = ALL_LAYERS);

Vec3 Gravity();
void SetGravity(const Vec3& gravity);

}  // namespace Physics
}  // namespace Engine
