/*
 * Binds the fields of the skin assets and skin components to their data names, looks skins up by
 * id, and resets the player's swapper. Fields that hold runtime state, such as the worn skin's id,
 * are left out of the binding.
 */
#include "game/player/skins/player_skin.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/sprite.h"
#include "framework/ecs/entity.h"
#include "game/flow/scene_bridges/animation_events.h"

namespace Kelvane {

void PlayerSkin::Describe(Fields& fields) {
    fields("id", id);
    fields("skinTemplate", skinTemplate);
    fields("icon", icon);
    fields("fullPreview", fullPreview);
    fields("minimumLevel", minimumLevel);
}

void PlayerSkinList::Describe(Fields& fields) {
    fields("skinList", skinList);
}

// Null entries are skipped, and with a duplicate id the earlier entry wins. `skin` is written in
// either case: a miss sets it to null, so a caller's previous value does not survive.
bool PlayerSkinList::TryGet(std::string_view id, PlayerSkin*& skin) const {
    const auto found = std::ranges::find_if(skinList, [id](const PlayerSkin* each) { return each && each->id == id; });
    skin = found == skinList.end() ? nullptr : *found;
    return skin != nullptr;
}

void PlayerSkinComponent::Describe(Fields& fields) {
    fields("animator", animator);
    fields("animationEvent", animationEvent);
    fields("ropeStartTarget", ropeStartTarget);
    fields("sideRopeModel", sideRopeModel);
    fields("weaponPos", weaponPos);
    fields("benderPos", benderPos);
    fields("rigBuilder", rigBuilder);
    fields("elbowR_AimConstraint", elbowR_AimConstraint);
    fields("spine_AimConstraint", spine_AimConstraint);
    fields("spine_TargetPos", spine_TargetPos);
}

void PlayerSkinSwapperComponent::Describe(Fields& fields) {
    fields("modelParent", modelParent);
    fields("currentSkinEC", currentSkinEC);
    fields("skinList", skinList);
}

void PlayerSkinSwapperComponent::ResetRuntimeData() {
    PlayerSkinComponent* skin = nullptr;
    if (currentSkinEC && currentSkinEC->TryGetComponentRaw(skin)) currentSkinComponent = skin;
    // This runs even when the lookup above finds nothing, so a saved id has to be copied in after
    // the reset, not before.
    currentSkinID.clear();
}

}  // namespace Kelvane
