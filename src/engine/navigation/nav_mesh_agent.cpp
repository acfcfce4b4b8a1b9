#include "engine/navigation/nav_mesh_agent.h"

#include <array>

#include <DetourCommon.h>

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_state.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// How far a moved object may be from the mesh and still stand on it: a thrown one is off it until it lands.
constexpr float STANDING_REACH = 0.5f;
/// How far a destination or a warp may be from the mesh.
constexpr float TARGET_REACH = 2;
/// A smaller difference between the object and the agent is the physics settling, not a move.
constexpr float MOVED_DISTANCE = 0.05f;
/// Closer than this to its destination an agent has arrived, whatever its stopping distance.
constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr int MAX_PATH_CORNERS = 256;

/// Whether something other than the agent moved its object. A body that rests on the ground under gravity settles a
/// little above or below the mesh every step, which is no move: only a move across it, or off it, is.
bool IsMovedFrom(const Vec3& known, const Vec3& now) {
    const Vec3 moved = now - known;
    return glm::length(Vec2(moved.x, moved.z)) > MOVED_DISTANCE || std::abs(moved.y) > STANDING_REACH;
}

dtCrowdAgentParams CrowdParams(const NavMeshAgent& agent, bool isWalking) {
    dtCrowdAgentParams params{};
    params.radius = std::clamp(agent.radius, 0.01f, 2.0f);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    // No separation: the crowd's pushes every agent within the whole query range away from the others, so that two
    // agents a few units apart settle that far short of or past their destinations. Avoidance keeps them apart.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // One that stands (stopped or arrived) holds its place rather than stepping aside; walkers go round it.
    if (isWalking) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

/// The way left through the corners that the crowd found for the agent this step, the last of which is its
/// destination: the whole straight path, without searching it again.
float DistanceThroughCorners(const dtCrowdAgent& agent) {
    Vec3 position = ToVec3(agent.npos);
    float distance = 0;
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vec3 corner = ToVec3(&agent.cornerVerts[3 * i]);
        distance += glm::distance(position, corner);
        position = corner;
    }
    return distance;
}

}  // namespace

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("angularSpeed", angularSpeed);
    fields("acceleration", acceleration);
    fields("stoppingDistance", stoppingDistance);
    fields("radius", radius);
    fields("height", height);
    fields("updateRotation", updateRotation);
    fields("updateUpAxis", updateUpAxis);
    fields("isStopped", isStopped);
    fields.Check(radius > 0, "radius", "must be above 0");
    fields.Check(height > 0, "height", "must be above 0");
}

void NavMeshAgent::OnEnable() {
    NavMesh::Get().Join(*this);
}

void NavMeshAgent::OnDisable() {
    NavMesh::Get().Leave(*this);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    Vec3 nearest;
    if (!NavMesh::Get().State().FindNearest(target, Vec3(TARGET_REACH), nearest)) return false;
    destination = nearest;
    isArrived = false;
    RequestDestination(NavMesh::Get().State());
    return true;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    Vec3 nearest;
    if (!IsActiveAndEnabled() || !NavMesh::Get().State().FindNearest(position, Vec3(TARGET_REACH), nearest))
        return false;
    const Vec3 onMesh = nearest;
    GetTransform().SetPosition(onMesh);
    Place(NavMesh::Get().State(), onMesh);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return slot >= 0;
}

bool NavMeshAgent::HasPath() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent && destination && (isArrived || agent->targetState == DT_CROWDAGENT_TARGET_VALID);
}

float NavMeshAgent::RemainingDistance() const {
    const dtCrowdAgent* agent = CrowdAgent();
    if (!agent || !destination) return 0;
    Vec3 position = ToVec3(agent->npos);
    if (isArrived || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::distance(position, *destination);
    std::array<float, 3 * MAX_PATH_CORNERS> corners{};
    int count = 0;
    const dtPathCorridor& corridor = agent->corridor;
    NavMesh::Get().State().Query().findStraightPath(agent->npos, corridor.getTarget(), corridor.getPath(),
                                                    corridor.getPathCount(), corners.data(), nullptr, nullptr, &count,
                                                    MAX_PATH_CORNERS);
    float distance = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = ToVec3(&corners[3 * i]);
        distance += glm::distance(position, corner);
        position = corner;
    }
    return distance;
}

Vec3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent && !isStopped ? ToVec3(agent->vel) : Vec3(0);
}

void NavMeshAgent::SetVelocity(const Vec3& velocity) {
    if (slot < 0) return;
    dtCrowdAgent& agent = *NavMesh::Get().State().crowd->getEditableAgent(slot);
    dtVcopy(agent.vel, &velocity.x);
    dtVcopy(agent.nvel, &velocity.x);
}

const dtCrowdAgent* NavMeshAgent::CrowdAgent() const {
    return slot >= 0 ? NavMesh::Get().State().crowd->getAgent(slot) : nullptr;
}

void NavMeshAgent::FollowObject(NavMeshState& state) {
    const Vec3 position = GetTransform().Position();
    if (slot < 0 || IsMovedFrom(knownPosition, position)) Place(state, position);
    if (slot < 0) return;
    const dtCrowdAgentParams params = CrowdParams(*this, !isStopped && !isArrived);
    state.crowd->updateAgentParameters(slot, &params);
    const bool isHeading = CrowdAgent()->targetState != DT_CROWDAGENT_TARGET_NONE;
    if (isStopped && isHeading) StandStill(state);
    if (!isStopped && !isHeading) RequestDestination(state);
}

void NavMeshAgent::MoveObject(NavMeshState& state, float deltaTime) {
    if (slot < 0) return;
    dtCrowdAgent& agent = *state.crowd->getEditableAgent(slot);
    if (isStopped) {
        // Others may have pushed it in the crowd; it stays where its object is.
        agent.corridor.movePosition(&knownPosition.x, &state.Query(), &state.Filter());
        dtVcopy(agent.npos, agent.corridor.getPos());
        dtVset(agent.vel, 0, 0, 0);
        return;
    }
    knownPosition = ToVec3(agent.npos);
    GetTransform().SetPosition(knownPosition);
    TurnToward(ToVec3(agent.vel), deltaTime);
    CheckArrival(state);
}

void NavMeshAgent::Place(NavMeshState& state, const Vec3& position) {
    if (slot >= 0) state.crowd->removeAgent(slot);
    slot = -1;
    Vec3 nearest;
    const float reach = std::max(radius, STANDING_REACH);
    if (!state.FindNearest(position, Vec3(reach, STANDING_REACH, reach), nearest)) return;
    const dtCrowdAgentParams params = CrowdParams(*this, !isStopped && !isArrived);
    slot = state.crowd->addAgent(&nearest.x, &params);
    knownPosition = position;
    if (slot >= 0 && !isStopped) RequestDestination(state);
}

void NavMeshAgent::RequestDestination(NavMeshState& state) {
    if (slot < 0 || !destination || isArrived || isStopped) return;
    Vec3 nearest;
    const dtPolyRef polygon = state.FindNearest(*destination, Vec3(TARGET_REACH), nearest);
    if (polygon) state.crowd->requestMoveTarget(slot, polygon, &nearest.x);
}

void NavMeshAgent::TurnToward(const Vec3& direction, float deltaTime) {
    if (!updateRotation || LengthSquared(Flat(direction)) < 1e-4f) return;
    Transform& transform = GetTransform();
    const Vec3 forward = transform.Forward();
    const float yaw = std::atan2(forward.x, forward.z) * RAD_TO_DEG;
    const float wanted = std::atan2(direction.x, direction.z) * RAD_TO_DEG;
    const float turn = std::remainder(wanted - yaw, 360.0f);
    const float maxTurn = angularSpeed * deltaTime;
    const float step = std::clamp(turn, -maxTurn, maxTurn);
    transform.SetRotation(updateUpAxis ? AngleAxis(yaw + step, UP) : AngleAxis(step, UP) * transform.Rotation());
}

void NavMeshAgent::CheckArrival(NavMeshState& state) {
    const dtCrowdAgent& agent = *CrowdAgent();
    if (!destination || isArrived || agent.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const bool isLastCorner = agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!isLastCorner || DistanceThroughCorners(agent) > std::max(stoppingDistance, ARRIVAL_DISTANCE)) return;
    isArrived = true;
    StandStill(state);
}

void NavMeshAgent::StandStill(NavMeshState& state) {
    state.crowd->resetMoveTarget(slot);
    // The crowd keeps the velocities of an agent without a target, and would coast on with them.
    dtCrowdAgent& standing = *state.crowd->getEditableAgent(slot);
    dtVset(standing.vel, 0, 0, 0);
    dtVset(standing.nvel, 0, 0, 0);
    dtVset(standing.dvel, 0, 0, 0);
}

}  // namespace Engine
