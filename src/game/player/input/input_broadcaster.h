// Relays the pointer of the base scene: a press, its release, and the pointer's position in screen pixels. A press
// that lands on the interface belongs to the interface, so none of it reaches the game.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/vocabulary.h"
#include "framework/game_system.h"
#include "game/player/input/kelvane_input.h"

namespace Kelvane {

class InputBroadcasterComponent final : public Behaviour, public IPlayerActions {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    /// Ends a press in progress, as lifting the finger would.
    void OnDisable() override;
    void OnDestroy() override;

    /// Only the start and the cancellation of a press count.
    void OnTap(const InputActionCallbackContext& context) override;
    void OnTapPos(const InputActionCallbackContext& context) override;

    /// The press started.
    Callbacks<> OnInputTap;
    /// The finger was lifted.
    Callbacks<> OnInputReleaseTap;
    /// Every pointer position, in screen pixels.
    Callbacks<Vec2> OnInputTapPos;
    /// Lives from waking to destruction; its actions are enabled while this is.
    std::unique_ptr<KelvaneInput> input;

private:
    /// The present press began over the interface.
    bool isIgnoringPress = false;
};

/// Puts the broadcaster's press, release and positions on the bus; positions only while pressed.
class InputBroadcasterSystem final : public AGameSystem {
public:
    explicit InputBroadcasterSystem(InputBroadcasterComponent* component = nullptr);
    ~InputBroadcasterSystem() override;

    void SetupEvents() override;

    Ref<InputBroadcasterComponent> component;
    bool isTapping = false;

private:
    void OnInputClick();
    void OnInputReleaseClick();
    void OnInputPos(Vec2 position);

    HandlerId clickHandler{};
    HandlerId releaseHandler{};
    HandlerId posHandler{};
};

}  // namespace Kelvane
