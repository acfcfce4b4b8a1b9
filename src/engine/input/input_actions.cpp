/*
 * Turns one frame's pointer events into started, performed and canceled calls on named actions. An
 * asset builds its maps from a table of rows, and its Update offers each event to each action,
 * which answers only when enabled and bound to the matching path. Pointer::BeginFrame has to run
 * before Update, since the events and the present position are both read from the pointer.
 * Disabling an action can also call handlers, outside Update, when it cuts a press short.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/pointer.h"

namespace Engine {

namespace {

constexpr const char* PRESS_PATH = "<Pointer>/press";
constexpr const char* POSITION_PATH = "<Pointer>/position";

}  // namespace

// The subscriber's address is only a key and is not dereferenced here. Adding twice under one key
// keeps both handlers, and each Remove then takes off the earliest one left.
void InputActionEvent::Add(const void* subscriber, Handler handler) {
    subscribers.emplace_back(subscriber, callbacks.Add(std::move(handler)));
}

void InputActionEvent::Remove(const void* subscriber) {
    const auto found = std::ranges::find(subscribers, subscriber, &std::pair<const void*, HandlerId>::first);
    if (found == subscribers.end()) return;
    callbacks.Remove(found->second);
    subscribers.erase(found);
}

// Empty means "anything" on the mask's side only: a mask with just a path matches whatever the
// other fields hold, but a mask with groups set fails against a binding whose groups are empty. A
// mask with no field set matches every binding.
bool InputBinding::Matches(const InputBinding& binding) const {
    const auto same = [](const std::string& wanted, const std::string& held) {
        return wanted.empty() || wanted == held;
    };
    return same(id, binding.id) && same(path, binding.path) && same(action, binding.action) &&
           same(groups, binding.groups);
}

InputAction::InputAction(std::string actionName, std::string actionId, InputActionType actionType,
                         std::string controlType, bool checksInitialState)
    : name(std::move(actionName)),
      id(std::move(actionId)),
      type(actionType),
      expectedControlType(std::move(controlType)),
      initialStateCheck(checksInitialState) {}

void InputAction::Enable() {
    // A repeated call must not arm the initial check again, or the position would be reported a
    // second time.
    if (isEnabled) return;
    isEnabled = true;
    isCheckingInitialState = initialStateCheck;
}

void InputAction::Disable() {
    if (!isEnabled) return;
    isEnabled = false;
    isCheckingInitialState = false;
    // The flag is cleared before the handlers run, so one that reads inProgress or disables the
    // action again finds the press over, and the cancel is raised once.
    if (std::exchange(isInProgress, false))
        Raise(canceled, InputActionPhase::Canceled, Vec2(0), Pointer::Get().Position());
}

bool InputAction::IsBoundTo(const char* path) const {
    return std::ranges::any_of(bindings, [path](const InputBinding& binding) { return binding.path == path; });
}

void InputAction::Raise(const InputActionEvent& event, InputActionPhase phase, Vec2 value, Vec2 pointerPosition) const {
    event({phase, this, value, pointerPosition});
}

void InputAction::CheckInitialState(const std::vector<PointerEvent>& events) {
    // The exchange comes first so that the check is used up at the first update, whether or not
    // the action is bound to the position.
    if (!std::exchange(isCheckingInitialState, false) || !IsBoundTo(POSITION_PATH)) return;
    const auto isMove = [](const PointerEvent& event) { return event.kind == PointerEvent::Kind::Move; };
    // A move among the events reaches Process in the same update and reports a position there, so
    // reporting here as well would double it.
    if (std::ranges::none_of(events, isMove))
        Raise(performed, InputActionPhase::Performed, Pointer::Get().Position(), Pointer::Get().Position());
}

// The platform reports a position only when it has one to tell, and every press reports its own, so a press at the
// spot of the last one is still told.
void InputAction::Process(const PointerEvent& event) {
    // Tested for each event, because a handler of an earlier one may have disabled this action
    // while it is still in the asset's list.
    if (!isEnabled) return;
    if (event.kind == PointerEvent::Kind::Move) {
        if (IsBoundTo(POSITION_PATH)) Raise(performed, InputActionPhase::Performed, event.position, event.position);
    } else if (IsBoundTo(PRESS_PATH) && (event.kind == PointerEvent::Kind::Press) != isInProgress) {
        // Flipped before the handlers are called, so that inProgress already tells the new state
        // inside them.
        isInProgress = !isInProgress;
        if (isInProgress) {
            Raise(started, InputActionPhase::Started, Vec2(1, 0), event.position);
            Raise(performed, InputActionPhase::Performed, Vec2(1, 0), event.position);
        } else {
            Raise(canceled, InputActionPhase::Canceled, Vec2(0), event.position);
        }
    }
}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    return *actions.emplace_back(std::move(action));
}

InputAction* InputActionMap::FindAction(const std::string& actionNameOrId, bool throwIfNotFound) const {
    for (const auto& action : actions) {
        if (action->name == actionNameOrId || action->id == actionNameOrId) return action.get();
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("the input map '" + name + "' has no action '" + actionNameOrId + "'");
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : actions) action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : actions) action->Disable();
}

bool InputActionMap::enabled() const {
    return std::ranges::any_of(actions, [](const auto& action) { return action->enabled(); });
}

InputActionAsset::InputActionAsset(std::string assetName, const std::vector<InputActionDefinition>& definition)
    : name(std::move(assetName)) {
    for (const InputActionDefinition& row : definition) {
        InputActionMap* map = FindActionMap(row.map);
        // The map's name doubles as its id. Rows for maps A, A and B make two maps, the first with
        // two actions.
        if (!map) map = maps.emplace_back(std::make_unique<InputActionMap>(row.map, std::string(row.map))).get();
        InputAction& action = map->AddAction(std::make_unique<InputAction>(
            row.action, row.id, row.type, row.expectedControlType, row.initialStateCheck));
        // The binding refers to its action by name, so a mask has to give the name here, not the
        // action's id.
        action.bindings.push_back({row.bindingId, row.bindingPath, row.action, ""});
    }
}

// Splits at the first slash: "Player/Jump" looks for Jump in the map Player only. Without a slash
// the maps are searched in order and the first match wins; those inner searches do not throw, so a
// miss in one map goes on to the next.
InputAction* InputActionAsset::FindAction(const std::string& actionNameOrId, bool throwIfNotFound) const {
    const size_t slash = actionNameOrId.find('/');
    if (slash != std::string::npos) {
        const InputActionMap* map = FindActionMap(actionNameOrId.substr(0, slash), throwIfNotFound);
        return map ? map->FindAction(actionNameOrId.substr(slash + 1), throwIfNotFound) : nullptr;
    }
    for (const auto& map : maps) {
        if (InputAction* action = map->FindAction(actionNameOrId)) return action;
    }
    if (throwIfNotFound)
        throw std::invalid_argument("the input actions '" + name + "' have no '" + actionNameOrId + "'");
    return nullptr;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId, bool throwIfNotFound) const {
    for (const auto& map : maps) {
        if (map->name == nameOrId || map->id == nameOrId) return map.get();
    }
    if (throwIfNotFound) throw std::invalid_argument("the input actions '" + name + "' have no map '" + nameOrId + "'");
    return nullptr;
}

// The index runs on across actions in the order `bindings()` lists them: if the first action has
// two bindings, the second action's first binding is number 2.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    int index = 0;
    for (InputAction* candidate : actions()) {
        for (const InputBinding& binding : candidate->bindings) {
            if (mask.Matches(binding)) {
                action = candidate;
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(actions(), [&action](const InputAction* held) { return held == &action; });
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps) {
        for (const auto& action : map->actions) all.push_back(action.get());
    }
    return all;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const InputAction* action : actions()) all.insert(all.end(), action->bindings.begin(), action->bindings.end());
    return all;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps) map->Disable();
}

// Walks the actions as they were when the frame's events began, in a list kept from frame to frame.
void InputActionAsset::Update() {
    // Held by reference, so no handler may begin the pointer's next frame while this runs.
    const std::vector<PointerEvent>& events = Pointer::Get().FrameEvents();
    // These are bare pointers, so an action must outlive the update in which it is listed; one
    // added by a handler is first served in the next update.
    std::vector<InputAction*>& all = updating;
    all.clear();
    for (const auto& map : maps) {
        for (const auto& action : map->actions) all.push_back(action.get());
    }
    for (InputAction* action : all) action->CheckInitialState(events);
    // Event by event, so that a press, its positions and its release reach the handlers in the order they happened.
    for (const PointerEvent& event : events) {
        for (InputAction* action : all) action->Process(event);
    }
}

}  // namespace Engine
