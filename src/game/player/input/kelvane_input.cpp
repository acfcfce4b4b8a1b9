/*
 * Builds an input asset from a fixed table and connects receivers to its two actions. The wrapper
 * owns the asset and caches raw pointers into it, which the PlayerActions view dereferences, so
 * the view works only until Dispose. The wrapper's receiver list guards against double
 * subscription and has to stay in step with the handlers on the actions.
 */
#include "game/player/input/kelvane_input.h"

#include <algorithm>

namespace Kelvane {

namespace {

using Engine::InputActionType;
using Context = InputActionCallbackContext;

const std::vector<Engine::InputActionDefinition>& Definition() {
    static const std::vector<Engine::InputActionDefinition> rows{
        {"Player", "Tap", "8f1c2a64-0b3d-4e5a-9c71-2d6e4f80a1b1", InputActionType::Button, "", false,
         "3a9e7c12-5f4b-4d28-8e6a-1b0c9d7f2e31", "<Pointer>/press"},
        {"Player", "TapPos", "c47d2e90-6a1f-4b3c-8d5e-7f2a9b0c1d42", InputActionType::Value, "Vector2", true,
         "e15b8a37-2c9d-4f6e-a0b4-3d7c5e9f8a53", "<Pointer>/position"},
    };
    return rows;
}

}  // namespace

KelvaneInput::KelvaneInput() : asset(std::make_unique<InputActionAsset>("KelvaneInput", Definition())) {
    m_Player = asset->FindActionMap("Player", true);
    // The true argument makes a missing action throw here, so Tap and TapPos can dereference the
    // pointers unchecked.
    m_Player_Tap = m_Player->FindAction("Tap", true);
    m_Player_TapPos = m_Player->FindAction("TapPos", true);
}

void KelvaneInput::Dispose() {
    // Receivers need no unsubscribing, because their handlers sit on actions that go with the
    // asset.
    m_PlayerActionsCallbackInterfaces.clear();
    m_Player = nullptr;
    m_Player_Tap = nullptr;
    m_Player_TapPos = nullptr;
    asset.reset();
}

InputAction& PlayerActions::Tap() const {
    return *m_Wrapper->m_Player_Tap;
}

InputAction& PlayerActions::TapPos() const {
    return *m_Wrapper->m_Player_TapPos;
}

InputActionMap& PlayerActions::Get() const {
    return *m_Wrapper->m_Player;
}

void PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    std::vector<IPlayerActions*>& registered = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    // A second registration would deliver every phase twice.
    if (!instance || std::ranges::find(registered, instance) != registered.end()) return;
    registered.push_back(instance);
    const auto subscribe = [instance](InputAction& action, void (IPlayerActions::*method)(const Context&)) {
        // One handler serves all three phases, so receivers tell them apart by context.phase. The
        // instance is also the key by which UnregisterCallbacks removes it.
        const auto handler = [instance, method](const Context& context) { (instance->*method)(context); };
        action.started.Add(instance, handler);
        action.performed.Add(instance, handler);
        action.canceled.Add(instance, handler);
    };
    subscribe(Tap(), &IPlayerActions::OnTap);
    subscribe(TapPos(), &IPlayerActions::OnTapPos);
}

// Leaves the receiver list alone, so a receiver still listed there would be ignored by
// AddCallbacks. RemoveCallbacks takes care of both.
void PlayerActions::UnregisterCallbacks(IPlayerActions* instance) const {
    for (InputAction* action : {&Tap(), &TapPos()}) {
        action->started.Remove(instance);
        action->performed.Remove(instance);
        action->canceled.Remove(instance);
    }
}

void PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    std::vector<IPlayerActions*>& registered = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    const auto found = std::ranges::find(registered, instance);
    if (found == registered.end()) return;
    registered.erase(found);
    UnregisterCallbacks(instance);
}

void PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    // RemoveCallbacks would erase from the list being walked, so only the subscriptions go here
    // and the list is cleared afterwards.
    for (IPlayerActions* registered : m_Wrapper->m_PlayerActionsCallbackInterfaces) UnregisterCallbacks(registered);
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

}  // namespace Kelvane
