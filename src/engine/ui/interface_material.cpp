/*
 * Builds transparent, double-sided materials without shadows for interface drawing, and hands out
 * one untextured instance by reference for plain shapes to share.
 */
#include "engine/ui/interface_material.h"

#include "engine/core/process_wide.h"
#include "engine/graphics/material.h"

namespace Engine {
namespace {

struct PlainMaterial {
    std::unique_ptr<Material> material = MakeInterfaceMaterial(nullptr);
};

}  // namespace

std::unique_ptr<Material> MakeInterfaceMaterial(const Texture* texture) {
    auto material = std::make_unique<Material>();
    material->shading = Material::Shading::Interface;
    material->blend = Material::Blend::Transparent;
    material->texture = const_cast<Texture*>(texture);
    material->castsShadows = false;
    material->receivesShadows = false;
    // Both sides are drawn, so an element that is turned round or mirrored still shows.
    material->isDoubleSided = true;
    return material;
}

const Material& PlainInterfaceMaterial() {
    return *ProcessWide<PlainMaterial>().material;
}

}  // namespace Engine
