/*
 * Places, scales and draws a canvas of graphics, and keeps the enabled canvases in a shared list
 * that TopmostFirst sorts on each call. ScaleFactor turns the screen size into pixels per canvas
 * unit; RootRect and FitToScreen both build on it, so that the root rectangle of a screen canvas
 * covers the screen. Collect gathers the graphics into batches and queues one draw item for each
 * batch.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/core/process_wide.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

struct CanvasList {
    std::vector<Ref<Canvas>> enabled;
    /// The last answer of `TopmostFirst`, kept so that sorting allocates nothing once it has grown.
    std::vector<Canvas*> sorted;
};

}  // namespace

Canvas::Canvas() {
    castsShadows = false;
}

Canvas::~Canvas() = default;

void Canvas::Describe(Fields& fields) {
    fields.Enum("space", space, {{"Screen", Space::Screen}, {"World", Space::World}});
    fields("sortOrder", sortOrder);
    fields("referenceSize", referenceSize);
    fields.Enum("match", match, {{"Width", Match::Width}, {"Height", Match::Height}, {"Fit", Match::Fit}});
    fields("size", size);
    fields.Check(referenceSize.x > 0 && referenceSize.y > 0, "referenceSize", "must be above 0 on both sides");
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    ProcessWide<CanvasList>().enabled.emplace_back(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(ProcessWide<CanvasList>().enabled, Ref<Canvas>(this));
}

// An insertion sort: stable, and the lists are short.
const std::vector<Canvas*>& Canvas::TopmostFirst() {
    // The answer is shared storage: the next call overwrites it.
    CanvasList& list = ProcessWide<CanvasList>();
    std::erase_if(list.enabled, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*>& sorted = list.sorted;
    // Reversed, so that among equals the canvas enabled last comes first; the stable sort keeps it
    // so.
    sorted.assign(list.enabled.rbegin(), list.enabled.rend());
    const auto isAbove = [](const Canvas* a, const Canvas* b) {
        if (a->space != b->space) return a->space == Space::Screen;
        return a->sortOrder > b->sortOrder;
    };
    for (size_t i = 1; i < sorted.size(); ++i) {
        Canvas* const moving = sorted[i];
        size_t at = i;
        for (; at > 0 && isAbove(moving, sorted[at - 1]); --at) sorted[at] = sorted[at - 1];
        sorted[at] = moving;
    }
    return sorted;
}

float Canvas::ScaleFactor() const {
    if (space == Space::World) return 1;
    const Vec2 screen = glm::max(Device::Get().screenSize, Vec2(1));
    const Vec2 factors = screen / referenceSize;
    // A 1600 x 1200 screen with a reference of 800 x 400 has factors 2 and 3: Width takes 2,
    // Height 3, and Fit the smaller, 2, so that the whole reference area fits on the screen.
    const float factor = match == Match::Width    ? factors.x
                         : match == Match::Height ? factors.y
                                                  : std::min(factors.x, factors.y);
    return std::max(factor, 1e-4f);
}

Rect Canvas::RootRect() const {
    const Vec2 extent = space == Space::Screen ? glm::max(Device::Get().screenSize, Vec2(1)) / ScaleFactor() : size;
    return {-extent * 0.5f, extent * 0.5f};
}

void Canvas::FitToScreen() {
    if (space != Space::Screen) return;
    Transform& transform = GetTransform();
    transform.SetRotation(NO_ROTATION);
    // The root rectangle is centred on the origin, so half the screen size puts its lower corner
    // at 0, 0.
    transform.SetPosition(Vec3(glm::max(Device::Get().screenSize, Vec2(1)) * 0.5f, 0));
    const Transform* parent = transform.Parent();
    const float parentScale = parent ? std::max(parent->WorldScale().x, 1e-6f) : 1;
    // Divided by the parent's scale to cancel it: a factor of 2 under a parent of 4 needs 0.5.
    // Only the parent's x axis is consulted.
    transform.SetLocalScale(ScaleFactor() / parentScale);
}

float Canvas::PixelsPerUnit(const Transform& element) const {
    const float scale = element.WorldScale().x;
    // In the world, the element is measured against the canvas's own scale, so enlarging the whole
    // canvas leaves the result as it was.
    return space == Space::Screen ? scale : Ratio(scale, GetTransform().WorldScale().x);
}

void Canvas::Collect(DrawQueue& queue) {
    {
        // The enclosing block ends the builder's life before the loop below reads the batches it
        // was given.
        CanvasMeshBuilder builder(batches);
        ForEachElement(*this, [&](SceneObject& element, const ElementState& state) {
            for (const auto& behaviour : element.Behaviours()) {
                auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
                if (graphic && graphic->IsEnabled() && graphic->Rectangle() && state.alpha > 0) {
                    graphic->Build(builder, state, PixelsPerUnit(element.transform));
                }
            }
        });
    }
    for (const auto& batch : batches) {
        // The identity matrix adds no placement, so the meshes must already hold their final
        // positions.
        DrawItem& item = queue.Add(batch->mesh, *batch->material, Mat4(1));
        item.properties = properties;
        item.space = space == Space::Screen ? DrawSpace::Screen : DrawSpace::World;
        item.sortOrder = sortOrder;
        if (space == Space::Screen) item.clip = batch->clip;
    }
}

}  // namespace Engine
