// Behaviours that stage scenes: an enemy that goes for the player in a test scene, and the touches that shape a
// scene for recording promotional footage.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Engine {
class Animator;
class Material;
}  // namespace Engine

namespace Kelvane {

class GameManager;

/// On an enemy's entity object: a second after it starts, the enemy chases and attacks the player.
class Test_AttackPlayer final : public Behaviour {
public:
    void Start() override;
    /// Lets the enemy of this object move and attack, and sends it after the player.
    void AttackPlayer();

    Ref<GameManager> gameManager;
};

/// The same for a boss, which first wakes from stone.
class Test_AttackPlayer_Boss final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    Ref<Engine::Animator> animator;
    Ref<GameManager> gameManager;
};

/// Enables the virtual camera on its own object after a delay.
class Ads_DelayEnableVCam final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Seconds after it starts.
    float delay = 3;
};

/// Stops what comes into its trigger and presses it down.
class Ads_DisableNavigationAgentOnEnter final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// Downward impulse.
    float forceDownPower = 50;

    /// Found when the object wakes.
    Ref<GameManager> gameManager;
};

/// Sets the health of its own entity, without a death, and shows its bar.
class Ads_ForceHealthToOne final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void ForceHealth();

    int currentHealth = 10;
    Ref<GameManager> gameManager;
};

/// Turns and tints the sky, and turns its own object, from a while after it starts.
class Ads_RotateSkybox final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    /// One frame of the turn and the tint.
    void Turn(float deltaTime);

    /// The sky whose environment it turns and tints.
    Engine::Material* skybox = nullptr;
    /// Seconds after it starts.
    float delay = 1;
    /// Degrees a second, of the sky and, along `rotateSelf`, of the object.
    float rotationSpeed = 1;
    Color skyboxColor = WHITE;
    /// Share of the way to `skyboxColor` a second.
    float skyboxColorLerpSpeed = 1;
    /// World axes about which the object turns.
    Vec3 rotateSelf{1, 0, 0};
};

}  // namespace Kelvane
