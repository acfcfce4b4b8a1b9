// What a hit is aimed at: the bonus-damage categories that healths belong to and attackers favour, and the flags
// by which attacks, explosions and healing areas choose the kinds of entity they act on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {
class Behaviour;
class Fields;
}  // namespace Engine
namespace Zentho {
class Entity;
}

namespace Kelvane {

/// A category of health, such as wood or stone, that some attackers hit harder.
class HVType final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& ID() const { return id; }

    std::string id;  ///< Locked in the data editor.
};

/// An attacker's extra damage against healths of one category.
struct HVAttack {
    void Describe(Engine::Fields& fields);

    HVType* HVTarget() const { return hvTarget; }
    int ExtraAttack() const { return extraAttack; }

    HVType* hvTarget = nullptr;
    int extraAttack = 0;
};

namespace HVAttackUtility {

/// The largest bonus among the attacks aimed at one of the health's categories; 0 when none is, so a negative bonus
/// never applies.
int GetExtraAttack(const std::vector<HVAttack>& attacks, const std::vector<HVType*>& healthTypes);

}  // namespace HVAttackUtility

/// Flags: a mask names every kind it accepts. Each entity counts as exactly one kind.
enum class TargetType : std::int32_t { Enemy = 1, Player = 2, Other = 4 };

constexpr TargetType operator|(TargetType a, TargetType b) {
    return static_cast<TargetType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasAny(TargetType mask, TargetType kinds) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(kinds)) != 0;
}

namespace TargetTypeUtility {

/// An entity with an `EnemyComponent` is an enemy, else one with a `PlayerComponent` or `PlayerInputComponent` is the
/// player, else it is other; true when the mask accepts that kind.
bool ValidateTargetType(TargetType mask, const Zentho::Entity& target);
/// The announced entity that the collider belongs to, when the mask accepts its kind; null otherwise.
Zentho::Entity* ResolveTarget(TargetType mask, const Engine::Behaviour& collider);

}  // namespace TargetTypeUtility

/// Reads a mask written as a list of kinds: `[Player, Other]`.
void DescribeTargetType(Engine::Fields& fields, const char* key, TargetType& mask);

}  // namespace Kelvane
