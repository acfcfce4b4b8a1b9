// The finishing passes: ambient occlusion, bloom, depth of field and the colour filter, drawn from the resolved scene
// into the window, with smoothed edges where there is no multisampling.
#pragma once

#include "platform/frame_view.h"
#include "platform/render_targets.h"
#include "platform/shaders.h"

namespace Engine {
struct PostProcessEffects;
}  // namespace Engine

namespace Platform {

struct FinishSettings {
    bool smoothsEdges = true;
    int windowWidth = 1;
    int windowHeight = 1;
};

/// Reads `targets.scene`; leaves the window's framebuffer bound.
void DrawFinishingPasses(const ShaderSet& shaders, RenderTargets& targets, const FrameView& view,
                         const Engine::PostProcessEffects& effects, const FinishSettings& settings, GLuint emptyArray);

}  // namespace Platform
