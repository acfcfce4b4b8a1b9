// The base of everything that draws: mesh renderers, particles, trails, lines, ropes, world sprites and canvases.
// An enabled renderer on an active object is listed, and adds its items to the frame's queue.
#pragma once

#include "engine/core/walk_list.h"
#include "engine/graphics/draw_queue.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Renderer : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// All but the tint, for a renderer whose own "color" means something else.
    void DescribeUntinted(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;
    std::string ContentFault() const override;

    /// Adds what it draws this frame. Called after layout, before drawing; never on a template.
    virtual void Collect(DrawQueue& queue) = 0;
    /// World bounds, for culling; a renderer that is never culled returns none.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }

    Material* material = nullptr;
    MaterialProperties properties;
    bool castsShadows = true;
    int sortOrder = 0;

protected:
    /// For a renderer that draws nothing without a material: whether it has none, which is reported the first time.
    bool LacksMaterial();
    /// Whether it draws nothing without a material.
    virtual bool NeedsMaterial() const { return false; }

private:
    bool isLackReported = false;
};

/// Draws a mesh asset, or one built at run time, with the object's world pose.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(DrawQueue& queue) override;
    std::optional<Bounds> WorldBounds() const override;

    Mesh* mesh = nullptr;

protected:
    bool NeedsMaterial() const override { return true; }
};

/// Every renderer that is listed, in order of enabling.
WalkList<Renderer>& Renderers();

/// Asks every listed renderer for its items.
void CollectDrawItems(DrawQueue& queue);

}  // namespace Engine
