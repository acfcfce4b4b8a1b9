/*
 * Draws batches in the order given, with one instanced call for each batch that has indices.
 * `Draw` switches program only when the wanted one differs from the last, then sets material,
 * blend state and clip rectangle before `DrawRun`. The helpers write their uniforms to the
 * `program` field, so `Use` has to make it current before they run. Mesh and texture names come
 * from `GpuResources`, and each batch finds its instances in the shared buffer through
 * `firstInstance`.
 */
#include "platform/item_drawer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

namespace Platform {
namespace {

using Engine::Material;

// One list serves every program, since names a program doesn't declare are ignored. The matrix is
// passed apart from `view` because it changes with the pass.
void SetFrameUniforms(GLuint program, const FrameView& view, const Engine::Mat4& viewProjection) {
    SetUniform(program, "uViewProjection", viewProjection);
    SetUniform(program, "uCameraPosition", view.cameraPosition);
    SetUniform(program, "uFogColor", view.fogColor);
    SetUniform(program, "uFogRange", view.fogRange);
    SetUniform(program, "uSunDirection", view.sunDirection);
    SetUniform(program, "uSunColor", view.sunColor);
    SetUniform(program, "uAmbient", view.ambient);
    SetUniform(program, "uTime", view.time);
    SetUniform(program, "uNearFar", view.nearFar);
    SetUniform(program, "uShadowMatrix", view.shadowMatrix);
    SetUniform(program, "uShadowStrength", view.shadowStrength);
    SetUniform(program, "uShadowSpread", view.shadowSpread);
    // Samplers start out on unit 0, and a draw fails if a plain and a shadow sampler share a unit,
    // so each gets its own.
    SetUniform(program, "uTexture", Unit::TEXTURE);
    SetUniform(program, "uShadowMap", Unit::SHADOW_MAP);
    SetUniform(program, "uSceneDepth", Unit::SCENE_DEPTH);
}

}  // namespace

Program ProgramOf(const Material& material) {
    switch (material.shading) {
        case Material::Shading::Lit: return Program::Lit;
        case Material::Shading::Unlit: return Program::Unlit;
        case Material::Shading::Water: return Program::Water;
        case Material::Shading::Sky: return Program::Sky;
        case Material::Shading::Particle: return Program::Particle;
        case Material::Shading::Interface: return Program::Interface;
    }
    return Program::Unlit;
}

void ItemDrawer::Draw(const std::vector<Batch>& batches, const FrameView& view, const Engine::Mat4& viewProjection,
                      std::optional<Program> forced) {
    for (const Batch& batch : batches) {
        const Material& material = *batch.item->material;
        const Program wanted = forced.value_or(ProgramOf(material));
        // `program` is 0 at the start of each call, so the first batch always goes through `Use`.
        if (shaders.Get(wanted) != program) Use(wanted, view, viewProjection);
        if (!forced) ApplyMaterial(material, view);
        ApplyBlend(material, forced.has_value());
        if (clips) {
            const Engine::Vec4& clip = batch.item->clip;
            // Keeps huge or infinite clip edges within what an int can hold. The clip is minimum
            // x, y then maximum x, y: (10, 20, 110, 70) gives a 100 by 50 box at (10, 20). An
            // inverted clip becomes an empty box, as a negative size is a GL error.
            const Engine::Vec4 limited = glm::clamp(clip, Engine::Vec4(-1e6f), Engine::Vec4(1e6f));
            glScissor(static_cast<GLint>(limited.x), static_cast<GLint>(limited.y),
                      static_cast<GLsizei>(std::max(limited.z - limited.x, 0.0f)),
                      static_cast<GLsizei>(std::max(limited.w - limited.y, 0.0f)));
        }
        DrawRun(batch);
    }
    // Makes the next call set the frame uniforms again, as its view may differ and another program
    // may have been put in use meanwhile.
    program = 0;
}

void ItemDrawer::Use(Program wanted, const FrameView& view, const Engine::Mat4& viewProjection) {
    program = shaders.Get(wanted);
    glUseProgram(program);
    SetFrameUniforms(program, view, viewProjection);
    SetUniform(program, "uTargetSize", targetSize);
}

void ItemDrawer::ApplyMaterial(const Material& material, const FrameView& view) {
    SetUniform(program, "uMaterialColor", material.color.ToVec4());
    SetUniform(program, "uMaterialEmission", Engine::Vec3(material.emission.ToVec4()));
    // -1 lies below any alpha from 0 up, so the shader's discard is never taken for the other
    // blends.
    SetUniform(program, "uAlphaCutoff", material.blend == Material::Blend::Cutout ? 0.5f : -1.0f);
    // With 0 taps the shader's `Shadow` returns fully lit without reading the map.
    SetUniform(program, "uShadowTaps", material.receivesShadows ? view.shadowTaps : 0);
    int kind = 0;
    if (material.texture) {
        // Must come before `Upload`, which may bind the texture itself to fill it and would
        // otherwise replace what another unit holds.
        glActiveTexture(GL_TEXTURE0 + Unit::TEXTURE);
        glBindTexture(GL_TEXTURE_2D, resources.Upload(*material.texture));
        // Kind 1 multiplies the whole colour by the texture, kind 2 only the alpha by its red
        // channel, and 0 reads no texture.
        kind = material.texture->PixelFormat() == Engine::Texture::Format::Alpha8 ? 2 : 1;
    }
    SetUniform(program, "uTextureKind", kind);
}

void ItemDrawer::ApplyBlend(const Material& material, bool isShadowPass) {
    material.isDoubleSided || isShadowPass || clips ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    const bool isBlended = !isShadowPass && (material.blend == Material::Blend::Transparent ||
                                             material.blend == Material::Blend::Additive);
    // Blended surfaces leave depth alone, so that one doesn't hide another drawn later behind it.
    glDepthMask(isBlended ? GL_FALSE : GL_TRUE);
    if (!isBlended) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the target keeps its coverage: 0.5 drawn over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ItemDrawer::DrawRun(const Batch& batch) {
    const GpuMesh& mesh = resources.Upload(*batch.item->mesh);
    if (mesh.indexCount == 0) return;
    glBindVertexArray(mesh.vertexArray);
    // The instance pointers are stored in the mesh's vertex array, which batches of the same mesh
    // share, so they are set again for each run and only after that array is bound.
    PointInstances(batch.firstInstance);
    const std::vector<Engine::Mat4>& bones = batch.item->bones;
    SetUniform(program, "uUsesBones", bones.empty() ? 0 : 1);
    if (!bones.empty()) {
        // The shader's bone array has a fixed size; matrices past `MAX_BONES` are not sent.
        const GLsizei count = std::min(static_cast<GLsizei>(bones.size()), static_cast<GLsizei>(MAX_BONES));
        glUniformMatrix4fv(glGetUniformLocation(program, "uBones"), count, GL_FALSE, glm::value_ptr(bones[0]));
    }
    // Mirroring reverses the winding. Without the switch, culling would remove the outer faces and
    // the shaders would flip the wrong normals.
    glFrontFace(batch.isMirrored ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    ++stats.drawCalls;
    // Counted over all instances: 36 indices drawn 10 times add 120 triangles.
    stats.triangles += mesh.indexCount / 3 * batch.count;
}

// ES 3.0 can't start an instanced draw at a given instance, so the start goes into the pointers:
// with `firstInstance` 3, they begin three `InstanceData` into the buffer.
void ItemDrawer::PointInstances(size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const size_t base = firstInstance * sizeof(InstanceData);
    const auto attribute = [base](GLuint location, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + offset));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix fills four consecutive attribute locations, one for each column.
    for (GLuint column = 0; column < 4; ++column) {
        attribute(Attribute::MODEL + column, offsetof(InstanceData, model) + column * sizeof(Engine::Vec4));
    }
    attribute(Attribute::TINT, offsetof(InstanceData, tint));
    attribute(Attribute::EMISSION, offsetof(InstanceData, emission));
    attribute(Attribute::EXTRA, offsetof(InstanceData, extra));
}

}  // namespace Platform
