// Volumes that make an object solid, or let it sense what enters it. They follow the object's world pose and scale.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Rigidbody;
struct ColliderProxy;

enum class Axis { X, Y, Z };

/// A collider's volume in world units: a box, or a capsule, which is a sphere where its segment is nothing.
struct ColliderVolume {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 halfExtents{0};    ///< Of a box.
    float radius = 0;       ///< Of a capsule.
    float halfSegment = 0;  ///< From a capsule's centre to the centre of either cap.
    Axis axis = Axis::Y;    ///< Along which a capsule lies, in the object's space.
};

/// Belongs to the nearest `Rigidbody` at or above its object; without one it is static. A trigger senses instead of
/// blocking. Switching it off forgets what it touched, without reporting an exit. It takes its object's layer when it
/// is switched on.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// In the object's space.
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& localCenter);

    Rigidbody* AttachedRigidbody() const;
    ColliderVolume Volume() const;
    /// The point of the volume nearest to a world point: the point itself when it lies inside.
    Vec3 ClosestPoint(const Vec3& point) const;
    /// The world box around the volume.
    Bounds GetBounds() const;
    /// For listeners that came after a touch began: after the next step, its own object hears an enter again for
    /// each collider that this trigger touches now. What begins to touch later is reported as usual, once.
    void ReplayTriggerEnters();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

protected:
    /// Fills in the kind and the sizes for an object of this world scale.
    virtual void Measure(const Vec3& worldScale, ColliderVolume& volume) const = 0;
    /// The simulation takes up a change of size before its next step or query.
    void Resize();

private:
    friend class Contacts;
    friend class PhysicsWorld;

    /// Leaves the simulation and joins it again, as switching it off and on does.
    void Rejoin();

    Vec3 center{0};
    bool isTrigger = false;
    /// While switched on, in a world.
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
public:
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& localSize);

    void Describe(Fields& fields) override;

protected:
    void Measure(const Vec3& worldScale, ColliderVolume& volume) const override;

private:
    Vec3 size{1};
};

/// Scales with the largest axis of its object.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float localRadius);

    void Describe(Fields& fields) override;

protected:
    void Measure(const Vec3& worldScale, ColliderVolume& volume) const override;

private:
    float radius = 0.5f;
};

/// Its height includes both caps; a height below the diameter makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float localRadius);
    float Height() const { return height; }
    void SetHeight(float localHeight);
    Axis Direction() const { return direction; }
    void SetDirection(Axis axis);

    void Describe(Fields& fields) override;

protected:
    void Measure(const Vec3& worldScale, ColliderVolume& volume) const override;

private:
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

}  // namespace Engine
