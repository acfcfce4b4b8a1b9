/*
 * Draws the shipped card on a canvas three times and compares the mesh versions. An unchanged card
 * has to keep its versions over a step, and a new fill amount has to change at least one of them.
 */
#include "engine/graphics/draw_queue.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class Card : public EngineTest {
    void SetUp() override { usesShippedContent = true; }
};

TEST_F(Card, TheSampleCardLoadsAndDrawsOnTheScreenOnlyAgainWhenItChanges) {
    Spawn("[{name: Hud, behaviours: [Canvas], children: [{template: ui/card}]}]");
    Step();
    DrawQueue queue;
    CollectDrawItems(queue);
    ASSERT_FALSE(queue.items.empty());
    for (const DrawItem& item : queue.items) EXPECT_EQ(item.space, DrawSpace::Screen);
    std::vector<std::uint32_t> versions;
    for (const DrawItem& item : queue.items) versions.push_back(item.mesh->Version());

    // Versions are compared by index, so each collection starts from an empty queue and has to
    // yield its items in the same order.
    queue.Clear();
    Step();
    CollectDrawItems(queue);
    for (size_t i = 0; i < queue.items.size(); ++i) EXPECT_EQ(queue.items[i].mesh->Version(), versions[i]);

    Find<Image>("Hud/card/Bar/Fill").fillAmount = 0.9f;
    queue.Clear();
    // No step runs after the change, so collecting alone has to notice the new fill amount.
    CollectDrawItems(queue);
    bool hasChanged = false;
    for (size_t i = 0; i < queue.items.size(); ++i) hasChanged |= queue.items[i].mesh->Version() != versions[i];
    EXPECT_TRUE(hasChanged);
}

}  // namespace
}  // namespace Testing
