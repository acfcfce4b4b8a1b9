// A world with three layers, one physics step a frame, and a behaviour that writes down the callbacks that it hears.
#pragma once

#include "engine/content/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace Testing {

/// Notes "<its object>: enter <the other's object>", "exit", "hit" and "part" for collision enter and exit.
struct Listener : Behaviour {
    static inline std::vector<std::string> heard;

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.collider); }

    void Note(const char* what, const Collider& other) const {
        heard.push_back(Object().name + ": " + what + " " + other.Object().name);
    }
};

class PhysicsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.AddBehaviour<Listener>("Listener"); }

    void SetUp() override {
        Listener::heard.clear();
        // Ghosts meet the ground only.
        Write("settings.yaml", R"(
physicsStepsPerSecond: 60
layers: [Default, Ghost, Ground]
collisions: {Default: [Default, Ground], Ghost: [Ground]})");
    }

    static std::vector<std::string> TakeHeard() { return std::exchange(Listener::heard, {}); }
};

}  // namespace Testing
