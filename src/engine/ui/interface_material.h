// The materials that the interface draws with: one for each texture, and one for plain coloured shapes.
#pragma once

#include <memory>

namespace Engine {

class Material;
class Texture;

/// Transparent, unlit, interface shading. Null texture: vertex colours alone.
std::unique_ptr<Material> MakeInterfaceMaterial(const Texture* texture);

/// The shared material of untextured shapes.
const Material& PlainInterfaceMaterial();

}  // namespace Engine
