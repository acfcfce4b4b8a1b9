#include "engine/graphics/material.h"

#include <algorithm>

namespace Engine {

void MaterialProperties::Set(const std::string& name, const Vec4& value) {
    const auto known = std::ranges::find(others, name, &Value::name);
    if (known != others.end()) {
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

const Vec4* MaterialProperties::Find(const std::string& name) const {
    const auto known = std::ranges::find(others, name, &Value::name);
    return known != others.end() ? &known->value : nullptr;
}

}  // namespace Engine
