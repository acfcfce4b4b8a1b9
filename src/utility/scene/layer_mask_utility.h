// The layers of a layer mask, read from its 32-bit value.
#pragma once

#include <cstdint>
#include <vector>

namespace Morvik::SceneUti::LayerMaskUtility {

/// The powers of two in the mask, highest first. A mask of 0, or a negative one (layer 31 set), has none.
std::vector<std::int32_t> GetMemberLayerValues(std::int32_t mask);
/// The layer numbers of those values, in the same order.
std::vector<int> GetMemberLayerNumbers(std::int32_t mask);
/// `otherLayerValue` is a layer's value, a power of two, not its number.
bool HasLayer(std::int32_t mask, std::int32_t otherLayerValue);

}  // namespace Morvik::SceneUti::LayerMaskUtility
