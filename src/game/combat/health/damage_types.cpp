#include "game/combat/health/damage_types.h"

#include "engine/content/fields.h"

namespace Kelvane {

void HVType::Describe(Engine::Fields& fields) {
    fields("id", id);
}

void HVAttack::Describe(Engine::Fields& fields) {
    fields("hvTarget", hvTarget);
    fields("extraAttack", extraAttack);
}

void DescribeTargetType(Engine::Fields& fields, const char* key, TargetType& mask) {
    fields.Flags(key, mask,
                 {{"Enemy", TargetType::Enemy}, {"Player", TargetType::Player}, {"Other", TargetType::Other}});
}

}  // namespace Kelvane
