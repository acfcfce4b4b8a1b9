/*
 * Binds the authored fields of resource objects, their kinds and their tags to data names,
 * compares tag lists and puts a spawned object back to its starting state. Fields that are not
 * described here, such as `canDrop`, get their values from the reset and then from the system.
 */
#include "game/economy/harvest/resource_objects.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

const std::vector<EnumName<ResObjComponent::DropMode>> DROP_MODES = {{"One", ResObjComponent::DropMode::One},
                                                                     {"All", ResObjComponent::DropMode::All}};

}  // namespace

bool ResObjTagUtility::Overlaps(const std::vector<ResObjTag*>& tags, const ResObjID* kind) {
    // A missing kind ends the test before its tags are read.
    return kind && Overlaps(tags, kind->tags);
}

bool ResObjTagUtility::Overlaps(const std::vector<ResObjTag*>& tags, const std::vector<ResObjTag*>& others) {
    // Null entries are skipped on both sides, so two empty slots do not count as a match.
    return std::ranges::any_of(tags, [&](const ResObjTag* tag) {
        return tag &&
               std::ranges::any_of(others, [&](const ResObjTag* other) { return other && other->tagID == tag->tagID; });
    });
}

void ResObjTag::Describe(Fields& fields) {
    fields("tagID", tagID);
}

void ResObjID::Describe(Fields& fields) {
    fields("id", id);
    fields("tags", tags);
}

void ResObjComponent::ResDropProperties::Describe(Fields& fields) {
    fields("dropTemplate", dropTemplate);
    fields("chance", chance);
}

void ResObjComponent::Describe(Fields& fields) {
    fields("id", id);
    fields("resDropTemplates", resDropTemplates);
    fields.Enum("dropMode", dropMode, DROP_MODES);
    fields("finalResDropTemplates", finalResDropTemplates);
    fields.Enum("finalDropMode", finalDropMode, DROP_MODES);
    fields("maxDropCount", maxDropCount);
    fields("dropRadiusMax", dropRadiusMax);
    fields("dropRadiusMin", dropRadiusMin);
    fields("dropStartPosOffset", dropStartPosOffset);
    fields("dropAngleMin", dropAngleMin);
    fields("dropAngleMax", dropAngleMax);
    fields("canRegenerate", canRegenerate);
    fields("regenerateCollider", regenerateCollider);
    fields("regenerateCooldownDuration", regenerateCooldownDuration);
    fields("regeneratePos", regeneratePos);
    fields("sceneEvent_onRegenerated", sceneEvent_onRegenerated);
}

// The system calls `Unshare` first and `Share` after, since `sharedCountdown` and
// `isCountingAlone` are left alone here: a stale index would later overwrite the fresh cooldown.
void ResObjComponent::ResetRuntimeData() {
    canDrop = true;
    isPlayerInRegenerateCollider = false;
    regenerateCooldown = regenerateCooldownDuration;
    // Must precede the system's `Setup`, which adds the resurrect callback; otherwise a respawned
    // object would run it once per spawn.
    OnRegenerated.Clear();
}

}  // namespace Kelvane
