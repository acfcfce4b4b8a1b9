// How particles are drawn: all of a system's particles go into one mesh a frame, so that an effect costs one draw.
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The axes of the screen, in the space the particles live in.
std::pair<Vec3, Vec3> ScreenAxes(const Quat& toParticleSpace) {
    const Camera* camera = Camera::Main();
    const Quat view = camera ? camera->GetTransform().Rotation() : NO_ROTATION;
    // The view turns the screen's axes into world directions first, and only then are they taken
    // into the particles' space.
    return {toParticleSpace * (view * RIGHT), toParticleSpace * (view * UP)};
}

void AddQuad(Mesh& mesh, const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // With right along +x and up along +y this gives -z, back toward the viewer in this
    // left-handed space.
    const Vec3 normal = Normalized(glm::cross(up, right));
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& uv : corners) {
        mesh.vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, color, uv});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void AddCopy(Mesh& mesh, const Mesh& shape, const ParticleSystem::Particle& particle, float size, const Color& color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Each vertex is a copy, so the shared shape stays unchanged while its corners are scaled,
    // turned and moved, in that order.
    for (Vertex vertex : shape.vertices) {
        vertex.position = particle.position + particle.rotation * (vertex.position * size);
        vertex.normal = particle.rotation * vertex.normal;
        vertex.color = vertex.color * color;
        mesh.vertices.push_back(vertex);
    }
    // Indices shift by the vertices already there: for a shape of 4 vertices, index 2 of the third
    // copy becomes 10.
    for (const std::uint32_t index : shape.indices) mesh.indices.push_back(first + index);
}

}  // namespace

void ParticleSystem::Collect(DrawQueue& queue) {
    if (particles.empty() || !material) return;
    BuildMesh();
    const Mat4 transform = space == Space::Local ? GetTransform().LocalToWorld() : Mat4(1);
    DrawItem& item = queue.Add(drawn, *material, transform);
    item.properties = properties;
    item.sortOrder = sortOrder;
}

void ParticleSystem::BuildMesh() {
    drawn.vertices.clear();
    drawn.indices.clear();
    // A local system's transform turns the whole mesh when it is drawn; undoing that rotation here
    // keeps the quads facing the camera.
    const Quat toParticleSpace = space == Space::Local ? glm::inverse(GetTransform().Rotation()) : NO_ROTATION;
    const auto [right, up] = ScreenAxes(toParticleSpace);
    for (const Particle& particle : particles) {
        // A particle aged 1 with a lifetime of 4 reads both curves at 0.25.
        const float ageRatio = Clamp01(Ratio(particle.age, particle.lifetime));
        const float drawnSize = particle.size * sizeOverLife.Evaluate(ageRatio);
        const Color tint = particle.color * colorOverLife.Evaluate(ageRatio);
        if (mesh) {
            AddCopy(drawn, *mesh, particle, drawnSize, tint);
        } else {
            AddQuad(drawn, particle.position, right * drawnSize, up * drawnSize, tint);
        }
    }
    // Must follow the last particle, as the bounds are computed from the vertices present at this
    // call.
    drawn.MarkChanged();
}

}  // namespace Engine
