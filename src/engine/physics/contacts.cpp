#include "engine/physics/contacts.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/process_wide.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Gathers every pair of a trigger and a collider that the two objects bring together.
struct TriggerTest : btCollisionWorld::ContactResultCallback {
    explicit TriggerTest(std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& into) : found(into) { found.clear(); }

    std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& found;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        ColliderProxy* a = PhysicsWorld::ProxyOf(*first->getCollisionShape());
        ColliderProxy* b = PhysicsWorld::ProxyOf(*second->getCollisionShape());
        const bool counts = a && b && (a->isTrigger || b->isTrigger) && (!a->body || a->body != b->body) &&
                            ProcessWide<Layers>().Meet(a->layer, b->layer);
        if (counts && point.getDistance() <= 0) found.emplace_back(a, b);
        return 0;
    }
};

bool IsAwake(ColliderProxy& proxy) {
    return proxy.Sim().object->isActive();
}

SceneObject& CollisionReceiver(Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    return body ? body->Object() : collider.Object();
}

}  // namespace

std::strong_ordering Contacts::Touch::operator<=>(const Touch& other) const {
    return std::pair(first->serial, second->serial) <=> std::pair(other.first->serial, other.second->serial);
}

void Contacts::Mark(SimObject& object) {
    if (std::exchange(object.markedStep, step) != step) marked.push_back(&object);
}

void Contacts::Pair(SimObject& first, SimObject& second) {
    const bool hasTrigger = (first.lone && first.lone->isTrigger) || (second.lone && second.lone->isTrigger);
    if (!hasTrigger || std::ranges::count(first.triggerPartners, &second) > 0) return;
    first.triggerPartners.push_back(&second);
    second.triggerPartners.push_back(&first);
    Mark(first);
    Mark(second);
}

void Contacts::Unpair(SimObject& first, SimObject& second) {
    if (std::erase(first.triggerPartners, &second) + std::erase(second.triggerPartners, &first) == 0) return;
    Mark(first);
    Mark(second);
}

void Contacts::Forget(SimObject& object) {
    for (SimObject* partner : std::exchange(object.triggerPartners, {})) Unpair(*partner, object);
    std::erase(marked, &object);
    object.markedStep = 0;
}

void Contacts::Forget(const ColliderProxy& proxy) {
    const auto involves = [&proxy](const Touch& touch) { return touch.first == &proxy || touch.second == &proxy; };
    std::erase_if(triggerTouches, involves);
    std::erase_if(collisionTouches, involves);
}

void Contacts::Detect(btCollisionWorld& world) {
    const auto isMarked = [this](ColliderProxy& proxy) { return proxy.Sim().markedStep == step; };
    TestTriggerPairs(world);
    Reconcile(triggerTouches, true,
              [&](const Touch& touch) { return isMarked(*touch.first) || isMarked(*touch.second); });
    ReadCollisions(world);
    Reconcile(collisionTouches, false,
              [](const Touch& touch) { return IsAwake(*touch.first) || IsAwake(*touch.second); });
    std::ranges::sort(pending, {}, [](const Event& event) { return std::pair(event.firstSerial, event.secondSerial); });
    marked.clear();
    ++step;
}

Contacts::Touch Contacts::Ordered(ColliderProxy& first, ColliderProxy& second) {
    return first.serial < second.serial ? Touch{&first, &second} : Touch{&second, &first};
}

void Contacts::TestTriggerPairs(btCollisionWorld& world) {
    TriggerTest test(triggerPairs);
    for (SimObject* object : marked) {
        for (SimObject* partner : object->triggerPartners) {
            // A pair of two marked objects is tested once, and always in the same direction.
            if (partner->markedStep == step && partner->order < object->order) continue;
            const bool isFirst = object->order < partner->order;
            world.contactPairTest(isFirst ? object->object : partner->object,
                                  isFirst ? partner->object : object->object, test);
        }
    }
    confirmed.clear();
    for (const auto& [a, b] : test.found) confirmed.push_back(Ordered(*a, *b));
}

void Contacts::ReadCollisions(btCollisionWorld& world) {
    confirmed.clear();
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (!a.isActive() && !b.isActive()) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            ColliderProxy* first = PhysicsWorld::ProxyOf(a, point.m_index0);
            ColliderProxy* second = PhysicsWorld::ProxyOf(b, point.m_index1);
            if (first && second) confirmed.push_back(Ordered(*first, *second));
        }
    }
}

template <class IsRetested>
void Contacts::Reconcile(std::vector<Touch>& touching, bool areTriggers, IsRetested isRetested) {
    std::ranges::sort(confirmed);
    confirmed.erase(std::unique(confirmed.begin(), confirmed.end()), confirmed.end());
    const auto report = [&](Kind kind, const Touch& touch) {
        pending.push_back(
            {kind, &touch.first->collider, &touch.second->collider, touch.first->serial, touch.second->serial});
    };

    std::erase_if(touching, [&](const Touch& touch) {
        if (!isRetested(touch) || std::ranges::binary_search(confirmed, touch)) return false;
        report(areTriggers ? Kind::TriggerExit : Kind::CollisionExit, touch);
        return true;
    });
    const size_t before = touching.size();
    for (const Touch& touch : confirmed) {
        if (std::ranges::binary_search(touching.begin(), touching.begin() + before, touch)) continue;
        report(areTriggers ? Kind::TriggerEnter : Kind::CollisionEnter, touch);
        touching.push_back(touch);
    }
    // Sorting in place takes no memory, unlike a merge.
    std::ranges::sort(touching);
}

void Contacts::Report() {
    std::swap(pending, reporting);
    for (const Event& event : reporting) {
        if (IsCurrent(event)) Deliver(event, *event.first, *event.second);
        if (IsCurrent(event)) Deliver(event, *event.second, *event.first);
    }
    reporting.clear();
}

void Contacts::Deliver(const Event& event, Collider& receiver, Collider& other) const {
    const bool isTrigger = event.kind == Kind::TriggerEnter || event.kind == Kind::TriggerExit;
    const SceneObject& object = isTrigger ? receiver.Object() : CollisionReceiver(receiver);
    const Collision collision{&other, other.AttachedRigidbody()};
    // A callback may add behaviours, or switch either collider off, which drops the rest.
    for (size_t i = 0; i < object.Behaviours().size() && IsCurrent(event); ++i) {
        Behaviour& behaviour = *object.Behaviours()[i];
        switch (event.kind) {
            case Kind::TriggerEnter: behaviour.OnTriggerEnter(other); break;
            case Kind::TriggerExit: behaviour.OnTriggerExit(other); break;
            case Kind::CollisionEnter: behaviour.OnCollisionEnter(collision); break;
            case Kind::CollisionExit: behaviour.OnCollisionExit(collision); break;
        }
    }
}

bool Contacts::IsCurrent(const Event& event) {
    const auto isOn = [](const Collider* collider, unsigned serial) {
        return collider && collider->proxy && collider->proxy->serial == serial;
    };
    return isOn(event.first, event.firstSerial) && isOn(event.second, event.secondSerial);
}

}  // namespace Engine
