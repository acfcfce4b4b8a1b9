/*
 * Turns an upgrade, a level and the holder's counts into the plain values a station panel shows.
 * GetUIData clamps the level once, picks the stat rows by the upgrade's concrete type, and hands
 * the same clamped level to the cost lookup, which reads one level further on.
 */
#include <algorithm>

#include <fmt/format.h>

#include "framework/ecs/entity.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/weapons/close_attack.h"

namespace Kelvane::UpgradeDotePole_UIData_Utilty {

UpgradeDotPole_UIData GetUIData(const Upgrade& upgrade, int level, const std::vector<ResCount>& holderResCounts,
                                const UpgradeHolderComponent& holder) {
    const int clamped = upgrade.ClampLevel(level);
    // With three levels, level 1 gives 3 <= 2, so one more can be bought; level 2 gives 3 <= 3 and
    // is the last.
    const bool isLevelMax = static_cast<int>(upgrade.Levels().size()) <= clamped + 1;
    std::vector<UpgradeDotPole_UIData_Desc> descs;
    // An upgrade of neither type leaves descs empty, and its panel gets no stat rows.
    if (const auto* closeAttack = dynamic_cast<const Upgrade_CloseAttack*>(&upgrade)) {
        descs = GetDesc(*closeAttack, clamped, holder);
    } else if (const auto* swing = dynamic_cast<const Upgrade_Swing*>(&upgrade)) {
        descs = GetDesc(*swing, clamped, holder);
    }
    return {isLevelMax, clamped, upgrade.icon, GetCosts(upgrade, clamped, holderResCounts, isLevelMax),
            std::move(descs)};
}

std::vector<UpgradeDotPole_UIData_ResCount> GetCosts(const Upgrade& upgrade, int level,
                                                     const std::vector<ResCount>& holderResCounts, bool isLevelMax) {
    std::vector<UpgradeDotPole_UIData_ResCount> rows;
    const auto levels = upgrade.Levels();
    // Checks the range itself as well, so a caller that passes a wrong flag cannot index past the
    // last level.
    if (isLevelMax || level + 1 >= static_cast<int>(levels.size())) return rows;
    // Costs are stored with the level they buy: at level 0 the rows come from levels[1].
    for (const ResCount& cost : levels[static_cast<size_t>(level) + 1]->costs) {
        const auto held = std::ranges::find(holderResCounts, cost.item, &ResCount::item);
        // Owning exactly the cost is enough, 5 against 5. An item missing from the holder's list
        // is not enough.
        const bool isEnough = held != holderResCounts.end() && held->count >= cost.count;
        rows.emplace_back(cost.item ? cost.item->icon : nullptr, cost.count, isEnough);
    }
    return rows;
}

std::vector<UpgradeDotPole_UIData_Desc> GetDesc(const Upgrade_CloseAttack& upgrade, int level,
                                                const UpgradeHolderComponent& holder) {
    // Keeps the lookup below from indexing an empty table.
    if (upgrade.levels_AttackPower.empty()) return {};
    const auto& values = upgrade.levels_AttackPower[static_cast<size_t>(upgrade.ClampLevel(level))];
    const CloseAttackComponent* attack = holder.owner->GetComponent<CloseAttackComponent>();
    // Shows the total and not the gain: a base of 10 with an increment of 5 sums to 15. Without
    // the component the base counts as 0.
    return {{"ATK", std::to_string((attack ? attack->baseAttackPower : 0) + values.attackPowerIncrement)}};
}

std::vector<UpgradeDotPole_UIData_Desc> GetDesc(const Upgrade_Swing& upgrade, int level,
                                                const UpgradeHolderComponent& holder) {
    if (upgrade.levels_Swing.empty()) return {};
    const auto& values = upgrade.levels_Swing[static_cast<size_t>(upgrade.ClampLevel(level))];
    const SwingComponent* swing = holder.owner->GetComponent<SwingComponent>();
    const SwingGrabComponent* grab = holder.owner->GetComponent<SwingGrabComponent>();
    return {
        {"ATK", std::to_string((swing ? swing->baseAttackPower : 0) + values.attackPowerIncrement)},
        {"GRAB", fmt::format("{}<size=75%>kg</size>", (grab ? grab->baseGrabWeight : 0) + values.grabWeightIncrement)}};
}

}  // namespace Kelvane::UpgradeDotePole_UIData_Utilty
