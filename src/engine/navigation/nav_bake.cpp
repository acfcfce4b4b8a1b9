#include "engine/navigation/nav_bake.h"

#include <cmath>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr float CELL_SIZE = 0.25f;
constexpr float CELL_HEIGHT = 0.2f;
// 32 units a tile: a 120 x 120 map is sixteen tiles, and a far-off map costs only its own tiles.
constexpr int TILE_CELLS = 128;
constexpr float TILE_SIZE = TILE_CELLS * CELL_SIZE;
constexpr int VERTS_PER_POLY = 6;
constexpr unsigned short WALKABLE_FLAG = 1;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

rcConfig TileConfig() {
    rcConfig config{};
    config.cs = CELL_SIZE;
    config.ch = CELL_HEIGHT;
    config.walkableSlopeAngle = BakeSizes::MAX_SLOPE_DEGREES;
    config.walkableHeight = static_cast<int>(std::ceil(BakeSizes::AGENT_HEIGHT / CELL_HEIGHT));
    config.walkableClimb = static_cast<int>(std::floor(BakeSizes::MAX_CLIMB / CELL_HEIGHT));
    config.walkableRadius = static_cast<int>(std::ceil(BakeSizes::AGENT_RADIUS / CELL_SIZE));
    config.maxEdgeLen = static_cast<int>(12 / CELL_SIZE);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = VERTS_PER_POLY;
    config.tileSize = TILE_CELLS;
    config.borderSize = config.walkableRadius + 3;
    config.width = config.height = TILE_CELLS + 2 * config.borderSize;
    config.detailSampleDist = CELL_SIZE * 6;
    config.detailSampleMaxError = CELL_HEIGHT;
    return config;
}

/// The tile's own square, widened by the border that its neighbours' geometry reaches into.
void PlaceTile(rcConfig& config, const Bounds& world, int x, int z) {
    const float border = static_cast<float>(config.borderSize) * CELL_SIZE;
    config.bmin[0] = world.min.x + static_cast<float>(x) * TILE_SIZE - border;
    config.bmin[1] = world.min.y;
    config.bmin[2] = world.min.z + static_cast<float>(z) * TILE_SIZE - border;
    config.bmax[0] = config.bmin[0] + TILE_SIZE + 2 * border;
    config.bmax[1] = world.max.y;
    config.bmax[2] = config.bmin[2] + TILE_SIZE + 2 * border;
}

struct Column {
    float bottom = -1e30f;
    float top = 1e30f;
    float topSlope = 0;  ///< The upward share of the top face's normal.
};

/// Where a vertical line through (x, z) runs inside the solid; an empty interval where it misses.
Column ColumnThrough(const StaticGeometry::Solid& solid, float x, float z) {
    Column column;
    for (const Vec4& face : solid.faces) {
        const float rest = -(face.x * x + face.z * z + face.w);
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
void AddSolid(rcContext& context, rcHeightfield& field, const StaticGeometry::Solid& solid, int climb) {
    const float walkable = std::cos(BakeSizes::MAX_SLOPE_DEGREES * DEG_TO_RAD);
    const int firstX = std::max(0, static_cast<int>(std::floor((solid.bounds.min.x - field.bmin[0]) / field.cs)));
    const int lastX =
        std::min(field.width - 1, static_cast<int>(std::floor((solid.bounds.max.x - field.bmin[0]) / field.cs)));
    const int firstZ = std::max(0, static_cast<int>(std::floor((solid.bounds.min.z - field.bmin[2]) / field.cs)));
    const int lastZ =
        std::min(field.height - 1, static_cast<int>(std::floor((solid.bounds.max.z - field.bmin[2]) / field.cs)));
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const Column column = ColumnThrough(solid, field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs,
                                                field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs);
            if (column.bottom >= column.top) continue;
            // A little slack, so that a top that lies on a cell boundary stays on it.
            const float low = std::floor((column.bottom - field.bmin[1]) / field.ch + 1e-3f);
            const float high = std::ceil((column.top - field.bmin[1]) / field.ch - 1e-3f);
            const auto bottom = static_cast<unsigned short>(std::clamp(low, 0.0f, float(RC_SPAN_MAX_HEIGHT - 1)));
            const auto top =
                static_cast<unsigned short>(std::clamp(high, float(bottom + 1), float(RC_SPAN_MAX_HEIGHT)));
            const unsigned char area = column.topSlope >= walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcAddSpan(&context, field, x, z, bottom, top, area, climb);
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
        if (overlaps) AddSolid(context, *solid, shape, config.walkableClimb);
    }
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    const bool isBuilt =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *open) && rcBuildDistanceField(&context, *open) &&
        rcBuildRegions(&context, *open, config.borderSize, config.minRegionArea, config.mergeRegionArea);
    return isBuilt && open->spanCount > 0 ? std::move(open) : nullptr;
}

struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

/// The Detour data of one tile; empty where nothing in it can be walked on.
TileData BuildTile(rcContext& context, rcConfig config, const StaticGeometry& geometry, int x, int z) {
    PlaceTile(config, geometry.bounds, x, z);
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
    params.walkableHeight = BakeSizes::AGENT_HEIGHT;
    params.walkableRadius = BakeSizes::AGENT_RADIUS;
    params.walkableClimb = BakeSizes::MAX_CLIMB;
    params.tileX = x;
    params.tileY = z;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    TileData tile;
    return dtCreateNavMeshData(&params, &tile.data, &tile.size) ? tile : TileData{};
}

int TileCount(float extent) {
    return std::max(1, static_cast<int>(std::ceil(extent / TILE_SIZE)));
}

dtNavMesh* CreateEmptyMesh(const Bounds& bounds, int tiles) {
    dtNavMeshParams params{};
    rcVcopy(params.orig, &bounds.min.x);
    params.tileWidth = params.tileHeight = TILE_SIZE;
    params.maxTiles = tiles;
    // A polygon reference has 22 bits for the tile and the polygon within it.
    const int tileBits = std::min(static_cast<int>(std::ceil(std::log2(tiles))), 14);
    params.maxPolys = 1 << (22 - tileBits);
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh && dtStatusSucceed(mesh->init(&params))) return mesh;
    dtFreeNavMesh(mesh);
    return nullptr;
}

}  // namespace

dtNavMesh* BakeNavMesh(const StaticGeometry& geometry) {
    if (geometry.IsEmpty()) return nullptr;
    const Vec3 size = geometry.bounds.Size();
    const int columns = TileCount(size.x);
    const int rows = TileCount(size.z);
    Owned<dtNavMesh, dtFreeNavMesh> mesh(CreateEmptyMesh(geometry.bounds, columns * rows));
    if (!mesh) return nullptr;

    rcContext context(false);
    const rcConfig config = TileConfig();
    int added = 0;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            const TileData tile = BuildTile(context, config, geometry, x, z);
            if (!tile.data) continue;
            if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(tile.data);
                Log::Warning("A tile of the navigation mesh at column {}, row {} could not be added", x, z);
                continue;
            }
            ++added;
        }
    }
    return added > 0 ? mesh.release() : nullptr;
}

void StaticGeometry::AddConvex(const std::vector<Vec3>& corners, const std::vector<std::vector<int>>& faces,
                               const Vec3& inside) {
    Solid& solid = solids.emplace_back();
    solid.bounds = {corners[0], corners[0]};
    for (const Vec3& corner : corners) {
        solid.bounds.min = glm::min(solid.bounds.min, corner);
        solid.bounds.max = glm::max(solid.bounds.max, corner);
    }
    bounds = {glm::min(bounds.min, solid.bounds.min), glm::max(bounds.max, solid.bounds.max)};
    for (const std::vector<int>& face : faces) {
        const Vec3& a = corners[face[0]];
        Vec3 normal = Normalized(glm::cross(corners[face[1]] - a, corners[face[2]] - a));
        if (glm::dot(normal, a - inside) < 0) normal = -normal;
        // A face squashed to nothing bounds nothing.
        if (normal != Vec3(0)) solid.faces.emplace_back(normal, -glm::dot(normal, a));
    }
}

}  // namespace Engine
