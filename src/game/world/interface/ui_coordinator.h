// The two sort orders of panel canvases: behind while a panel is closed, in front while it is open.
#pragma once

#include "framework/ecs/component.h"

namespace Kelvane {

class UICoordinatorComponent final : public IComponent {
public:
    static constexpr int DEFAULT_SORT_ORDER = 0;
    static constexpr int FRONT_SORT_ORDER = 1;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Nothing reads it.
    int data = 0;
};

}  // namespace Kelvane
