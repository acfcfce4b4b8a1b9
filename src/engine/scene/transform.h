// Where a scene object is: its pose relative to its parent, and the world pose that follows from it.
#pragma once

#include <cstdint>

#include "engine/core/callbacks.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

class Transform : public Referable {
public:
    explicit Transform(SceneObject& owner) : object(owner) {}
    Transform(const Transform&) = delete;

    SceneObject& Object() const { return object; }

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    const Mat4& LocalToWorld() const;
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The world length of each local axis; never negative.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    /// Turns +z toward a world point; stays as it is when it stands on that point.
    void LookAt(const Vec3& point, const Vec3& up = UP);
    /// Turns in the object's own space.
    void Rotate(const Vec3& degrees);

    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing reads as 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    Transform* Parent() const;
    /// No parent makes the object a root of its scene. Without `keepWorldPose` the local pose is kept instead.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const;
    Transform& Child(int index) const;

    /// Differs from the last reading whenever the world pose may have changed since.
    std::uint32_t Version() const;

    /// Raised when the world pose changes for the first time since it was last read, so that a follower does no work
    /// while the object stands still. A handler only takes note: it neither reads nor writes any pose.
    Callbacks<> OnMoved;

private:
    friend class SceneObject;

    void Invalidate();
    void Refresh() const;

    SceneObject& object;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};

    // If a transform is stale, so are all of its descendants.
    mutable bool isStale = true;
    mutable std::uint32_t version = 0;
    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation = NO_ROTATION;
};

}  // namespace Engine
