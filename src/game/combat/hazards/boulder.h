// A boulder that falls until it is near the ground, then rolls toward its end point and hurts what it hits.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Engine {
class Rigidbody;
}

namespace Kelvane {

class GameManager;

/// Needs a rigid body on its own object.
class DuObj_Boulder final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    /// Falls, or rolls toward `endPos`.
    void FixedUpdate() override;
    /// Hurts what it hits.
    void OnCollisionEnter(const Collision& collision) override;
    bool TryGetGameManager();

    /// None: it only falls.
    Ref<Transform> endPos;
    /// Velocity change a physics step toward `endPos`.
    float rollSpeed = 10;
    /// Units per second.
    float maxSpeed = 10;
    /// Height of its bottom above which it falls instead of rolling.
    float applyExtraGravityYThreshold = 0.5f;
    /// Downward force while it falls.
    float extraGravity = 50;
    /// A hit, which respects immunity.
    int damage = 10;

    /// Taken when the object wakes.
    Ref<Engine::Rigidbody> rb;
    /// Found on first use.
    Ref<GameManager> gameManager;
};

}  // namespace Kelvane
