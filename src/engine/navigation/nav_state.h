// What the navigation mesh keeps of its libraries. Only the navigation code includes this.
#pragma once

#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/math.h"

namespace Engine {

struct MeshFreer {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct CrowdFreer {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

/// Both are null while nothing is walkable.
struct NavMeshState {
    std::unique_ptr<dtNavMesh, MeshFreer> mesh;
    std::unique_ptr<dtCrowd, CrowdFreer> crowd;

    /// The crowd's own query; the crowd hands it out read-only although moving a corridor needs it writable.
    dtNavMeshQuery& Query() const { return const_cast<dtNavMeshQuery&>(*crowd->getNavMeshQuery()); }
    const dtQueryFilter& Filter() const { return *crowd->getFilter(0); }
    /// The polygon, and the point on it, nearest to a point within the half extents; a zero reference if none is.
    dtPolyRef FindNearest(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const;
};

}  // namespace Engine
