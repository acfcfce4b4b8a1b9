// Meshes and textures as the GPU holds them, uploaded the first time they are drawn and again when their version
// changes; what has not been drawn for a while is let go.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/ref.h"
#include "platform/gl.h"

namespace Engine {
class Mesh;
class Texture;
}  // namespace Engine

namespace Platform {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

class GpuResources {
public:
    GpuResources() = default;
    GpuResources(const GpuResources&) = delete;
    ~GpuResources();

    /// Its vertex array has the mesh's attributes; the caller points the instance attributes.
    const GpuMesh& Upload(const Engine::Mesh& mesh);
    GLuint Upload(const Engine::Texture& texture);
    /// Lets go of what has gone unused for long, or whose texture is destroyed.
    void EndFrame();

private:
    struct MeshEntry {
        GpuMesh gpu;
        std::uint32_t version = 0;
        // A run-time mesh may be destroyed and another made at its address: these tell them apart.
        size_t vertexCount = 0;
        size_t indexCount = 0;
        const void* data = nullptr;
        std::int64_t lastUsed = 0;
    };
    struct TextureEntry {
        Engine::Ref<Engine::Texture> texture;
        GLuint name = 0;
        std::uint32_t version = 0;
        std::int64_t lastUsed = 0;
    };

    void Fill(MeshEntry& entry, const Engine::Mesh& mesh);
    void Fill(TextureEntry& entry, const Engine::Texture& texture);

    std::unordered_map<const Engine::Mesh*, MeshEntry> meshes;
    std::unordered_map<const Engine::Texture*, TextureEntry> textures;
    std::int64_t frame = 0;
};

}  // namespace Platform
