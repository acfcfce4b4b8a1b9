/*
 * Gives the content fields access to the enemy marker's single value.
 */
#include "game/combat/enemies/enemy.h"

#include "engine/content/fields.h"

namespace Kelvane {

void EnemyComponent::Describe(Fields& fields) {
    fields("data", data);
}

}  // namespace Kelvane
