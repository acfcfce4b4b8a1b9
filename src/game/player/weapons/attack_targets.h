// What the character's weapons go for: anything with health that is an enemy, an enemy spawner, or a resource object
// of a kind that the weapon does not leave alone.
#pragma once

#include <vector>

#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Kelvane {

class ResObjTag;

bool IsAttackTarget(const Entity& target, const std::vector<ResObjTag*>& excludedTags);

/// A resource object whose kind carries one of the tags.
bool IsExcludedResObj(const Entity& target, const std::vector<ResObjTag*>& excludedTags);

/// The entity that a collider belongs to, or null.
Entity* EntityOfCollider(const Collider& collider);

}  // namespace Kelvane
