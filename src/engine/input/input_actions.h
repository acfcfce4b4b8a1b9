// Named actions over the pointer. A button action bound to the press starts and performs when the finger goes down
// and is cancelled when it lifts, or when the action is disabled during the press; a value action bound to the
// position performs at every position the pointer reports. Maps group actions, and an asset owns its maps.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callbacks.h"
#include "engine/core/math.h"

namespace Engine {

struct PointerEvent;
class InputAction;

enum class InputActionPhase { Started, Performed, Canceled };
enum class InputActionType { Button, Value };

struct InputActionCallbackContext {
    InputActionPhase phase = InputActionPhase::Performed;
    const InputAction* action = nullptr;
    /// A button's 0 or 1 in x; a position in pixels from the bottom left.
    Vec2 value{0};
    /// Where the pointer was when this happened, in pixels from the bottom left.
    Vec2 pointerPosition{0};

    template <class T>
    T ReadValue() const {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else {
            return value;
        }
    }
};

/// One phase's subscribers. Each subscriber holds one handler here, so that it can take it back by itself alone.
class InputActionEvent {
public:
    using Handler = std::function<void(const InputActionCallbackContext&)>;

    void Add(const void* subscriber, Handler handler);
    void Remove(const void* subscriber);
    void operator()(const InputActionCallbackContext& context) const { callbacks(context); }

private:
    Callbacks<const InputActionCallbackContext&> callbacks;
    std::vector<std::pair<const void*, HandlerId>> subscribers;
};

struct InputBinding {
    std::string id;
    /// "<Pointer>/press" or "<Pointer>/position".
    std::string path;
    std::string action;
    std::string groups;

    /// A mask matches a binding when each of its non-empty fields equals the binding's.
    bool Matches(const InputBinding& binding) const;
};

struct InputControlScheme {
    std::string name;
};

class InputAction {
public:
    InputAction(std::string actionName, std::string actionId, InputActionType actionType, std::string controlType,
                bool checksInitialState);

    void Enable();
    /// Cancels a press in progress.
    void Disable();
    bool enabled() const { return isEnabled; }
    bool inProgress() const { return isInProgress; }

    // The asset hands these over each frame.
    /// Reports the present position, once after enabling, unless this frame brings one.
    void CheckInitialState(const std::vector<PointerEvent>& events);
    void Process(const PointerEvent& event);

    const std::string name;
    const std::string id;
    const InputActionType type;
    /// "Vector2" for a position; empty for a button.
    const std::string expectedControlType;
    /// On enabling, a value action reports the pointer's present position at the next update.
    const bool initialStateCheck;
    std::vector<InputBinding> bindings;

    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent canceled;

private:
    bool IsBoundTo(const char* path) const;
    void Raise(const InputActionEvent& event, InputActionPhase phase, Vec2 value, Vec2 pointerPosition) const;

    bool isEnabled = false;
    bool isInProgress = false;
    bool isCheckingInitialState = false;
};

class InputActionMap {
public:
    explicit InputActionMap(std::string mapName, std::string mapId) : name(std::move(mapName)), id(std::move(mapId)) {}

    InputAction& AddAction(std::unique_ptr<InputAction> action);
    /// By name or id; null when missing unless `throwIfNotFound`, which makes that an error.
    InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const;
    void Enable();
    void Disable();
    /// While any of its actions is.
    bool enabled() const;

    const std::string name;
    const std::string id;
    std::vector<std::unique_ptr<InputAction>> actions;
};

struct InputActionDefinition {
    const char* map;
    const char* action;
    const char* id;
    InputActionType type;
    const char* expectedControlType;
    bool initialStateCheck;
    const char* bindingId;
    const char* bindingPath;
};

class InputActionAsset {
public:
    /// One action with one plain binding a row; rows of the same map share it.
    InputActionAsset(std::string assetName, const std::vector<InputActionDefinition>& definition);

    /// "map/action", or an action's name or id in any map.
    InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const;
    InputActionMap* FindActionMap(const std::string& nameOrId, bool throwIfNotFound = false) const;
    /// Index among `bindings()` of the first binding the mask matches, and its action; -1 and null when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    bool Contains(const InputAction& action) const;
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;
    void Enable();
    void Disable();
    /// Hands this frame's pointer events to the enabled actions; the owner calls it once a frame.
    void Update();

    const std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<std::string>> devices;
    std::vector<InputControlScheme> controlSchemes;

private:
    std::vector<InputAction*> updating;
};

}  // namespace Engine
