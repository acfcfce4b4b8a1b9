// Fits a rectangle to the screen's safe area, on the one phone system whose screens have notches to keep clear of;
// elsewhere it leaves the rectangle alone.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Kelvane {

class SafeAreaFixer final : public Behaviour {
public:
    /// Its own, taken by the fit.
    Engine::Ref<Engine::RectTransform> targetRectTran;
    /// In pixels, as the fit found it.
    glm::ivec2 screenSize{0};
    /// In screen pixels.
    Engine::Rect safeAreaRect;
};

}  // namespace Kelvane
