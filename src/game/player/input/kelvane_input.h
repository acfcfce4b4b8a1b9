// The game's input actions: one map, "Player", with the pointer's press ("Tap") and its position ("TapPos"), and a
// registry of receivers that hear every phase of both.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_actions.h"

namespace Kelvane {

using Engine::InputAction;
using Engine::InputActionAsset;
using Engine::InputActionCallbackContext;
using Engine::InputActionMap;
using Engine::InputActionPhase;
using Engine::InputBinding;
using Engine::InputControlScheme;

/// Hears the "Player" map: every phase of "Tap", then every phase of "TapPos".
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    virtual void OnTap(const InputActionCallbackContext& context) = 0;
    virtual void OnTapPos(const InputActionCallbackContext& context) = 0;
};

class KelvaneInput;

/// A view of the "Player" map over its wrapper; copies are free and all speak for the same map.
struct PlayerActions {
    explicit PlayerActions(KelvaneInput& wrapper) : m_Wrapper(&wrapper) {}

    InputAction& Tap() const;
    InputAction& TapPos() const;
    InputActionMap& Get() const;
    operator InputActionMap&() const { return Get(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }

    /// Ignores a missing receiver and one already registered.
    void AddCallbacks(IPlayerActions* instance) const;
    /// Takes back the receiver's subscriptions, registered or not.
    void UnregisterCallbacks(IPlayerActions* instance) const;
    /// Takes back a registered receiver.
    void RemoveCallbacks(IPlayerActions* instance) const;
    /// Makes the receiver the only one; a missing one leaves none.
    void SetCallbacks(IPlayerActions* instance) const;

    KelvaneInput* m_Wrapper;
};

class KelvaneInput {
public:
    using IPlayerActions = Kelvane::IPlayerActions;
    using PlayerActions = Kelvane::PlayerActions;

    KelvaneInput();
    KelvaneInput(const KelvaneInput&) = delete;
    KelvaneInput& operator=(const KelvaneInput&) = delete;

    std::optional<InputBinding>& bindingMask() const { return asset->bindingMask; }
    std::optional<std::vector<std::string>>& devices() const { return asset->devices; }
    const std::vector<InputControlScheme>& controlSchemes() const { return asset->controlSchemes; }
    bool Contains(const InputAction& action) const { return asset->Contains(action); }
    std::vector<InputAction*> GetEnumerator() const { return asset->actions(); }
    void Enable() const { asset->Enable(); }
    void Disable() const { asset->Disable(); }
    std::vector<InputBinding> bindings() const { return asset->bindings(); }
    InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const InputBinding& bindingMask, InputAction*& action) const {
        return asset->FindBinding(bindingMask, action);
    }
    PlayerActions Player() { return PlayerActions(*this); }
    /// Reads this frame's pointer; the owner calls it once a frame.
    void Update() const { asset->Update(); }
    /// Destroys the asset; the wrapper is of no further use.
    void Dispose();

    /// Null once disposed.
    std::unique_ptr<InputActionAsset> asset;
    InputActionMap* m_Player;
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    InputAction* m_Player_Tap;
    InputAction* m_Player_TapPos;
};

}  // namespace Kelvane
