#include <set>

#include "engine/graphics/renderer.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

/// What a view of the map costs at most: every renderer drawn, before any culling.
struct Cost {
    size_t triangles = 0;
    std::set<std::pair<const Mesh*, const Material*>> batches;

    void Add(const SceneObject& root) {
        root.ForEachBehaviour<MeshRenderer>([this](const MeshRenderer& renderer) {
            if (!IsShown(renderer.Object())) return;
            triangles += renderer.mesh->indices.size() / 3;
            batches.insert({renderer.mesh, renderer.material});
        });
    }

    static bool IsShown(const SceneObject& object) {
        return object.IsActiveSelf() && (!object.Parent() || IsShown(*object.Parent()));
    }
};

class ShippedArt : public EngineTest {
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        usesShippedContent = true;
        Boot();
    }
};

TEST_F(ShippedArt, TheLandingAndTheHeroKeepWithinTheDrawingBudgetEvenUnculled) {
    Cost cost;
    for (const auto& object : Content::Get().BuildScene("landing")) cost.Add(*object);
    cost.Add(Spawn("[template: characters/hero]"));
    EXPECT_LE(cost.triangles, 50000u);
    // Renderers that share a mesh and a material are drawn as one batch.
    EXPECT_LE(cost.batches.size(), 150u);
}

}  // namespace
}  // namespace Testing
