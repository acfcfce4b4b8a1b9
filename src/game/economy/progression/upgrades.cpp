/*
 * Names the data fields of upgrades, holders and gates, and lists the levels of either upgrade
 * kind in one common form. A kind calls its base's Describe first, so that the shared id, icon and
 * costs come along with its own fields. State that belongs to a running game, such as the level
 * reached and the pass callbacks, is not described; the components reset it instead.
 */
#include "game/economy/progression/upgrades.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

template <class Kind>
std::vector<const Upgrade::Level*> ListLevels(const std::vector<Kind>& levels) {
    // A new list is needed because a vector of a derived level type cannot be used as a vector of
    // Level. Its pointers lead into the kind's own vector and hold only until that vector is
    // changed.
    std::vector<const Upgrade::Level*> list;
    list.reserve(levels.size());
    for (const Kind& level : levels) list.push_back(&level);
    return list;
}

}  // namespace

void Upgrade::Level::Describe(Fields& fields) {
    fields("costs", costs);
}

void Upgrade::Describe(Fields& fields) {
    fields("id", id);
    fields("icon", icon);
}

void Upgrade_CloseAttack::Level_CloseAttack::Describe(Fields& fields) {
    // This method hides the one in Level, so the costs are described only through this call.
    Level::Describe(fields);
    fields("attackPowerIncrement", attackPowerIncrement);
    fields("healthIncrement", healthIncrement);
}

void Upgrade_CloseAttack::Describe(Fields& fields) {
    Upgrade::Describe(fields);
    fields("levels_AttackPower", levels_AttackPower);
}

std::vector<const Upgrade::Level*> Upgrade_CloseAttack::Levels() const {
    return ListLevels(levels_AttackPower);
}

void Upgrade_Swing::Level_Swing::Describe(Fields& fields) {
    Level::Describe(fields);
    fields("attackPowerIncrement", attackPowerIncrement);
    fields("grabWeightIncrement", grabWeightIncrement);
    fields("healthIncrement", healthIncrement);
}

void Upgrade_Swing::Describe(Fields& fields) {
    Upgrade::Describe(fields);
    fields("levels_Swing", levels_Swing);
}

std::vector<const Upgrade::Level*> Upgrade_Swing::Levels() const {
    return ListLevels(levels_Swing);
}

void UpgradeList::Describe(Fields& fields) {
    fields("upgrades", upgrades);
}

void UpgradeHolderComponent::UpgradeRuntime::Describe(Fields& fields) {
    // The level is left out, since it comes from the saved records and not from the described
    // data.
    fields.Required("upgrade", upgrade);
}

void UpgradeHolderComponent::Describe(Fields& fields) {
    fields("upgrades", upgrades);
}

void UpgradeHolderComponent::ResetRuntimeData() {
    // Only the levels change; the entries stay, so pointers to them remain valid.
    for (const auto& entry : upgrades) entry->level = 0;
}

void UpgradeCheckerComponent::Condition::Describe(Fields& fields) {
    fields("targetUpgrade", targetUpgrade);
    fields("minLevel", minLevel);
}

void UpgradeCheckerComponent::Describe(Fields& fields) {
    fields("conditions", conditions);
    fields("colliderProxy", colliderProxy);
    fields("isDisableColAfterPass", isDisableColAfterPass);
    fields("sceneEvent_OnPassCondition", sceneEvent_OnPassCondition);
}

}  // namespace Kelvane
