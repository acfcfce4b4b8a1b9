#include "engine/physics/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/process_wide.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

SimObject& SimOfProxy(const btBroadphaseProxy* proxy) {
    return *PhysicsWorld::SimOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

PhysicsBody* BodyOf(const SimObject& object) {
    return object.body ? object.body : object.lone->body;
}

bool IsMoving(const SimObject& object) {
    return object.body && !object.body->body->isStaticOrKinematicObject();
}

/// Lets in the pairs that can touch: a trigger and anything, or two solids of which one is moved by the simulation,
/// never two of one body. The layers of a body's parts are weighed part by part.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const SimObject& a = SimOfProxy(proxy0);
        const SimObject& b = SimOfProxy(proxy1);
        const PhysicsBody* body = BodyOf(a);
        if (body && body == BodyOf(b)) return false;
        const bool hasTrigger = (a.lone && a.lone->isTrigger) || (b.lone && b.lone->isTrigger);
        if (!hasTrigger && !IsMoving(a) && !IsMoving(b)) return false;
        return !a.lone || !b.lone || ProcessWide<Layers>().Meet(a.lone->layer, b.lone->layer);
    }
};

bool PartsMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const ColliderProxy* a = PhysicsWorld::ProxyOf(*first);
    const ColliderProxy* b = PhysicsWorld::ProxyOf(*second);
    return !a || !b || ProcessWide<Layers>().Meet(a->layer, b->layer);
}

/// Triggers only sense: their pairs are tested after the step, and never simulated.
struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return a->hasContactResponse() && b->hasContactResponse() && btCollisionDispatcher::needsCollision(a, b);
    }
};

/// Keeps each object's list of the trigger pairs that it is in.
struct PairTracker : btOverlappingPairCallback {
    explicit PairTracker(Contacts& contactList) : contacts(contactList) {}

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override {
        contacts.Pair(SimOfProxy(proxy0), SimOfProxy(proxy1));
        return nullptr;
    }
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher*) override {
        contacts.Unpair(SimOfProxy(proxy0), SimOfProxy(proxy1));
        return nullptr;
    }
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) override {
        contacts.Forget(SimOfProxy(proxy));
    }

    Contacts& contacts;
};

/// Wakes the bodies that rest on, or are about to meet, something that the simulation does not move.
struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

struct PhysicsWorld::Library {
    explicit Library(Contacts& contacts) : pairs(contacts) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&pairs);
        // Only what is awake has its bounds brought up to date by the step; the rest is updated where it changes.
        world.setForceUpdateAllAabbs(false);
        gCompoundChildShapePairCallback = &PartsMeet;
        gCompoundCompoundChildShapePairCallback = &PartsMeet;
    }
    ~Library() {
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }

    // The broadphase calls the first two, so they outlive it.
    PairFilter filter;
    PairTracker pairs;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

ColliderProxy::ColliderProxy(Collider& owner, unsigned serialNumber) : collider(owner), serial(serialNumber) {}

ColliderProxy::~ColliderProxy() = default;

SimObject& ColliderProxy::Sim() {
    return IsPart() ? body->sim : sim;
}

PhysicsWorld& PhysicsWorld::Get() {
    return ProcessWide<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : contacts(std::make_unique<Contacts>()) {
    library = std::make_unique<Library>(*contacts);
    SetGravity(gravity);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Join(Collider& collider) {
    auto& proxy = collider.proxy = std::make_unique<ColliderProxy>(collider, ++lastSerial);
    proxy->isTrigger = collider.IsTrigger();
    proxy->layer = collider.Object().layer;
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    proxy->body = rigidbody ? &rigidbody->Body() : nullptr;
    proxy->volume = collider.Volume();
    proxy->body && !proxy->isTrigger ? JoinAsPart(*proxy) : JoinAlone(*proxy);

    Transform& transform = collider.GetTransform();
    proxy->movedHandler = transform.OnMoved.Add([this, raw = proxy.get()] { Queue(*raw); });
    transform.Version();
}

void PhysicsWorld::JoinAsPart(ColliderProxy& proxy) {
    PhysicsBody& body = *proxy.body;
    proxy.volume = InFrameOf(body.rigidbody.GetTransform(), proxy.volume);
    proxy.shape = MakeShape(proxy.volume, proxy);
    body.shape->addChildShape(btTransform::getIdentity(), proxy.shape.get());
    body.parts.push_back(&proxy);
    Reshape(body);
}

void PhysicsWorld::JoinAlone(ColliderProxy& proxy) {
    proxy.shape = MakeShape(proxy.volume, proxy);
    proxy.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *proxy.object;
    object.setCollisionShape(proxy.shape.get());
    object.setWorldTransform(ToBullet(proxy.volume.center, proxy.volume.rotation));
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (proxy.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object.setUserPointer(&proxy.sim);
    proxy.sim.object = &object;
    proxy.sim.lone = &proxy;
    proxy.sim.order = proxy.serial;
    library->world.addCollisionObject(&object);
    // Static objects never fall asleep or wake: they cost nothing while they stand still.
    object.setActivationState(ISLAND_SLEEPING);
    if (!proxy.isTrigger) WakeBodiesNear(object);
    contacts->Mark(proxy.sim);
}

void PhysicsWorld::Leave(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy;
    contacts->Forget(proxy);
    collider.GetTransform().OnMoved.Remove(proxy.movedHandler);
    if (proxy.IsPart()) {
        PhysicsBody& body = *proxy.body;
        body.shape->removeChildShape(proxy.shape.get());
        std::erase(body.parts, &proxy);
        Reshape(body);
    } else {
        if (!proxy.isTrigger) WakeBodiesNear(*proxy.object);
        library->world.removeCollisionObject(proxy.object.get());
        contacts->Forget(proxy.sim);
    }
    collider.proxy.reset();
}

void PhysicsWorld::Queue(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isQueued, true)) queuedColliders.emplace_back(&proxy.collider);
}

void PhysicsWorld::Queue(PhysicsBody& body) {
    if (!std::exchange(body.isQueued, true)) queuedBodies.emplace_back(&body.rigidbody);
}

void PhysicsWorld::Synchronise() {
    // Bodies first, so that their parts are measured against the pose that the bodies will have.
    for (size_t i = 0; i < queuedBodies.size(); ++i) {
        if (Rigidbody* rigidbody = queuedBodies[i]; rigidbody && rigidbody->body) Synchronise(*rigidbody->body);
    }
    queuedBodies.clear();
    for (size_t i = 0; i < queuedColliders.size(); ++i) {
        if (Collider* collider = queuedColliders[i]; collider && collider->proxy) Synchronise(*collider->proxy);
    }
    queuedColliders.clear();
}

void PhysicsWorld::Synchronise(ColliderProxy& proxy) {
    proxy.isQueued = false;
    ColliderVolume volume = proxy.collider.Volume();
    if (proxy.IsPart()) volume = InFrameOf(proxy.body->rigidbody.GetTransform(), volume);
    const bool isResized = !IsSameSize(volume, proxy.volume);
    if (!isResized && IsSamePose(volume, proxy.volume)) return;
    proxy.volume = volume;
    if (isResized) proxy.shape = Reshaped(proxy);
    proxy.IsPart() ? Reshape(*proxy.body) : Place(proxy);
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Reshaped(ColliderProxy& proxy) {
    auto shape = MakeShape(proxy.volume, proxy);
    if (proxy.IsPart()) {
        proxy.body->shape->removeChildShape(proxy.shape.get());
        proxy.body->shape->addChildShape(btTransform::getIdentity(), shape.get());
    } else {
        proxy.object->setCollisionShape(shape.get());
        library->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy.object->getBroadphaseHandle(),
                                                                           &library->dispatcher);
    }
    return shape;
}

void PhysicsWorld::Place(ColliderProxy& proxy) {
    btCollisionObject& object = *proxy.object;
    if (!proxy.isTrigger) WakeBodiesNear(object);
    object.setWorldTransform(ToBullet(proxy.volume.center, proxy.volume.rotation));
    library->world.updateSingleAabb(&object);
    if (!proxy.isTrigger) WakeBodiesNear(object);
    contacts->Mark(proxy.sim);
}

void PhysicsWorld::Simulate(float deltaTime) {
    Synchronise();
    library->world.stepSimulation(deltaTime, 0);
    WriteBack();
    Synchronise();
    contacts->Detect(library->world);
}

void PhysicsWorld::ReportContacts() {
    contacts->Report();
}

void PhysicsWorld::ReplayTriggerEnters(const ColliderProxy& trigger) {
    contacts->Replay(trigger);
}

void PhysicsWorld::WriteBack() {
    for (PhysicsBody* body : bodies) {
        const btRigidBody& simulated = *body->body;
        if (simulated.isStaticOrKinematicObject() || !simulated.isActive()) continue;
        const Quat rotation = FromBullet(simulated.getWorldTransform().getRotation());
        Transform& transform = body->rigidbody.GetTransform();
        transform.SetPosition(FromBullet(simulated.getWorldTransform().getOrigin()) - rotation * body->centerOfMass);
        transform.SetRotation(rotation);
        body->syncedVersion = transform.Version();
        contacts->Mark(body->sim);
    }
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    Waker waker;
    library->broadphase.aabbTest(min, max, waker);
}

void PhysicsWorld::SetGravity(const Vec3& newGravity) {
    gravity = newGravity;
    library->world.setGravity(ToBullet(gravity));
}

btDiscreteDynamicsWorld& PhysicsWorld::Simulation() {
    return library->world;
}

ColliderProxy* PhysicsWorld::ProxyOf(const btCollisionObject& object, int part) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) return ProxyOf(shape);
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    return part >= 0 && part < compound.getNumChildShapes() ? ProxyOf(*compound.getChildShape(part)) : nullptr;
}

ColliderProxy* PhysicsWorld::ProxyOf(const btCollisionShape& shape) {
    return static_cast<ColliderProxy*>(shape.getUserPointer());
}

SimObject* PhysicsWorld::SimOf(const btCollisionObject& object) {
    return static_cast<SimObject*>(object.getUserPointer());
}

}  // namespace Engine
