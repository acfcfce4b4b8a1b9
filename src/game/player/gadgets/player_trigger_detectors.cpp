/*
 * Filters trigger callbacks down to those of the player and fires the bound event, with a count
 * that holds a once-only detector back after its first time.
 */
#include "game/player/gadgets/player_trigger_detectors.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/player/player.h"

namespace Kelvane {

void PlayerTriggerDetector::Describe(Fields& fields) {
    fields.Enum("triggerCount", triggerCount, {{"Once", TriggerCount::Once}, {"EveryTime", TriggerCount::EveryTime}});
    fields("sceneEvent", sceneEvent);
}

void PlayerTriggerDetector::Detect(Collider& other) {
    // Other visitors leave before the count is touched, so they cannot use up a once-only
    // detector.
    if (!ResolveComponent<PlayerComponent>(other)) return;
    if (triggerCount == TriggerCount::Once && triggeredCount > 0) return;
    sceneEvent();
    ++triggeredCount;
}

}  // namespace Kelvane
