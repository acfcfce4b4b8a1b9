// Drives animations baked into a mesh's shader: the time property "_DT" of each renderer, and which of a set of
// renderers shows.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "framework/game_system.h"

namespace Zentho {

class InstancingAnimationSystem final : public AGameSystem {
public:
    static inline const std::string DELTA_TIME_PROPERTY = "_DT";

    void SetupEvents() override;

    /// Writes the seconds since the renderer's scene loaded into its "_DT".
    void UpdateDeltaTime(MeshRenderer* renderer);
    /// Shows only the renderer at the index, and writes its "_DT"; an index outside the list hides them all.
    void Play(const std::vector<MeshRenderer*>& renderers, int index);

    /// What was written last; a renderer keeps its own values, so instancing stays intact.
    MaterialProperties materialBlock;
};

}  // namespace Zentho
