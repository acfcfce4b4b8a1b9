// A body that is pushed away from its root, then sinks through the ground once its colliders turn into triggers,
// and is removed.
#pragma once

#include <vector>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/combat/effects/fragment_pose.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Kelvane {

class RagdollFaderComponent final : public IComponent {
public:
    /// The local pose of one collider's object as it was first spawned.
    struct PartInitialData : PiecePose {
        explicit PartInitialData(Engine::Collider& part);

        /// Null where the collider belongs to no body.
        Engine::Rigidbody* Rigidbody() const;

        Ref<Engine::Collider> Collider;
    };

    void Describe(Fields& fields) override;
    /// Solid again and back in the first pose, at rest, with a push of its own for this spawn.
    void ResetRuntimeData();

    /// The body's colliders.
    std::vector<Ref<Engine::Collider>> parts;
    /// Seconds before the sinking starts.
    float delay = 3;
    /// Seconds of sinking before removal.
    float fadeDuration = 1;
    /// Pushed away from the root.
    Ref<Engine::Rigidbody> forceTarget;
    /// Impulse a frame.
    float force = 22;
    /// Spread of the push either way.
    float forceRandomer = 5;
    /// Seconds during which the push is applied.
    float forceDuration = 0.175f;

    bool isInitialized = false;
    std::vector<PartInitialData> partsInitialData;
    float delayTimer = 0;
    float fadeTimer = 0;
    bool isFading = false;
    /// This spawn's push.
    float currentForce = 0;
    float forceTimer = 0;
};

class RagdollFaderComponentGroup final : public ComponentGroup<RagdollFaderComponentGroup, RagdollFaderComponent> {};

/// Pushes a ragdoll away from its root for a moment, lets it lie, then sinks it through the ground and removes it.
class RagdollFaderSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    static void Push(RagdollFaderComponent& ragdoll, float deltaTime);
    void Fade(RagdollFaderComponent& ragdoll, float deltaTime);
};

}  // namespace Kelvane
