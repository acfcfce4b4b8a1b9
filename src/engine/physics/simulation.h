// The physics world of the process: what colliders and bodies are in the simulation, and the step that moves them.
// Only the runtime and the physics folder include this; the simulation library itself stays in the .cpp files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callbacks.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btQuaternion;
class btRigidBody;
class btTransform;
class btVector3;

namespace Engine {

class Contacts;
class Rigidbody;
class Transform;
struct PhysicsBody;

/// One object of the simulation: a lone collider, which is static or a trigger, or a body with its solid colliders.
struct SimObject {
    btCollisionObject* object = nullptr;
    ColliderProxy* lone = nullptr;
    PhysicsBody* body = nullptr;
    /// Orders the objects in the same way on every run.
    unsigned order = 0;
    /// The layers of its colliders: a lone collider's own, or those of a body's parts.
    LayerMask layers;
    /// Those that the broadphase finds near it, where one of the two is a trigger.
    std::vector<SimObject*> triggerPartners;
    /// The step after which its trigger pairs are tested again.
    std::uint64_t markedStep = 0;
};

/// What a switched-on collider has in the simulation.
struct ColliderProxy {
    ColliderProxy(Collider& owner, unsigned serialNumber);
    ~ColliderProxy();

    /// A solid collider of a body is a part of the body's shape; any other has an object of its own.
    bool IsPart() const { return object == nullptr; }
    SimObject& Sim();

    Collider& collider;
    /// Grows with every switching on, and orders the callbacks.
    const unsigned serial;
    bool isTrigger = false;
    int layer = 0;
    PhysicsBody* body = nullptr;
    /// As the simulation has it: in the world, or for a part, in the frame of the body's object.
    ColliderVolume volume;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    SimObject sim;
    HandlerId movedHandler = HandlerId::None;
    bool isQueued = false;
};

/// What a rigid body has in the simulation. It outlives switching off, so that the body keeps its velocity.
struct PhysicsBody {
    explicit PhysicsBody(Rigidbody& owner);
    ~PhysicsBody();

    Rigidbody& rigidbody;
    /// Above 0, and told apart from every other body's.
    const unsigned id;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> parts;
    /// Where the body's origin lies in the frame of its object.
    Vec3 centerOfMass{0};
    SimObject sim;
    /// The version of the object's transform that the body was last placed at.
    std::uint32_t syncedVersion = 0;
    std::optional<Vec3> targetPosition;
    HandlerId movedHandler = HandlerId::None;
    bool isInWorld = false;
    bool isQueued = false;
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Join(Rigidbody& rigidbody);
    void Leave(Rigidbody& rigidbody);
    /// Takes up the settings of a body, such as its mass or the kinematic state.
    void Configure(Rigidbody& rigidbody);
    void Queue(ColliderProxy& proxy);
    void Queue(PhysicsBody& body);

    /// Brings the simulation up to date with what was written to transforms and sizes.
    void Synchronise();
    /// One step: the simulation, the poses that it writes back, and what came to touch or stopped touching.
    void Simulate(float deltaTime);
    /// The callbacks of the last step.
    void ReportContacts();
    void ReplayTriggerEnters(const ColliderProxy& trigger);

    Vec3 Gravity() const { return gravity; }
    void SetGravity(const Vec3& newGravity);

    btDiscreteDynamicsWorld& Simulation();
    /// The collider that a part of an object's shape belongs to; `part` is -1 for an object of one collider.
    static ColliderProxy* ProxyOf(const btCollisionObject& object, int part);
    static ColliderProxy* ProxyOf(const btCollisionShape& shape);
    static SimObject* SimOf(const btCollisionObject& object);

private:
    struct Library;

    void JoinAsPart(ColliderProxy& proxy);
    void JoinAlone(ColliderProxy& proxy);
    /// Triggers left out stay queued for the next synchronisation.
    void Synchronise(bool withTriggers);
    void Synchronise(ColliderProxy& proxy);
    /// Gives the simulation a shape of the proxy's new size, and returns it.
    std::unique_ptr<btCollisionShape> Reshaped(ColliderProxy& proxy);
    /// Puts a lone collider where its volume is.
    void Place(ColliderProxy& proxy, bool isResized = false);
    /// Hands the broadphase a trigger's bounds, with some slack, unless its last ones still hold it.
    void PlaceTriggerBounds(btCollisionObject& object, bool isResized);
    void Synchronise(PhysicsBody& body);
    void Reshape(PhysicsBody& body);
    void ApplySettings(PhysicsBody& body);
    void WriteBack();
    void WakeBodiesNear(const btCollisionObject& object);
    /// Offers the pair filter again what overlaps the object.
    void PairAgain(btCollisionObject& object);

    std::unique_ptr<Library> library;
    std::unique_ptr<Contacts> contacts;
    Vec3 gravity{0, Physics::DEFAULT_GRAVITY, 0};
    std::vector<Ref<Collider>> queuedColliders;
    std::vector<Ref<Rigidbody>> queuedBodies;
    /// In the order in which they joined.
    std::vector<PhysicsBody*> bodies;
    unsigned lastSerial = 0;
};

/// A shape of the simulation that knows the collider that it belongs to.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderVolume& volume, ColliderProxy& proxy);
/// A world volume in the frame of a transform's position and rotation.
ColliderVolume InFrameOf(const Transform& transform, ColliderVolume volume);
/// Equal but for rounding.
bool IsSameSize(const ColliderVolume& a, const ColliderVolume& b);
bool IsSamePose(const ColliderVolume& a, const ColliderVolume& b);

btVector3 ToBullet(const Vec3& vector);
btQuaternion ToBullet(const Quat& rotation);
btTransform ToBullet(const Vec3& position, const Quat& rotation);
Vec3 FromBullet(const btVector3& vector);
Quat FromBullet(const btQuaternion& rotation);

}  // namespace Engine
