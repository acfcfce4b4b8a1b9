#include "game/combat/health/damage_types.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Kelvane {

void HVType::Describe(Engine::Fields& fields) {
    fields("id", id);
}

void HVAttack::Describe(Engine::Fields& fields) {
    fields("hvTarget", hvTarget);
    fields("extraAttack", extraAttack);
}

int HVAttackUtility::GetExtraAttack(const std::vector<HVAttack>& attacks, const std::vector<HVType*>& hvTypes) {
    int extra = 0;
    for (const HVAttack& attack : attacks) {
        if (std::ranges::find(hvTypes, attack.hvTarget) != hvTypes.end()) extra = std::max(extra, attack.extraAttack);
    }
    return extra;
}

void DescribeTargetType(Engine::Fields& fields, const char* key, TargetType& mask) {
    fields.Flags(key, mask,
                 {{"Enemy", TargetType::Enemy}, {"Player", TargetType::Player}, {"Other", TargetType::Other}});
}

}  // namespace Kelvane
