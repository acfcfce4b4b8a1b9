/*
 * Turns the drawn scene into the window's image through a series of full-screen passes.
 * `DrawFinishingPasses` fixes the GL state once, lets the active effects draw into targets of
 * their own, then has the composite read those along with the scene's colour and depth. Each pass
 * runs as `Pass::Begin`, then textures and uniforms, then `Pass::Draw`, because the uniforms go to
 * the program that `Begin` put in use.
 */
#include "platform/post_effects.h"

#include "engine/graphics/post_processing.h"

namespace Platform {
namespace {

using namespace Engine;

struct Pass {
    const ShaderSet& shaders;
    GLuint emptyArray;

    GLuint Begin(Program program, const RenderTarget& target) const {
        target.Bind();
        const GLuint name = shaders.Get(program);
        glUseProgram(name);
        return name;
    }
    // Three vertices form a single triangle. Binding `emptyArray` also puts aside the vertex array
    // of the last mesh, whose pointers would otherwise still be read.
    void Draw() const {
        glBindVertexArray(emptyArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
};

void BindTexture(GLuint program, const char* name, int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A sampler uniform holds the number of the unit, not the texture's name or `GL_TEXTURE0 +
    // unit`.
    SetUniform(program, name, unit);
}

void DrawOcclusion(const Pass& pass, RenderTargets& targets, const FrameView& view, float radius) {
    const GLuint program = pass.Begin(Program::AmbientOcclusion, targets.occlusion);
    BindTexture(program, "uDepth", 0, targets.scene.depth);
    SetUniform(program, "uNearFar", view.nearFar);
    SetUniform(program, "uTanHalfFov", view.tanHalfFov);
    SetUniform(program, "uRadius", radius);
    pass.Draw();
}

/// Shrinks the scene into `chain[0]`, keeping what is above the threshold (all of it below 0), then blurs it.
void DrawBlurred(const Pass& pass, const RenderTarget& source, RenderTarget (&chain)[2], float threshold) {
    GLuint program = pass.Begin(Program::Downsample, chain[0]);
    BindTexture(program, "uSource", 0, source.color);
    SetUniform(program, "uSourceTexel", Vec2(1.0f / source.width, 1.0f / source.height));
    SetUniform(program, "uThreshold", threshold);
    pass.Draw();
    // The first round blurs along x from `chain[0]` into `chain[1]`, the second along y back into
    // `chain[0]`, where the composite looks for the result. No pass reads the texture it draws to.
    for (int axis = 0; axis < 2; ++axis) {
        program = pass.Begin(Program::Blur, chain[1 - axis]);
        BindTexture(program, "uSource", 0, chain[axis].color);
        const Vec2 texel(1.0f / chain[axis].width, 1.0f / chain[axis].height);
        SetUniform(program, "uStep", axis == 0 ? Vec2(texel.x, 0) : Vec2(0, texel.y));
        pass.Draw();
    }
}

template <class Settings>
const Settings* Active(const std::optional<Settings>& effect) {
    // Null for an effect that is absent or switched off; otherwise a pointer into the caller's
    // settings, valid only as long as they are.
    return effect && effect->isActive ? &*effect : nullptr;
}

}  // namespace

void DrawFinishingPasses(const ShaderSet& shaders, RenderTargets& targets, const FrameView& view,
                         const PostProcessEffects& effects, const FinishSettings& settings, GLuint emptyArray) {
    const Pass pass{shaders, emptyArray};
    // Nothing here is restored afterwards, so later drawing must set its own state. With the depth
    // mask off, even clearing depth has no effect.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    const auto* occlusion = Active(effects.ambientOcclusion);
    const auto* bloom = Active(effects.bloom);
    const auto* focus = Active(effects.depthOfField);
    const auto* grading = Active(effects.colorGrading);
    if (occlusion) DrawOcclusion(pass, targets, view, occlusion->radius);
    if (bloom) DrawBlurred(pass, targets.scene, targets.bloom, bloom->threshold);
    // Both chains start from the scene itself, so bloom doesn't enter the blurred copy.
    if (focus) DrawBlurred(pass, targets.scene, targets.blurred, -1);

    // GL name 0 is the default framebuffer, the window's own.
    const RenderTarget window{0, 0, 0, settings.windowWidth, settings.windowHeight};
    const GLuint program = pass.Begin(Program::Composite, window);
    BindTexture(program, "uScene", 0, targets.scene.color);
    BindTexture(program, "uDepth", 1, targets.scene.depth);
    // Bound even if its pass was skipped, when it holds whatever was there before, as do the two
    // below. The zero intensities and zero `uFocus` tell the composite that an effect is off.
    BindTexture(program, "uOcclusion", 2, targets.occlusion.color);
    BindTexture(program, "uBloom", 3, targets.bloom[0].color);
    BindTexture(program, "uBlurred", 4, targets.blurred[0].color);
    SetUniform(program, "uNearFar", view.nearFar);
    SetUniform(program, "uTexel", Vec2(1.0f / targets.scene.width, 1.0f / targets.scene.height));
    SetUniform(program, "uSmoothsEdges", settings.smoothsEdges ? 1 : 0);
    SetUniform(program, "uOcclusionIntensity", occlusion ? occlusion->intensity : 0.0f);
    SetUniform(program, "uBloomIntensity", bloom ? bloom->intensity : 0.0f);
    SetUniform(program, "uFocus", focus ? Vec3(focus->focusDistance, focus->focusRange, focus->maxBlur) : Vec3(0));
    SetUniform(program, "uColorFilter", grading ? grading->colorFilter.ToVec4() : Vec4(1));
    SetUniform(program, "uGrading", grading ? Vec2(grading->saturation, grading->contrast) : Vec2(1));
    pass.Draw();
}

}  // namespace Platform
