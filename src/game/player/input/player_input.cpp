/*
 * Translates the pad's shown, position and hidden events into move and swing events for each
 * entity that has a PlayerInputComponent. Setup looks up the sibling components at spawn, and the
 * three handlers skip whichever is missing. Nothing is moved here; that is left to the listeners
 * on the bus.
 */
#include "game/player/input/player_input.h"

#include "engine/content/fields.h"
#include "game/player/movement/move.h"
#include "game/player/swing/swing.h"

namespace Kelvane {

void PlayerInputComponent::Describe(Fields& fields) {
    fields("cameraAngle", cameraAngle);
}

void PlayerInputSystem::SetupEvents() {
    OnSpawned<PlayerInputComponent>([this](PlayerInputComponent& input) { Setup(input); });
    gameEvent->OnVirtualPadShowed.Add(this, &PlayerInputSystem::OnStartInput);
    gameEvent->OnVirtualPadPos.Add(this, &PlayerInputSystem::OnMoveInput);
    gameEvent->OnVirtualPadHidden.Add(this, &PlayerInputSystem::OnStopInput);
}

Vec2 PlayerInputSystem::RotateVector(Vec2 vector, float angleDegrees) {
    // The factor is pi / 180, from degrees to radians. At 45 degrees {0, 1} becomes about {-0.707,
    // 0.707}; the length is kept, so the pad's strength survives the turn.
    const float angle = angleDegrees * 0.017453292f;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

void PlayerInputSystem::Setup(PlayerInputComponent& input) {
    // Has to come first, since it empties both references and clears the callbacks.
    input.ResetRuntimeData();
    input.moveComponent = input.owner->GetComponent<MoveComponent>();
    input.swingComponent = input.owner->GetComponent<SwingComponent>();
}

void PlayerInputSystem::OnStartInput() {
    entityManager->Foreach<PlayerInputComponentGroup>([this](PlayerInputComponentGroup& member) {
        PlayerInputComponent& input = *member.data1;
        input.isInputting = true;
        if (input.moveComponent) gameEvent->OnStartMoving(*input.moveComponent);
        if (input.swingComponent) gameEvent->OnStartSwinging(*input.swingComponent);
        // Raised last, so its handlers run after movement and swing have been told and with
        // isInputting already true.
        input.OnStarted();
    });
}

void PlayerInputSystem::OnMoveInput(Vec2 vector) {
    entityManager->Foreach<PlayerInputComponentGroup>([this, vector](PlayerInputComponentGroup& member) {
        PlayerInputComponent& input = *member.data1;
        if (input.moveComponent) gameEvent->OnMove(*input.moveComponent, RotateVector(vector, input.cameraAngle));
        // Asked again at each pad movement, so a swing refused earlier can begin without lifting
        // the finger.
        if (input.swingComponent) gameEvent->OnStartSwinging(*input.swingComponent);
    });
}

void PlayerInputSystem::OnStopInput() {
    entityManager->Foreach<PlayerInputComponentGroup>([this](PlayerInputComponentGroup& member) {
        PlayerInputComponent& input = *member.data1;
        input.isInputting = false;
        if (input.moveComponent) gameEvent->OnStopMoving(*input.moveComponent);
        if (input.swingComponent) gameEvent->OnStopSwinging(*input.swingComponent);
        input.OnStopped();
    });
}

}  // namespace Kelvane
