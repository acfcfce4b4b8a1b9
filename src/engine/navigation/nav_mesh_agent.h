// Walks its object over the navigation mesh to a destination, around walls and around other agents.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

struct dtCrowdAgent;

namespace Engine {

struct NavMeshState;

/// Its object's position is the truth: whatever moves the object (a knock, a throw) moves the agent, which finds the
/// mesh again from wherever the object lands and goes on to its destination. While off the mesh, stopped or disabled
/// it never writes its object's transform.
class NavMeshAgent final : public Behaviour {
public:
    // Designer fields.
    float speed = 3.5f;          ///< Units per second, at most.
    float angularSpeed = 120;    ///< Degrees per second of turning toward where it walks.
    float acceleration = 8;      ///< Units per second squared.
    float stoppingDistance = 0;  ///< It stops this far from its destination.
    float radius = 0.5f;         ///< What other agents keep clear of.
    float height = 2;
    /// Turns its object to face where it walks.
    bool updateRotation = true;
    /// Keeps its object upright while turning it; otherwise a turn keeps the object's tilt.
    bool updateUpAxis = true;
    /// A stopped agent keeps its destination, and goes on when this is cleared.
    bool isStopped = false;

    /// Heads for the nearest point of the mesh to `target`; an agent off the mesh heads there once it finds the mesh.
    /// False, with the old destination kept, where the target is not near the mesh.
    bool SetDestination(const Vec3& target);
    /// Puts the object at the nearest point of the mesh to `position`; false, with nothing moved, if none is near.
    bool Warp(const Vec3& position);

    bool IsOnNavMesh() const;
    bool HasPath() const;
    /// Along the path to the destination; 0 without one.
    float RemainingDistance() const;
    /// Zero while off the mesh or stopped.
    Vec3 Velocity() const;
    /// Takes effect from where the agent is; acceleration goes on from there.
    void SetVelocity(const Vec3& velocity);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    /// Before the crowd moves: joins the crowd where the object is, or again where something else put it.
    void FollowObject(NavMeshState& state);
    /// After the crowd moved: gives the object the agent's new pose.
    void MoveObject(NavMeshState& state, float deltaTime);
    /// Joins the crowd at the mesh near `position`; stays off it if the mesh is not near.
    void Place(NavMeshState& state, const Vec3& position);
    void RequestDestination(NavMeshState& state);
    void TurnToward(const Vec3& direction, float deltaTime);
    void CheckArrival(NavMeshState& state);
    /// Drops the crowd's target and velocities; the agent keeps its destination.
    void StandStill(NavMeshState& state);
    const dtCrowdAgent* CrowdAgent() const;

    // Kept by the navigation mesh. The crowd slot is -1 while the agent is off the mesh.
    int slot = -1;
    std::optional<Vec3> destination;
    /// The position it last gave its object, or found it at; the object's being elsewhere means it was moved.
    Vec3 knownPosition{0};
    bool isArrived = false;
};

}  // namespace Engine
