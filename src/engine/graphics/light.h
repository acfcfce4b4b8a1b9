// The sun: the one light of a scene, shining along its object's forward axis, with soft shadows.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Light : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The last enabled light, or none.
    static Light* Sun();

    Color color{1, 0.93f, 0.8f, 1};
    float intensity = 1.1f;
    /// 0 casts no shadow; 1 leaves only the ambient light in it.
    float shadowStrength = 0.75f;
    /// The blur of the shadow's edge, in shadow-map texels.
    float shadowSoftness = 1.5f;

    /// The way the light travels; unit length.
    Vec3 Direction() const;
};

}  // namespace Engine
