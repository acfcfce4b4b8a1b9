#include "game/combat/hazards/pressure_plates.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "game/flow/game_manager.h"

namespace Kelvane {

void DuObj_PlateSpiky::Describe(Fields& fields) {
    fields("canApplyDamage", canApplyDamage);
    fields("damage", damage);
    fields("plate", plate);
    fields("plateMinY", plateMinY);
    fields("plateMaxY", plateMaxY);
    fields("plateAnimationDuration", plateAnimationDuration);
    fields("spikes", spikes);
    fields("spikesAnimationCurve", spikesAnimationCurve);
    fields("spikesMinY", spikesMinY);
    fields("spikesMaxY", spikesMaxY);
    fields("spikesAnimationDuration", spikesAnimationDuration);
}

void DuObj_PlateTrigger::Describe(Fields& fields) {
    fields.Enum("triggerMode", triggerMode,
                {{"Enter", TriggerMode::Enter}, {"Exit", TriggerMode::Exit}, {"Script", TriggerMode::Script}});
    fields.Enum("initialPressStatus", initialPressStatus,
                {{"Pressed", PressStatus::Pressed}, {"Unpressed", PressStatus::Unpressed}});
    fields("onTriggered", onTriggered);
    fields("plate", plate);
    fields("plateMinY", plateMinY);
    fields("plateMaxY", plateMaxY);
    fields("plateAnimationDuration", plateAnimationDuration);
}

}  // namespace Kelvane
