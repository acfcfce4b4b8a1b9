// The air of a scene: ambient light, distance fog and the sky. With none enabled, a frame is drawn with the defaults.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Material;

class Environment : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The last enabled environment, or none.
    static Environment* Current();

    /// What lights the side away from the sun and fills the shadows: cool, so that shadows read as blue.
    Color ambientColor{0.46f, 0.55f, 0.74f, 1};
    /// The horizon of the sky fades into the fog, so that far ground meets it without a seam.
    Color fogColor{0.74f, 0.86f, 0.95f, 1};
    /// Distances from the camera, in units.
    float fogStart = 35;
    float fogEnd = 110;
    /// The colour overhead, multiplied by `skyTint`; none draws the camera's background instead.
    Material* sky = nullptr;
    Color skyTint = WHITE;
    /// Degrees about the vertical, turning the clouds.
    float skyRotation = 0;
};

}  // namespace Engine
