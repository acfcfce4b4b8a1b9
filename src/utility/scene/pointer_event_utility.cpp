/*
 * Attaches callbacks to the pointer events of an image's object. TriggerOf finds or adds the
 * trigger and EventOf picks the event for a type. The single add goes through both, while the
 * group add fetches the trigger once and names its events directly.
 */
#include "utility/scene/pointer_event_utility.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Morvik::SceneUti::PointerEventUtility {
namespace {

using Engine::PointerEventTrigger;

// Reuses a trigger that is already there, so handlers from repeated calls gather on one behaviour.
PointerEventTrigger& TriggerOf(Engine::Image& image) {
    PointerEventTrigger* trigger = image.Object().GetBehaviour<PointerEventTrigger>();
    return trigger ? *trigger : image.Object().AddBehaviour<PointerEventTrigger>();
}

Engine::SceneEvent& EventOf(PointerEventTrigger& trigger, PointerEventType type) {
    switch (type) {
        case PointerEventType::PointerEnter: return trigger.onPointerEnter;
        case PointerEventType::PointerExit: return trigger.onPointerExit;
        case PointerEventType::PointerDown: return trigger.onPointerDown;
        case PointerEventType::PointerUp: return trigger.onPointerUp;
        // Click leaves the switch for the final return, which also catches a value outside the
        // enumeration.
        case PointerEventType::PointerClick: break;
    }
    return trigger.onPointerClick;
}

}  // namespace

void AddPointerEvent(Engine::Image& image, Engine::Action onEvent, PointerEventType pointerEventType) {
    EventOf(TriggerOf(image), pointerEventType).Add(std::move(onEvent));
}

void AddPointerEvents(Engine::Image& image, Engine::Action onEnter, Engine::Action onExit, Engine::Action onDown,
                      Engine::Action onUp, Engine::Action onClick) {
    PointerEventTrigger& trigger = TriggerOf(image);
    // Empty callbacks are not tested here; each goes to Add as it stands.
    trigger.onPointerEnter.Add(std::move(onEnter));
    trigger.onPointerExit.Add(std::move(onExit));
    trigger.onPointerDown.Add(std::move(onDown));
    trigger.onPointerUp.Add(std::move(onUp));
    trigger.onPointerClick.Add(std::move(onClick));
}

}  // namespace Morvik::SceneUti::PointerEventUtility
