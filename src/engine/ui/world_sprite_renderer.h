// A sprite drawn in the world, of a given size in world units, facing the camera or lying in its object's plane.
#pragma once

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

private:
    std::unique_ptr<Mesh> quad;
};

}  // namespace Engine
