/*
 * Slides a clipped sprite along its parent and checks where the drawn quad ends and which part of
 * the picture it shows. Ends collects the sprite into a queue of its own and reads the first item,
 * so the position has to be set before the call.
 */
#include "engine/graphics/draw_queue.h"
#include "engine/ui/world_sprite_renderer.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class WorldSprites : public EngineTest {};

/// The left and right ends of the drawn quad in world x, with the picture's u at each.
std::array<float, 4> Ends(WorldSpriteRenderer& sprite) {
    DrawQueue queue;
    sprite.Collect(queue);
    // A u of -1 stands for nothing drawn; the visible cases have u from 0 to 1.
    if (queue.items.empty()) return {0, 0, -1, -1};
    const DrawItem& item = queue.items.front();
    // The first two vertices have to be the left and the right corner of one edge.
    const auto& corners = item.mesh->vertices;
    const float left = (item.transform * Vec4(corners[0].position, 1)).x;
    const float right = (item.transform * Vec4(corners[1].position, 1)).x;
    return {left, right, corners[0].uv.x, corners[1].uv.x};
}

TEST_F(WorldSprites, ASpriteSlidingAlongItsParentIsCutToItsClipRange) {
    Write("sprites/bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="2"/>)");
    Spawn(R"([{name: Frame, children: [{name: Fill, behaviours: [
                WorldSpriteRenderer: {sprite: bar, size: [2, 0.5], facesCamera: false, clipX: [-1, 1]}]}]}])");
    auto& fill = Find<WorldSpriteRenderer>("Frame/Fill");
    // The sprite is 2 wide and reaches 1 to each side. At x -0.5 it spans -1.5 to 0.5, loses 0.5
    // of its 2 units at the clip edge -1, and so starts at u 0.25.
    const struct {
        float x;
        std::array<float, 4> ends;
    } cases[] = {
        {0, {-1, 1, 0, 1}},
        {-0.5f, {-1, 0.5f, 0.25f, 1}},
        {-1.5f, {-1, -0.5f, 0.75f, 1}},
        {0.5f, {-0.5f, 1, 0, 0.75f}},
    };
    for (const auto& c : cases) {
        fill.GetTransform().SetLocalPosition(Vec3(c.x, 0, 0));
        const auto ends = Ends(fill);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(ends[i], c.ends[i], 1e-5f) << c.x << " end " << i;
    }
    // Here it spans -3.5 to -1.5, left of the clip range.
    fill.GetTransform().SetLocalPosition(Vec3(-2.5f, 0, 0));
    EXPECT_EQ(Ends(fill)[2], -1) << "wholly outside: nothing is drawn";
}

}  // namespace
}  // namespace Testing
