/*
 * Bakes the static geometry of the loaded scenes into one navigation mesh, sets a Detour crowd on
 * it and moves the agents through that crowd. Mesh and crowd are kept together or not at all, and
 * a missing crowd is what marks the whole as empty. An agent's slot belongs to the present crowd,
 * so each bake sets it back to -1.
 */
#include "engine/navigation/nav_mesh.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_state.h"
#include "engine/scene/world.h"
#include "engine/settings.h"

namespace Engine {
namespace {

constexpr int MAX_AGENTS = 256;
constexpr float MAX_AGENT_RADIUS = 2;

std::vector<Scene*> ScenesWithGround() {
    std::vector<Scene*> found;
    for (const auto& scene : World::Get().Scenes()) {
        if (HasStaticGeometry(*scene)) found.push_back(scene.get());
    }
    return found;
}

/// Every agent avoids with the crowd's first set of avoidance parameters, sampled as finely as the settings say.
void SetAvoidance(dtCrowd& crowd) {
    // Read only when a crowd is created, so changed settings take effect at the next bake. Each
    // value is narrowed to a byte and has to stay within 255.
    const CrowdAvoidance& avoidance = ProcessWide<Settings>().avoidance;
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.adaptiveDivs = static_cast<unsigned char>(avoidance.divisions);
    params.adaptiveRings = static_cast<unsigned char>(avoidance.rings);
    params.adaptiveDepth = static_cast<unsigned char>(avoidance.depth);
    crowd.setObstacleAvoidanceParams(0, &params);
}

dtCrowd* CreateCrowd(const dtNavMesh& mesh) {
    dtCrowd* crowd = dtAllocCrowd();
    if (crowd && crowd->init(MAX_AGENTS, MAX_AGENT_RADIUS, const_cast<dtNavMesh*>(&mesh))) {
        SetAvoidance(*crowd);
        return crowd;
    }
    dtFreeCrowd(crowd);
    return nullptr;
}

}  // namespace

// Zero is Detour's null reference. A search can succeed and still find no polygon, leaving
// `nearest` unset, so callers must test the result before reading it.
dtPolyRef NavMeshState::FindNearest(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const {
    dtPolyRef polygon = 0;
    if (!crowd) return 0;
    const dtStatus status = Query().findNearestPoly(&point.x, &halfExtents.x, &Filter(), &polygon, &nearest.x);
    return dtStatusSucceed(status) ? polygon : 0;
}

NavMesh::NavMesh() : state(std::make_unique<NavMeshState>()) {}

NavMesh::~NavMesh() = default;

double NavMesh::Bake() {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Scene*> scenes = ScenesWithGround();
    // Recorded even if nothing walkable comes out, so that BakeIfScenesChanged does not bake the
    // same scenes again.
    bakedScenes.assign(scenes.begin(), scenes.end());
    for (const Ref<NavMeshAgent>& agent : agents) agent->slot = -1;
    // The crowd goes before the mesh, because it holds a pointer to it.
    state->crowd.reset();
    state->mesh.reset(BakeNavMesh(CollectStaticGeometry(scenes), ProcessWide<Settings>().navigation));
    if (state->mesh) state->crowd.reset(CreateCrowd(*state->mesh));
    if (state->mesh && !state->crowd) {
        Log::Error("The navigation mesh was baked, but its agents could not be set up");
        state->mesh.reset();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void NavMesh::BakeIfScenesChanged() {
    const auto& loaded = World::Get().Scenes();
    const bool isSameList =
        std::equal(loaded.begin(), loaded.end(), seenScenes.begin(), seenScenes.end(),
                   [](const auto& scene, const Ref<Scene>& seen) { return scene.get() == seen.Get(); });
    // The cheap comparison of the loaded scenes comes first; geometry is looked for only after a
    // change. Loading a scene without static solids ends at the second comparison, and the mesh
    // and the agents' slots stay as they are.
    if (isSameList) return;
    seenScenes.clear();
    for (const auto& scene : loaded) seenScenes.emplace_back(scene.get());
    const std::vector<Scene*> scenes = ScenesWithGround();
    const bool isSame = std::equal(scenes.begin(), scenes.end(), bakedScenes.begin(), bakedScenes.end(),
                                   [](Scene* scene, const Ref<Scene>& baked) { return scene == baked.Get(); });
    if (!isSame) Bake();
}

bool NavMesh::IsEmpty() const {
    return !state->crowd;
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float horizontal, float vertical) const {
    Vec3 nearest;
    // The extents are half sizes: a horizontal 2 searches a box 4 wide, centred on the point.
    if (!state->FindNearest(point, Vec3(horizontal, vertical, horizontal), nearest)) return std::nullopt;
    return nearest;
}

void NavMesh::StepAgents(float deltaTime) {
    if (!state->crowd) return;
    // Dead references go first, since both loops below dereference every entry. Agents then feed
    // the crowd, the crowd steps, and its results go back to the objects, so this order has to
    // stay.
    std::erase_if(agents, [](const Ref<NavMeshAgent>& agent) { return !agent; });
    for (const Ref<NavMeshAgent>& agent : agents) agent->FollowObject(*state);
    state->crowd->update(deltaTime, nullptr);
    for (const Ref<NavMeshAgent>& agent : agents) agent->MoveObject(*state, deltaTime);
}

void NavMesh::Join(NavMeshAgent& agent) {
    agent.slot = -1;
    agents.emplace_back(&agent);
}

void NavMesh::Leave(NavMeshAgent& agent) {
    if (agent.slot >= 0 && state->crowd) state->crowd->removeAgent(agent.slot);
    agent.slot = -1;
    std::erase_if(agents, [&](const Ref<NavMeshAgent>& joined) { return !joined || joined.Get() == &agent; });
}

}  // namespace Engine
