// A body that the simulation moves: it gives mass to the colliders at and below its object, and writes the pose back.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

struct PhysicsBody;

enum class ForceMode {
    Force,           ///< Mass-weighted, over the next step.
    Acceleration,    ///< Over the next step, whatever the mass.
    Impulse,         ///< Mass-weighted, at once.
    VelocityChange,  ///< At once, whatever the mass.
};

/// World axes, as bits.
enum class Axes { None = 0, X = 1, Y = 2, Z = 4 };

constexpr bool Has(Axes axes, int axis) {
    return (static_cast<int>(axes) >> axis & 1) != 0;
}

/// A kinematic body is moved only by its transform and `MovePosition`, and pushes without being pushed. Forces act on
/// the centre of the solid colliders.
class Rigidbody final : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    /// Per second, the share of the velocity that the air takes.
    float Drag() const { return drag; }
    float AngularDrag() const { return angularDrag; }
    bool UseGravity() const { return useGravity; }
    bool IsKinematic() const { return isKinematic; }
    /// Leaving the kinematic state restores the mass and wakes the body.
    void SetKinematic(bool kinematic);
    Axes FreezePosition() const { return freezePosition; }
    Axes FreezeRotation() const { return freezeRotation; }

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& degreesPerSecond);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point, falling off to nothing at `radius`; a radius of 0 reaches everywhere at full force.
    /// The direction is taken from `upwardsModifier` below the point, which lifts what it throws.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// In the next step; a kinematic body moves there with the velocity that it takes, and pushes what is in its way.
    void MovePosition(const Vec3& position);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Made on first use, so that a template's body costs nothing.
    PhysicsBody& Body() const;
    void Configure();

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Axes freezePosition = Axes::None;
    Axes freezeRotation = Axes::None;
    mutable std::unique_ptr<PhysicsBody> body;
};

}  // namespace Engine
