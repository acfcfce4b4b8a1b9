// A sprite drawn in the world, of a given size in world units, facing the camera or lying in its object's plane.
#pragma once

#include <limits>
#include <memory>

#include "engine/graphics/renderer.h"

namespace Engine {

class Sprite;

class WorldSpriteRenderer : public Renderer {
public:
    WorldSpriteRenderer();
    ~WorldSpriteRenderer() override;

    void Describe(Fields& fields) override;
    void Collect(DrawQueue& queue) override;
    std::optional<Bounds> WorldBounds() const override;

    const Sprite* sprite = nullptr;
    /// World units; the height follows the picture's shape where only a width is given.
    Vec2 size{1, 0};
    bool facesCamera = true;
    /// How many pixels a world unit is rasterised with.
    float pixelsPerUnit = 128;
    /// The stretch of its parent's x axis outside which it is cut, min then max: a fill that slides along a frame
    /// shows only inside it. Assumes the sprite is neither turned nor scaled within its parent.
    Vec2 clipX{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

private:
    /// Cuts the quad to the stretch from `left` to `right` of its own width, -0.5 to 0.5 being all of it.
    void Crop(float left, float right);

    std::unique_ptr<Mesh> quad;
    Vec2 cropped{-0.5f, 0.5f};
};

}  // namespace Engine
