// Routes the pad to the entity that carries this: its movement and its rope swing.
#pragma once

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

class PlayerInputComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        isInputting = false;
        moveComponent = nullptr;
        swingComponent = nullptr;
        OnStarted.Clear();
        OnStopped.Clear();
    }

    /// Degrees by which a pad vector turns before it becomes a move direction.
    float cameraAngle = 45;

    /// The finger is down and the pad is shown.
    bool isInputting = false;
    /// The same entity's, when it has one.
    Ref<MoveComponent> moveComponent;
    Ref<SwingComponent> swingComponent;
    /// After the pad is shown.
    Callbacks<> OnStarted;
    /// After the pad is hidden. Pay-in points and converters add and remove their own handlers here.
    Callbacks<> OnStopped;
};

class PlayerInputComponentGroup final : public ComponentGroup<PlayerInputComponentGroup, PlayerInputComponent> {};

/// Hands the pad to every entity with a `PlayerInputComponent`: to its movement and to its swing, which is asked to
/// start at every knob movement and refuses while it cannot.
class PlayerInputSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    /// Counter-clockwise, in degrees.
    static Vec2 RotateVector(Vec2 vector, float angleDegrees);

private:
    void Setup(PlayerInputComponent& input);
    void OnStartInput();
    void OnMoveInput(Vec2 vector);
    void OnStopInput();
};

}  // namespace Kelvane
