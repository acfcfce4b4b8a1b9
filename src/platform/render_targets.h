// The pictures a frame is drawn into before it reaches the window: the scene, its depth, the shadow map and the
// smaller pictures of the finishing effects. They are made again when the window or the quality changes.
#pragma once

#include "platform/gl.h"

namespace Platform {

struct RenderTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;

    void Bind() const;
};

struct TargetSizes {
    int width = 1;
    int height = 1;
    float effectScale = 0.5f;
    int shadowMapSize = 1024;
    int multisamples = 0;
    bool operator==(const TargetSizes&) const = default;
};

class RenderTargets {
public:
    RenderTargets() = default;
    RenderTargets(const RenderTargets&) = delete;
    ~RenderTargets() { Release(); }

    /// Makes them again if the sizes differ from the last call.
    void Prepare(const TargetSizes& sizes);
    const TargetSizes& Sizes() const { return sizes; }

    /// Drawn into with multisampling where that is on, then resolved into `scene`.
    RenderTarget multisampled;
    /// Colour and depth textures.
    RenderTarget scene;
    /// A copy of the scene's depth that water reads while it draws.
    RenderTarget depthCopy;
    RenderTarget shadowMap;
    RenderTarget occlusion;
    /// Two of each: blurring goes from one to the other and back.
    RenderTarget bloom[2];
    RenderTarget blurred[2];

private:
    void Release();
    void Release(RenderTarget& target);

    TargetSizes sizes;
    bool isMade = false;
};

}  // namespace Platform
