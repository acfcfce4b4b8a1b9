/*
 * Turns the input actions' callbacks into press, release and position events and forwards them to
 * the game bus. The component owns the input and drops whole presses that began over the
 * interface. The system listens to the component and lets positions through only between a press
 * and its release.
 */
#include "game/player/input/input_broadcaster.h"

#include "engine/ui/interface_input.h"

namespace Kelvane {

void InputBroadcasterComponent::Awake() {
    // Enabling, updating and disabling use input unchecked, so it must exist before any of them
    // runs.
    input = std::make_unique<KelvaneInput>();
    input->Player().AddCallbacks(this);
}

void InputBroadcasterComponent::OnEnable() {
    input->Enable();
}

void InputBroadcasterComponent::Update() {
    input->Update();
}

void InputBroadcasterComponent::OnDisable() {
    input->Disable();
}

// An object that never woke has no input.
void InputBroadcasterComponent::OnDestroy() {
    if (!input) return;
    input->Dispose();
    input.reset();
}

void InputBroadcasterComponent::OnTap(const InputActionCallbackContext& context) {
    if (context.phase == InputActionPhase::Started) {
        // Decided once, at the start of the press, so a drag from a button out over the game is
        // still ignored.
        isIgnoringPress = IsOverInterface(context.pointerPosition);
        if (!isIgnoringPress) OnInputTap();
    } else if (context.phase == InputActionPhase::Canceled) {
        // Reads and clears the flag together: an ignored press reports no release, and the next
        // one starts afresh.
        if (!std::exchange(isIgnoringPress, false)) OnInputReleaseTap();
    }
}

void InputBroadcasterComponent::OnTapPos(const InputActionCallbackContext& context) {
    if (!isIgnoringPress) OnInputTapPos(context.ReadValue<Vec2>());
}

InputBroadcasterSystem::InputBroadcasterSystem(InputBroadcasterComponent* broadcaster) : component(broadcaster) {}

// The broadcaster may outlive the system, so the system takes its handlers back.
InputBroadcasterSystem::~InputBroadcasterSystem() {
    if (!component) return;
    component->OnInputTap.Remove(clickHandler);
    component->OnInputReleaseTap.Remove(releaseHandler);
    component->OnInputTapPos.Remove(posHandler);
}

void InputBroadcasterSystem::SetupEvents() {
    if (!component) return;
    clickHandler = component->OnInputTap.Add(this, &InputBroadcasterSystem::OnInputClick);
    releaseHandler = component->OnInputReleaseTap.Add(this, &InputBroadcasterSystem::OnInputReleaseClick);
    posHandler = component->OnInputTapPos.Add(this, &InputBroadcasterSystem::OnInputPos);
}

void InputBroadcasterSystem::OnInputClick() {
    isTapping = true;
    gameEvent->OnInputTap();
}

void InputBroadcasterSystem::OnInputReleaseClick() {
    isTapping = false;
    gameEvent->OnInputReleaseTap();
}

void InputBroadcasterSystem::OnInputPos(Vec2 position) {
    // Positions without a press pass the component's filter, so they are stopped here.
    if (isTapping) gameEvent->OnInputTapPos(position);
}

}  // namespace Kelvane
