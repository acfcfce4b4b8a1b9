/*
 * Splits a layer mask into its single-bit values. The other two functions build on that list, so
 * they share its order and its empty result.
 */
#include "utility/scene/layer_mask_utility.h"

#include <algorithm>
#include <bit>

namespace Morvik::SceneUti::LayerMaskUtility {

std::vector<std::int32_t> GetMemberLayerValues(std::int32_t mask) {
    std::vector<std::int32_t> values;
    if (mask <= 0) return values;
    // Unsigned because std::bit_floor requires it. Each pass removes the top bit: 10 gives 8, then
    // 2.
    for (auto rest = static_cast<std::uint32_t>(mask); rest != 0;) {
        const std::uint32_t highest = std::bit_floor(rest);
        values.push_back(static_cast<std::int32_t>(highest));
        rest -= highest;
    }
    return values;
}

std::vector<int> GetMemberLayerNumbers(std::int32_t mask) {
    std::vector<int> numbers;
    for (std::int32_t value : GetMemberLayerValues(mask)) {
        numbers.push_back(std::countr_zero(static_cast<std::uint32_t>(value)));
    }
    return numbers;
}

// A combined value such as 6 is not found even in mask 6, whose list is 4 and 2.
bool HasLayer(std::int32_t mask, std::int32_t otherLayerValue) {
    const std::vector<std::int32_t> values = GetMemberLayerValues(mask);
    return std::ranges::find(values, otherLayerValue) != values.end();
}

}  // namespace Morvik::SceneUti::LayerMaskUtility
