#include "game/player/gadgets/player_trigger_detectors.h"

#include "engine/content/fields.h"

namespace Kelvane {

void PlayerTriggerDetector::Describe(Fields& fields) {
    fields.Enum("triggerCount", triggerCount, {{"Once", TriggerCount::Once}, {"EveryTime", TriggerCount::EveryTime}});
    fields("sceneEvent", sceneEvent);
}

}  // namespace Kelvane
