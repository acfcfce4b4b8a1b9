// Pressure plates, pressed by one root object at a time: one that raises spikes and hurts who stands on it, and one
// that runs a designer's calls.
#pragma once

#include <cstdint>

#include "engine/core/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Kelvane {

class GameManager;

/// A presser that dies, is grabbed or is destroyed reports no exit: each frame the plate lets go of a presser whose
/// collider is gone, switched off or no longer on a root object, as if it had stepped off.
class DuObj_PlateSpiky final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void PlayPlatePressedAnimation();
    void PlayPlateUnpressedAnimation();
    void PlaySpikesAnimation();
    /// One hit, without immunity, on the health that the collider belongs to.
    void ApplyDamage(Engine::Collider* collider);
    bool TryGetGameManager();

private:
    void Release();

public:
    /// False makes it a plain plate.
    bool canApplyDamage = true;
    /// One hit a press, without immunity.
    int damage = 33;
    Ref<Transform> plate;
    /// Local height when pressed.
    float plateMinY = -0.15f;
    /// Local height when released.
    float plateMaxY = 0;
    /// Seconds of a plate movement.
    float plateAnimationDuration = 0.33f;
    Ref<Transform> spikes;
    /// Rise of the spikes over their animation, at 0 to 1, held within 0 to 1.
    Curve spikesAnimationCurve;
    /// Local height when hidden.
    float spikesMinY = -3;
    /// Local height when raised.
    float spikesMaxY = 0;
    /// Seconds of the spike animation.
    float spikesAnimationDuration = 3;

    /// The one pressing the plate.
    Ref<Engine::Collider> enteredCol;
    /// Held down, also by a presser that has since been destroyed.
    bool isPressed = false;
    RoutineHandle corSpikes;
    RoutineHandle corPlate;
    /// Found on first use.
    Ref<GameManager> gameManager;
};

/// Lets go of a presser that is gone in the same way as the spiky plate.
class DuObj_PlateTrigger final : public Behaviour {
public:
    /// When the calls run: on a press, on a release, or only when asked by a call.
    enum class TriggerMode : std::int32_t { Enter = 0, Exit = 1, Script = 2 };
    enum class PressStatus : std::int32_t { Pressed = 0, Unpressed = 1 };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    /// For designer calls: fires in the mode `Script` only.
    void InvokeEventByScript();
    void InvokeEvent();
    void PlayPlatePressedAnimation();
    void PlayPlateUnpressedAnimation();
    bool TryGetGameManager();

private:
    void Release();

public:
    TriggerMode triggerMode = TriggerMode::Enter;
    /// The plate's height when the object wakes.
    PressStatus initialPressStatus = PressStatus::Unpressed;
    SceneEvent onTriggered;
    Ref<Transform> plate;
    float plateMinY = -0.15f;
    float plateMaxY = 0;
    float plateAnimationDuration = 0.33f;

    Ref<Engine::Collider> enteredCol;
    bool isPressed = false;
    RoutineHandle corPlate;
    /// It raises nothing on the bus.
    Ref<GameManager> gameManager;
};

}  // namespace Kelvane
