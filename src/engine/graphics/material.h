// How a surface is shaded. A renderer may set its own values of a material's properties ("_Color",
// "_EmissionColor", "_DT", ...) without breaking the instancing of everything else that shares the material.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace Engine {

class Texture;

class Material : public Asset {
public:
    enum class Shading { Lit, Unlit, Water, Sky, Particle, Interface };
    enum class Blend { Opaque, Cutout, Transparent, Additive };

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color = WHITE;
    Color emission = BLACK;
    /// None: the vertex colours alone.
    Texture* texture = nullptr;
    bool castsShadows = true;
    bool receivesShadows = true;
    bool isDoubleSided = false;

    void Describe(Fields& fields) override;
};

/// A renderer's own values of the properties its material is drawn with.
struct MaterialProperties {
    struct Value {
        std::string name;
        Vec4 value{0};
    };

    /// Multiplied with the material's colour.
    Color tint = WHITE;
    /// Added to the material's emission.
    Color emission = BLACK;
    /// Any other property by name, such as "_DT".
    std::vector<Value> others;

    void Set(const std::string& name, const Vec4& value);
    void Set(const std::string& name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    /// Knows "_Color" and "_EmissionColor" as the tint and the emission.
    void SetColor(const std::string& name, const Color& color);
    /// What `SetColor` last set under the name; white for a property never set.
    Color GetColor(const std::string& name) const;
    const Vec4* Find(const std::string& name) const;
};

}  // namespace Engine
