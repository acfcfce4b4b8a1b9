// Pictures and colours that flash over the screen as a custom overlay, one random picture in one random colour a
// trigger, for instance when something dies.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"

namespace Kelvane {

/// Sends nothing while either list is empty.
class CameraVFXOverlaySenderComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    std::vector<Sprite*> overlaySprites;
    std::vector<Color> overlayColors;
};

class CameraVFXOverlaySenderComponentGroup final
    : public ComponentGroup<CameraVFXOverlaySenderComponentGroup, CameraVFXOverlaySenderComponent> {};

}  // namespace Kelvane
