// Draws one of several choices with chances in proportion to their weights, from the game's random generator.
#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"

namespace Zentho {

/// The index of the chosen weight; a weight of 0 or less is never chosen. -1 if none is above 0.
int WeightedPickIndex(std::span<const float> weights, Engine::RandomStream& random = Engine::Random::Shared());

/// The chosen item, weighed by `weightOf(item)`; null if no weight is above 0.
///
///     const Drop* drop = WeightedPick(drops, [](const Drop& drop) { return drop.chance; });
template <class Item, class WeightOf>
const Item* WeightedPick(const std::vector<Item>& items, WeightOf&& weightOf,
                         Engine::RandomStream& random = Engine::Random::Shared()) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const Item& item : items) weights.push_back(static_cast<float>(weightOf(item)));
    const int index = WeightedPickIndex(weights, random);
    return index >= 0 ? &items[index] : nullptr;
}

}  // namespace Zentho
