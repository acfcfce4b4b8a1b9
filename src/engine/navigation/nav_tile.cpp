// Builds one tile of the navigation mesh from the solids that reach into it, together with its border.
#include "engine/navigation/nav_tile.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_bake.h"
#include "engine/settings.h"

namespace Engine {
namespace {

constexpr float CELL_HEIGHT = 0.2f;
// A tile of 32 units: a 120 x 120 map is sixteen tiles, and a far-off map costs only its own tiles.
constexpr float TILE_UNITS = 32;
constexpr int VERTS_PER_POLY = 6;
constexpr unsigned short WALKABLE_FLAG = 1;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

/// Cells of three quarters of the agent's radius keep the number of cells, and so the bake time, in step with the
/// agent: the erosion is then two cells, at most half a radius more than the agent needs.
rcConfig TileConfig(const NavigationSizes& sizes) {
    rcConfig config{};
    config.cs = std::max(sizes.agentRadius * 0.75f, 0.05f);
    config.ch = CELL_HEIGHT;
    config.walkableSlopeAngle = sizes.maxSlopeDegrees;
    config.walkableHeight = static_cast<int>(std::ceil(sizes.agentHeight / CELL_HEIGHT));
    config.walkableClimb = static_cast<int>(std::floor(sizes.maxClimb / CELL_HEIGHT));
    config.walkableRadius = static_cast<int>(std::ceil(sizes.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = VERTS_PER_POLY;
    config.tileSize = std::max(1, static_cast<int>(std::round(TILE_UNITS / config.cs)));
    config.borderSize = config.walkableRadius + 3;
    config.width = config.height = config.tileSize + 2 * config.borderSize;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = CELL_HEIGHT;
    return config;
}

float TileSize(const rcConfig& config) {
    return static_cast<float>(config.tileSize) * config.cs;
}

/// The tile's own square, widened by the border that its neighbours' geometry reaches into.
void PlaceTile(rcConfig& config, const Bounds& world, int x, int z) {
    const float border = static_cast<float>(config.borderSize) * config.cs;
    const float tile = TileSize(config);
    config.bmin[0] = world.min.x + static_cast<float>(x) * tile - border;
    config.bmin[1] = world.min.y;
    config.bmin[2] = world.min.z + static_cast<float>(z) * tile - border;
    config.bmax[0] = config.bmin[0] + tile + 2 * border;
    config.bmax[1] = world.max.y;
    config.bmax[2] = config.bmin[2] + tile + 2 * border;
}

struct Column {
    float bottom = -1e30f;
    float top = 1e30f;
    float topSlope = 0;  ///< The upward share of the top face's normal.
};

/// Where the solid reaches over the square cell of half side `reach` round (x, z); an empty interval where it misses.
/// Each face is pushed out by the square, so that a solid thinner than a cell still fills the cells that it touches.
Column ColumnThrough(const StaticGeometry::Solid& solid, float x, float z, float reach) {
    Column column;
    for (const Vec4& face : solid.faces) {
        const float rest = reach * (std::abs(face.x) + std::abs(face.z)) - (face.x * x + face.z * z + face.w);
        if (std::abs(face.y) < 1e-6f) {
            if (rest < 0) return {0, -1};
        } else if (face.y > 0 && rest / face.y < column.top) {
            column.top = rest / face.y;
            column.topSlope = face.y;
        } else if (face.y < 0) {
            column.bottom = std::max(column.bottom, rest / face.y);
        }
    }
    return column;
}

/// Fills the cells inside the solid, so that nothing stands inside it.
void AddSolid(rcContext& context, const rcConfig& config, rcHeightfield& field, const StaticGeometry::Solid& solid) {
    const float walkable = std::cos(config.walkableSlopeAngle * DEG_TO_RAD);
    const int firstX = std::max(0, static_cast<int>(std::floor((solid.bounds.min.x - field.bmin[0]) / field.cs)));
    const int lastX =
        std::min(field.width - 1, static_cast<int>(std::floor((solid.bounds.max.x - field.bmin[0]) / field.cs)));
    const int firstZ = std::max(0, static_cast<int>(std::floor((solid.bounds.min.z - field.bmin[2]) / field.cs)));
    const int lastZ =
        std::min(field.height - 1, static_cast<int>(std::floor((solid.bounds.max.z - field.bmin[2]) / field.cs)));
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const Column column =
                ColumnThrough(solid, field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs,
                              field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs, field.cs / 2);
            if (column.bottom >= column.top) continue;
            // A little slack, so that a top that lies on a cell boundary stays on it.
            const float low = std::floor((column.bottom - field.bmin[1]) / field.ch + 1e-3f);
            const float high = std::ceil((column.top - field.bmin[1]) / field.ch - 1e-3f);
            const auto bottom = static_cast<unsigned short>(std::clamp(low, 0.0f, float(RC_SPAN_MAX_HEIGHT - 1)));
            const auto top =
                static_cast<unsigned short>(std::clamp(high, float(bottom + 1), float(RC_SPAN_MAX_HEIGHT)));
            const unsigned char area = column.topSlope >= walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcAddSpan(&context, field, x, z, bottom, top, area, config.walkableClimb);
        }
    }
}

/// The standing room above solid ground, as compact cells cut into regions.
Owned<rcCompactHeightfield, rcFreeCompactHeightfield> Rasterize(rcContext& context, const rcConfig& config,
                                                                const StaticGeometry& geometry) {
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return nullptr;
    }
    for (const StaticGeometry::Solid& shape : geometry.solids) {
        const bool overlaps = shape.bounds.max.x >= config.bmin[0] && shape.bounds.min.x <= config.bmax[0] &&
                              shape.bounds.max.z >= config.bmin[2] && shape.bounds.min.z <= config.bmax[2];
        if (overlaps) AddSolid(context, config, *solid, shape);
    }
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    const bool isBuilt =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *open) &&
        // Sweeping rows into regions needs no distance field, and costs a third of growing them from their middles.
        rcBuildRegionsMonotone(&context, *open, config.borderSize, config.minRegionArea, config.mergeRegionArea);
    return isBuilt && open->spanCount > 0 ? std::move(open) : nullptr;
}

}  // namespace

NavTile& NavTile::operator=(NavTile&& other) noexcept {
    if (this != &other) {
        dtFree(data);
        data = other.data;
        size = other.size;
        other.data = nullptr;
    }
    return *this;
}

NavTile::~NavTile() {
    dtFree(data);
}

float NavTileUnits(const NavigationSizes& sizes) {
    return TileSize(TileConfig(sizes));
}

NavTile BuildNavTile(const StaticGeometry& geometry, const NavigationSizes& sizes, int x, int z) {
    rcConfig config = TileConfig(sizes);
    PlaceTile(config, geometry.bounds, x, z);
    // A context of its own, so that tiles built at the same time share nothing.
    rcContext context(false);
    const auto open = Rasterize(context, config, geometry);
    if (!open) return {};
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) || polygons->npolys == 0 ||
        !rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist, config.detailSampleMaxError,
                               *detail)) {
        return {};
    }
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = WALKABLE_FLAG;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = static_cast<float>(config.walkableHeight) * config.ch;
    params.walkableRadius = static_cast<float>(config.walkableRadius) * config.cs;
    params.walkableClimb = static_cast<float>(config.walkableClimb) * config.ch;
    params.tileX = x;
    params.tileY = z;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    return dtCreateNavMeshData(&params, &data, &size) ? NavTile(data, size) : NavTile();
}

}  // namespace Engine
