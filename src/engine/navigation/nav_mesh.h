// The walkable area of the loaded scenes, and the agents that walk it. Baked from the static solid colliders.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/process_wide.h"
#include "engine/core/ref.h"

namespace Engine {

class NavMeshAgent;
class Scene;
struct NavMeshState;

/// One mesh for all loaded scenes, so that a map loaded next to another joins its walkable area. It is baked at the
/// end of a frame in which a scene with static colliders was loaded or such a scene was unloaded, and at no other
/// time during play: a static collider that moves, appears or goes later leaves the mesh as it was.
class NavMesh {
public:
    static NavMesh& Get() { return ProcessWide<NavMesh>(); }

    NavMesh();
    NavMesh(const NavMesh&) = delete;
    ~NavMesh();

    /// Bakes from the static solid colliders of the loaded scenes now, whatever changed. Returns the seconds it took.
    double Bake();
    /// Bakes if the loaded scenes that hold static colliders are no longer those of the last bake.
    void BakeIfScenesChanged();
    bool IsEmpty() const;

    /// The nearest point of the mesh within `horizontal` units sideways and `vertical` up or down.
    std::optional<Vec3> NearestPoint(const Vec3& point, float horizontal, float vertical) const;

    /// Moves every enabled agent by one frame, and lets each find the mesh again where its object was put.
    void StepAgents(float deltaTime);

private:
    friend class NavMeshAgent;

    NavMeshState& State() const { return *state; }
    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);

    std::unique_ptr<NavMeshState> state;
    std::vector<Ref<NavMeshAgent>> agents;
    /// All loaded scenes when they were last looked at, and those of them that the mesh was baked from.
    std::vector<Ref<Scene>> seenScenes;
    std::vector<Ref<Scene>> bakedScenes;
};

}  // namespace Engine
