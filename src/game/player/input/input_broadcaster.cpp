#include "game/player/input/input_broadcaster.h"

#include "engine/input/pointer.h"
#include "engine/ui/interface_input.h"

namespace Kelvane {

void InputBroadcasterComponent::Update() {
    for (const PointerEvent& event : Pointer::Get().FrameEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Press: Press(event.position); break;
            case PointerEvent::Kind::Move:
                if (!isIgnoringPress) OnInputTapPos(event.position);
                break;
            case PointerEvent::Kind::Release: Release(); break;
        }
    }
}

void InputBroadcasterComponent::OnDisable() {
    Release();
}

void InputBroadcasterComponent::Press(Vec2 position) {
    isPressing = true;
    isIgnoringPress = IsOverInterface(position);
    if (!isIgnoringPress) OnInputTap();
}

void InputBroadcasterComponent::Release() {
    if (!isPressing) return;
    isPressing = false;
    if (!std::exchange(isIgnoringPress, false)) OnInputReleaseTap();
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
    if (isTapping) gameEvent->OnInputTapPos(position);
}

}  // namespace Kelvane
