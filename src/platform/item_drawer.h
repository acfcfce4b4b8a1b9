// Draws runs of items with the program of their material's shading, and the render state of its blend.
#pragma once

#include <vector>

#include "platform/batches.h"
#include "platform/frame_renderer.h"
#include "platform/frame_view.h"
#include "platform/gpu_resources.h"
#include "platform/shaders.h"

namespace Platform {

/// Texture units that every program agrees on.
namespace Unit {
inline constexpr int TEXTURE = 0, SHADOW_MAP = 1, SCENE_DEPTH = 2;
}  // namespace Unit

Program ProgramOf(const Engine::Material& material);

class ItemDrawer {
public:
    ItemDrawer(const ShaderSet& shaderSet, GpuResources& gpu, GLuint instances, FrameStats& frameStats)
        : shaders(shaderSet), resources(gpu), instanceBuffer(instances), stats(frameStats) {}

    /// `program` overrides the material's, as the shadow pass does; `viewProjection` is of the pass.
    void Draw(const std::vector<Batch>& batches, const FrameView& view, const Engine::Mat4& viewProjection,
              std::optional<Program> program = std::nullopt);
    /// Screen items: each run is cut to its item's clip rectangle.
    bool clips = false;
    /// The size of the target, for water's reading of the scene depth.
    Engine::Vec2 targetSize{1};

private:
    void Use(Program program, const FrameView& view, const Engine::Mat4& viewProjection);
    void ApplyMaterial(const Engine::Material& material, const FrameView& view);
    void ApplyBlend(const Engine::Material& material, bool isShadowPass);
    void DrawRun(const Batch& batch);
    void PointInstances(size_t firstInstance);

    const ShaderSet& shaders;
    GpuResources& resources;
    GLuint instanceBuffer;
    FrameStats& stats;
    GLuint program = 0;
};

}  // namespace Platform
