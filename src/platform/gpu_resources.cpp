/*
 * Keeps GL copies of meshes and textures in two maps keyed by the engine object's address.
 * `Upload` stamps an entry with the current frame and calls `Fill` only when the copy is missing
 * or stale, while `EndFrame` advances the frame and drops old entries. A mesh reference from
 * `Upload` survives later uploads, since the map doesn't move its elements, but not the `EndFrame`
 * that erases it. The GL context must be current throughout, the destructor included.
 */
#include "platform/gpu_resources.h"

#include <cstddef>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "platform/shaders.h"

namespace Platform {
namespace {

using Engine::Vertex;

// Counted in `EndFrame` calls: an entry last used in frame 100 goes when the counter reaches 700,
// about ten seconds at 60 frames a second.
constexpr std::int64_t FRAMES_KEPT_UNUSED = 600;

void Release(const GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
}

// Needs the mesh's vertex array and vertex buffer bound, because each pointer call records the
// current `GL_ARRAY_BUFFER` in the current vertex array.
void PointVertexAttributes() {
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr GLsizei STRIDE = sizeof(Vertex);
    glEnableVertexAttribArray(Attribute::POSITION);
    glVertexAttribPointer(Attribute::POSITION, 3, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(Attribute::NORMAL);
    glVertexAttribPointer(Attribute::NORMAL, 3, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(Attribute::COLOR);
    glVertexAttribPointer(Attribute::COLOR, 4, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(Attribute::UV);
    glVertexAttribPointer(Attribute::UV, 2, GL_FLOAT, GL_FALSE, STRIDE, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(Attribute::BONE);
    // Not normalized, so bone 5 reaches the shader as 5.0 and not as 5/255.
    glVertexAttribPointer(Attribute::BONE, 1, GL_UNSIGNED_BYTE, GL_FALSE, STRIDE, at(offsetof(Vertex, bone)));
}

}  // namespace

GpuResources::~GpuResources() {
    for (auto& entry : meshes) Release(entry.second.gpu);
    for (auto& [texture, entry] : textures) glDeleteTextures(1, &entry.name);
}

const GpuMesh& GpuResources::Upload(const Engine::Mesh& mesh) {
    // An unknown mesh gets an empty entry here, whose zero vertex array forces the first fill.
    MeshEntry& entry = meshes[&mesh];
    entry.lastUsed = frame;
    // Vertices edited in place, with the same counts and storage, are noticed only through
    // `Version()`.
    const bool isCurrent = entry.gpu.vertexArray && entry.version == mesh.Version() &&
                           entry.vertexCount == mesh.vertices.size() && entry.indexCount == mesh.indices.size() &&
                           entry.data == mesh.vertices.data();
    if (!isCurrent) Fill(entry, mesh);
    return entry.gpu;
}

void GpuResources::Fill(MeshEntry& entry, const Engine::Mesh& mesh) {
    if (!entry.gpu.vertexArray) {
        glGenVertexArrays(1, &entry.gpu.vertexArray);
        glGenBuffers(1, &entry.gpu.vertices);
        glGenBuffers(1, &entry.gpu.indices);
    }
    // The element buffer binding belongs to the vertex array, so this has to come before the index
    // buffer is bound. A refill reuses the same three names.
    glBindVertexArray(entry.gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    PointVertexAttributes();
    // Keeps a later element buffer binding from changing this mesh's array.
    glBindVertexArray(0);
    entry.gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.version = mesh.Version();
    entry.vertexCount = mesh.vertices.size();
    entry.indexCount = mesh.indices.size();
    entry.data = mesh.vertices.data();
}

GLuint GpuResources::Upload(const Engine::Texture& texture) {
    TextureEntry& entry = textures[&texture];
    entry.lastUsed = frame;
    // An empty `texture` reference means a new entry, or a destroyed texture whose address this
    // one has taken over; a matching version proves nothing then.
    if (!entry.name || !entry.texture || entry.version != texture.Version()) Fill(entry, texture);
    return entry.name;
}

void GpuResources::Fill(TextureEntry& entry, const Engine::Texture& texture) {
    if (entry.name && !entry.texture) glDeleteTextures(1, &entry.name), entry.name = 0;
    if (!entry.name) glGenTextures(1, &entry.name);
    entry.texture = const_cast<Engine::Texture*>(&texture);
    entry.version = texture.Version();
    const bool isAlpha = texture.PixelFormat() == Engine::Texture::Format::Alpha8;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // Rows are packed tightly. With the default alignment of 4, an Alpha8 row 5 pixels wide would
    // be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Alpha8 lands in the red channel, where the mesh shaders read it for texture kind 2.
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
    const GLint filter = texture.isSmooth ? GL_LINEAR : GL_NEAREST;
    // Only level 0 exists, so the filter must not use mipmaps; GL's default does and would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuResources::EndFrame() {
    ++frame;
    std::erase_if(meshes, [this](const auto& pair) {
        if (frame - pair.second.lastUsed < FRAMES_KEPT_UNUSED) return false;
        Release(pair.second.gpu);
        return true;
    });
    std::erase_if(textures, [this](auto& pair) {
        // A destroyed texture is dropped at once, without waiting out the unused frames.
        if (pair.second.texture && frame - pair.second.lastUsed < FRAMES_KEPT_UNUSED) return false;
        glDeleteTextures(1, &pair.second.name);
        return true;
    });
}

}  // namespace Platform
