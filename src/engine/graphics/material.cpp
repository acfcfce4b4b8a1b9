/*
 * Binds a material's fields to their content names and stores a renderer's own property values.
 * Two colour names have fields of their own; other names share a list that is searched from the
 * front. SetColor and GetColor must split the names alike, or a colour would be stored in one
 * place and read from another.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {

void Material::Describe(Fields& fields) {
    fields.Enum("shading", shading,
                {{"Lit", Shading::Lit},
                 {"Unlit", Shading::Unlit},
                 {"Water", Shading::Water},
                 {"Sky", Shading::Sky},
                 {"Particle", Shading::Particle},
                 {"Interface", Shading::Interface}});
    fields.Enum("blend", blend,
                {{"Opaque", Blend::Opaque},
                 {"Cutout", Blend::Cutout},
                 {"Transparent", Blend::Transparent},
                 {"Additive", Blend::Additive}});
    fields("color", color);
    fields("emission", emission);
    fields("castsShadows", castsShadows);
    fields("receivesShadows", receivesShadows);
    fields("isDoubleSided", isDoubleSided);
}

void MaterialProperties::Set(const std::string& name, const Vec4& value) {
    const auto known = std::ranges::find(others, name, &Value::name);
    if (known != others.end()) {
        // Overwriting in place keeps one entry a name, so Find cannot meet an older value first.
        known->value = value;
    } else {
        others.push_back({name, value});
    }
}

void MaterialProperties::SetColor(const std::string& name, const Color& color) {
    if (name == "_Color") {
        tint = color;
    } else if (name == "_EmissionColor") {
        emission = color;
    } else {
        Set(name, color.ToVec4());
    }
}

Color MaterialProperties::GetColor(const std::string& name) const {
    if (name == "_Color") return tint;
    if (name == "_EmissionColor") return emission;
    const Vec4* value = Find(name);
    return value ? Color{value->x, value->y, value->z, value->w} : WHITE;
}

// The pointer reaches into the list, so it must not be kept across a Set that adds a name.
const Vec4* MaterialProperties::Find(const std::string& name) const {
    const auto known = std::ranges::find(others, name, &Value::name);
    return known != others.end() ? &known->value : nullptr;
}

}  // namespace Engine
