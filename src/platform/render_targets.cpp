/*
 * Builds and frees the framebuffers a frame passes through. `Prepare` is the way in: it returns at
 * once while the wanted sizes equal the stored ones, and otherwise frees the old set before making
 * a new one. The effect pictures are scaled down from the scene, and bloom and blur are halved
 * once more. A target whose framebuffer is 0 counts as not made, which is how `multisampled` stays
 * when multisampling is off. Making and releasing both need the GL context to be current.
 */
#include "platform/render_targets.h"

#include <algorithm>

namespace Platform {
namespace {

// Leaves the new framebuffer bound. Sizes below 1 are raised to 1, because a texture with no area
// cannot complete a framebuffer.
RenderTarget MakeTarget(int width, int height, bool hasColor, bool hasDepth) {
    RenderTarget target{0, 0, 0, std::max(width, 1), std::max(height, 1)};
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (hasColor) {
        target.color = MakeTargetTexture(target.width, target.height, GL_RGBA8, true);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    }
    if (hasDepth) {
        target.depth = MakeTargetTexture(target.width, target.height, GL_DEPTH_COMPONENT24, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
    }
    const GLenum none = GL_NONE;
    // The choice of draw buffers is stored in the bound framebuffer, so it must be made while this
    // one is still bound. A depth-only target writes no colour.
    if (!hasColor) glDrawBuffers(1, &none);
    return target;
}

// Does not clamp its sizes as `MakeTarget` does; `Prepare` passes values of at least 1.
RenderTarget MakeMultisampled(int width, int height, int samples) {
    RenderTarget target{0, 0, 0, width, height};
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    GLuint buffers[2];
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    // Renderbuffers, not textures: `Release` knows this target by its address.
    target.color = buffers[0];
    target.depth = buffers[1];
    return target;
}

/// The shadow map compares depths as it is sampled, and filters the comparison.
RenderTarget MakeShadowMap(int size) {
    RenderTarget target = MakeTarget(size, size, false, true);
    glBindTexture(GL_TEXTURE_2D, target.depth);
    // With comparison on, a lookup yields how far the reference depth passes `<=` against the
    // stored depth. Linear filtering then blends the results of neighbouring texels, which softens
    // the shadow's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return target;
}

}  // namespace

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTargets::Prepare(const TargetSizes& wanted) {
    // The flag is needed because a first call with the default sizes would otherwise match and
    // make nothing.
    if (isMade && wanted == sizes) return;
    Release();
    sizes = wanted;
    isMade = true;
    const int width = std::max(sizes.width, 1);
    const int height = std::max(sizes.height, 1);
    scene = MakeTarget(width, height, true, true);
    depthCopy = MakeTarget(width, height, false, true);
    if (sizes.multisamples > 0) multisampled = MakeMultisampled(width, height, sizes.multisamples);
    shadowMap = MakeShadowMap(std::max(sizes.shadowMapSize, 1));
    // The fraction is cut off: a width of 1279 at scale 0.5 gives 639, and bloom and blur then get
    // 319.
    const int effectWidth = std::max(static_cast<int>(width * sizes.effectScale), 1);
    const int effectHeight = std::max(static_cast<int>(height * sizes.effectScale), 1);
    occlusion = MakeTarget(effectWidth, effectHeight, true, false);
    for (RenderTarget* target : {&bloom[0], &bloom[1], &blurred[0], &blurred[1]}) {
        *target = MakeTarget(std::max(effectWidth / 2, 1), std::max(effectHeight / 2, 1), true, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::Release(RenderTarget& target) {
    if (!target.framebuffer) return;
    if (&target == &multisampled) {
        const GLuint buffers[2] = {target.color, target.depth};
        glDeleteRenderbuffers(2, buffers);
    } else {
        if (target.color) glDeleteTextures(1, &target.color);
        if (target.depth) glDeleteTextures(1, &target.depth);
    }
    glDeleteFramebuffers(1, &target.framebuffer);
    // Clearing the names makes a second release of the same target do nothing.
    target = {};
}

void RenderTargets::Release() {
    for (RenderTarget* target :
         {&multisampled, &scene, &depthCopy, &shadowMap, &occlusion, &bloom[0], &bloom[1], &blurred[0], &blurred[1]}) {
        Release(*target);
    }
}

}  // namespace Platform
