/*
 * Raises the version and refits the bounds, starting from a real corner so that the origin does
 * not stretch a distant mesh's box.
 */
#include "engine/graphics/mesh.h"

namespace Engine {

void Mesh::MarkChanged() {
    ++version;
    if (vertices.empty()) {
        bounds = {Vec3(0), Vec3(0)};
        return;
    }
    bounds = {vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

}  // namespace Engine
