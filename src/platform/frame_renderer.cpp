/*
 * Sorts a draw queue into passes and issues them in a fixed order through a short-lived `Frame`.
 * `FrameRenderer` keeps the GL objects in `Parts` between frames; `Frame` borrows them, sizes the
 * targets, and holds the view that the passes share. The world is drawn into an offscreen target,
 * possibly multisampled, which is resolved and handed to the finishing passes, and the canvases
 * follow in window pixels. The passes hold pointers into the queue, so it must stay unchanged
 * until `Draw` returns. GL state carries over from pass to pass, so each one restores what would
 * upset the next.
 */
#include "platform/frame_renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/quality.h"
#include "platform/item_drawer.h"
#include "platform/post_effects.h"
#include "platform/render_targets.h"

namespace Platform {

using namespace Engine;

struct FrameRenderer::Parts {
    ShaderSet shaders;
    GpuResources resources;
    RenderTargets targets;
    GLuint instanceBuffer = 0;
    GLuint emptyArray = 0;
    FrameStats stats;
};

namespace {

using Items = std::vector<const DrawItem*>;

/// The world's items, sorted into the passes that draw them.
struct WorldPasses {
    Items casters;
    Items opaque;
    Items sky;
    Items water;
    Items transparent;
};

bool IsBlended(const Material& material) {
    return material.blend == Material::Blend::Transparent || material.blend == Material::Blend::Additive;
}

// Both the item and its material must allow shadows. The material is dereferenced unchecked, so
// callers filter out null ones first, as `SortWorld` does.
bool CastsShadow(const DrawItem& item) {
    const Material& material = *item.material;
    return item.castsShadows && material.castsShadows && !IsBlended(material) &&
           (material.shading == Material::Shading::Lit || material.shading == Material::Shading::Unlit);
}

// Without bounds, the translation column of the transform stands in for the centre.
Vec3 CenterOf(const DrawItem& item) {
    return item.bounds ? item.bounds->Center() : Vec3(item.transform[3]);
}

// The sort order outranks distance: with order 0 at distances 5 and 10 and order 1 at distance 20,
// the result is 10, 5, 20. Squared distances give the same order as real ones without a root.
void SortBackToFront(Items& items, const Vec3& eye) {
    std::ranges::stable_sort(items, [&eye](const DrawItem* a, const DrawItem* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return LengthSquared(CenterOf(*a) - eye) > LengthSquared(CenterOf(*b) - eye);
    });
}

WorldPasses SortWorld(const DrawQueue& queue, const FrameView& view, FrameStats& stats) {
    WorldPasses passes;
    const Frustum seen = FrustumOf(view.viewProjection);
    const Frustum lit = FrustumOf(view.sunViewProjection);
    for (const DrawItem& item : queue.items) {
        if (item.space != DrawSpace::World || !item.mesh || !item.material) continue;
        const Material::Shading shading = item.material->shading;
        // The sky skips the bounds tests, so it is neither culled nor counted.
        if (shading == Material::Shading::Sky) {
            passes.sky.push_back(&item);
            continue;
        }
        // Tested against the sun's frustum and before the camera's, because a thing out of sight
        // can still throw its shadow into view. An item may therefore be both a caster and culled,
        // or land in two passes. Items without bounds pass both tests.
        if (view.shadowTaps > 0 && CastsShadow(item) && (!item.bounds || IsInside(lit, *item.bounds))) {
            passes.casters.push_back(&item);
        }
        if (item.bounds && !IsInside(seen, *item.bounds)) {
            ++stats.culled;
            continue;
        }
        if (shading == Material::Shading::Water) {
            passes.water.push_back(&item);
        } else {
            (IsBlended(*item.material) ? passes.transparent : passes.opaque).push_back(&item);
        }
    }
    // Casters and opaque items rely on the depth test, so they may be reordered for fewer calls.
    // Blended items and water may not, as their result depends on what is drawn first.
    SortForInstancing(passes.casters);
    SortForInstancing(passes.opaque);
    SortBackToFront(passes.water, view.cameraPosition);
    SortBackToFront(passes.transparent, view.cameraPosition);
    return passes;
}

Items SortScreen(const DrawQueue& queue) {
    Items items;
    for (const DrawItem& item : queue.items) {
        if (item.space == DrawSpace::Screen && item.mesh && item.material) items.push_back(&item);
    }
    // Stable, so canvas items with equal sort order keep their order in the queue, and later ones
    // cover earlier ones.
    std::ranges::stable_sort(items, {}, &DrawItem::sortOrder);
    return items;
}

}  // namespace

FrameRenderer::FrameRenderer() : parts(std::make_unique<Parts>()) {
    // Compiling comes before the GL names are made: if it throws, the destructor does not run, and
    // there is no buffer or array yet that would be left behind.
    parts->shaders.CompileAll();
    glGenBuffers(1, &parts->instanceBuffer);
    glGenVertexArrays(1, &parts->emptyArray);
}

// Defined here, where `Parts` is complete, as `unique_ptr` needs that to delete it. The body runs
// before the member is destroyed, so the names are still readable.
FrameRenderer::~FrameRenderer() {
    glDeleteBuffers(1, &parts->instanceBuffer);
    glDeleteVertexArrays(1, &parts->emptyArray);
}

const FrameStats& FrameRenderer::LastFrame() const {
    return parts->stats;
}

namespace {

/// One frame's drawing, pass by pass.
class Frame {
public:
    Frame(FrameRenderer::Parts& rendererParts, int width, int height) : parts(rendererParts) {
        // A minimised window can report 0 x 0; at least one pixel keeps the target sizes and the
        // aspect ratio valid.
        windowSize = {std::max(width, 1), std::max(height, 1)};
        level = Quality::Get().Settings();
        const QualityLevel& expensive = Quality::Describe(Quality::Get().ExpensiveLevel());
        // The targets take the scaled size, so a 1920 x 1080 window at a render scale of 0.5 is
        // drawn at 960 x 540. The sample count comes from the level that `ExpensiveLevel` picks,
        // the other settings from the current one.
        parts.targets.Prepare({std::max(static_cast<int>(windowSize.x * level.renderScale), 1),
                               std::max(static_cast<int>(windowSize.y * level.renderScale), 1), level.effectScale,
                               level.shadowMapSize, expensive.multisamples});
        parts.stats = {};
    }

    void DrawWorld(const DrawQueue& queue, const Camera& camera);
    void DrawScreen(const DrawQueue& queue);
    void Clear(const Color& color);

private:
    void Upload(const std::vector<InstanceData>& instances);
    void DrawShadowMap(const std::vector<Batch>& casters);
    void DrawSky(const Items& skyItems);
    void CopyDepth(const RenderTarget& from);
    const RenderTarget& SceneTarget() const {
        return parts.targets.Sizes().multisamples > 0 ? parts.targets.multisampled : parts.targets.scene;
    }

    FrameRenderer::Parts& parts;
    glm::ivec2 windowSize;
    QualityLevel level;
    FrameView view;
};

// Replaces the whole buffer. Batches index into it, so all batches that share an upload must be
// drawn before the next one.
void Frame::Upload(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, parts.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data(),
                 GL_STREAM_DRAW);
}

void Frame::DrawWorld(const DrawQueue& queue, const Camera& camera) {
    const RenderTarget& target = SceneTarget();
    view = ViewOf(camera, static_cast<float>(target.width) / static_cast<float>(target.height), level.shadowMapSize,
                  level.shadowTaps);
    const WorldPasses passes = SortWorld(queue, view, parts.stats);
    // One vector serves all four passes, so a single upload covers them, and each batch's
    // `firstInstance` already counts the entries of the passes before it.
    std::vector<InstanceData> instances;
    const std::vector<Batch> casters = MakeBatches(passes.casters, instances);
    const std::vector<Batch> opaque = MakeBatches(passes.opaque, instances);
    const std::vector<Batch> water = MakeBatches(passes.water, instances);
    const std::vector<Batch> transparent = MakeBatches(passes.transparent, instances);
    Upload(instances);

    DrawShadowMap(casters);
    target.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // `glClear` leaves the depth buffer alone while depth writes are off, so the mask is set
    // before clearing.
    glDepthMask(GL_TRUE);
    glClearColor(view.background.r, view.background.g, view.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + Unit::SHADOW_MAP);
    glBindTexture(GL_TEXTURE_2D, parts.targets.shadowMap.depth);
    ItemDrawer drawer(parts.shaders, parts.resources, parts.instanceBuffer, parts.stats);
    drawer.targetSize = {target.width, target.height};
    drawer.Draw(opaque, view, view.viewProjection);
    // After the opaque items, so that covered sky pixels fail the depth test, and before water and
    // transparent things, which blend over it.
    DrawSky(passes.sky);
    // Taken once the opaque depth is complete and before the first water is drawn; without water
    // the copy is saved.
    if (!water.empty()) CopyDepth(target);
    drawer.Draw(water, view, view.viewProjection);
    drawer.Draw(transparent, view, view.viewProjection);

    if (&target != &parts.targets.scene) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, parts.targets.scene.framebuffer);
        // Resolves the samples into the plain scene target. GL ES requires equal source and
        // destination rectangles when reading from a multisampled framebuffer, so no scaling can
        // happen here.
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    static const PostProcessEffects none;
    const PostProcessVolume* volume = PostProcessVolume::Current();
    DrawFinishingPasses(parts.shaders, parts.targets, view, volume ? volume->profile : none,
                        {level.smoothsEdges && parts.targets.Sizes().multisamples == 0, windowSize.x, windowSize.y},
                        parts.emptyArray);
}

void Frame::DrawShadowMap(const std::vector<Batch>& casters) {
    const RenderTarget& map = parts.targets.shadowMap;
    map.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Cleared even with no casters, or the last frame's shadows would stay in the map.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (casters.empty()) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more so on slopes, so that lit surfaces do not
    // shadow themselves. It is switched off again below, since it would shift later passes too.
    glPolygonOffset(1.5f, 3);
    ItemDrawer drawer(parts.shaders, parts.resources, parts.instanceBuffer, parts.stats);
    drawer.Draw(casters, view, view.sunViewProjection, Program::ShadowDepth);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

/// Behind everything: drawn where the depth is still clear.
void Frame::DrawSky(const Items& skyItems) {
    const Environment* environment = Environment::Current();
    const Material* material = environment && environment->sky ? environment->sky : nullptr;
    // The last sky item in the queue wins, and its material replaces the environment's. With
    // neither, the clear colour remains.
    const DrawItem* item = skyItems.empty() ? nullptr : skyItems.back();
    if (item) material = item->material;
    if (!material) return;
    Color zenith = material->color * (environment ? environment->skyTint : WHITE);
    float rotation = environment ? environment->skyRotation : 0;
    if (item) {
        const Vec4* tint = item->properties.Find("_Tint");
        const Vec4* turn = item->properties.Find("_Rotation");
        // The tints multiply: a material colour of 1, a sky tint of 0.5 and an item tint of 0.5
        // leave 0.25. Rotations add up instead.
        zenith = zenith * item->properties.tint * (tint ? Color{tint->x, tint->y, tint->z, tint->w} : WHITE);
        rotation += turn ? turn->x : 0;
    }
    const GLuint program = parts.shaders.Get(Program::Sky);
    glUseProgram(program);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    SetUniform(program, "uInverseViewProjection", view.inverseViewProjection);
    SetUniform(program, "uZenith", Vec3(zenith.r, zenith.g, zenith.b));
    SetUniform(program, "uHorizon", view.fogColor);
    SetUniform(program, "uRotation", rotation);
    glBindVertexArray(parts.emptyArray);
    // No vertex attributes are supplied: the empty array only satisfies the need for a bound one,
    // and the shader has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++parts.stats.drawCalls;
    glDepthMask(GL_TRUE);
}

/// Water reads the depth of what lies under it, which it may not read from the target it draws into.
void Frame::CopyDepth(const RenderTarget& from) {
    const RenderTarget& copy = parts.targets.depthCopy;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
    // Depth can only be blitted with `GL_NEAREST`. The source target is bound again right after,
    // because the water draws into it.
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, copy.width, copy.height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, from.framebuffer);
    glActiveTexture(GL_TEXTURE0 + Unit::SCENE_DEPTH);
    glBindTexture(GL_TEXTURE_2D, copy.depth);
}

// Takes the place of `DrawWorld` when there is no main camera, so that the canvases do not land on
// leftovers of an earlier frame.
void Frame::Clear(const Color& color) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Canvases in pixels from the bottom left, over the finished picture.
void Frame::DrawScreen(const DrawQueue& queue) {
    const Items items = SortScreen(queue);
    if (items.empty()) return;
    std::vector<InstanceData> instances;
    const std::vector<Batch> batches = MakeBatches(items, instances);
    // Replaces the world's instance data, which is no longer needed as its draws have been issued.
    Upload(instances);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    ItemDrawer drawer(parts.shaders, parts.resources, parts.instanceBuffer, parts.stats);
    drawer.clips = true;
    const Mat4 pixels =
        glm::ortho(0.0f, static_cast<float>(windowSize.x), 0.0f, static_cast<float>(windowSize.y), -1000.0f, 1000.0f);
    drawer.Draw(batches, view, pixels);
    // Blits and clears obey the scissor too, so leaving it on would cut the next frame down to the
    // last clip rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace

void FrameRenderer::Draw(const DrawQueue& queue, int width, int height) {
    Frame frame(*parts, width, height);
    if (const Camera* camera = Camera::Main()) {
        frame.DrawWorld(queue, *camera);
    } else {
        frame.Clear(BLACK);
    }
    frame.DrawScreen(queue);
    // Unbound so that later GL calls cannot change the last used array by accident.
    glBindVertexArray(0);
    parts->resources.EndFrame();
}

}  // namespace Platform
