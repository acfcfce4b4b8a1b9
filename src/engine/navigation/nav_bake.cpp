#include "engine/navigation/nav_bake.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <thread>

#include <DetourNavMesh.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_state.h"
#include "engine/navigation/nav_tile.h"

namespace Engine {
namespace {

int TileCount(float extent, float tile) {
    return std::max(1, static_cast<int>(std::ceil(extent / tile)));
}

dtNavMesh* CreateEmptyMesh(const Bounds& bounds, int tiles, float tileSize) {
    dtNavMeshParams params{};
    params.orig[0] = bounds.min.x;
    params.orig[1] = bounds.min.y;
    params.orig[2] = bounds.min.z;
    params.tileWidth = params.tileHeight = tileSize;
    params.maxTiles = tiles;
    // A polygon reference has 22 bits for the tile and the polygon within it.
    const int tileBits = std::min(static_cast<int>(std::ceil(std::log2(tiles))), 14);
    params.maxPolys = 1 << (22 - tileBits);
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh && dtStatusSucceed(mesh->init(&params))) return mesh;
    dtFreeNavMesh(mesh);
    return nullptr;
}

/// Every tile of the grid, in rows from the lowest corner. The tiles share nothing while they are built, so they are
/// shared out among the processor's threads as each becomes free; each lands in its own place of the result.
std::vector<NavTile> BuildTiles(const StaticGeometry& geometry, const NavigationSizes& sizes, int columns, int rows) {
    std::vector<NavTile> tiles(static_cast<size_t>(columns * rows));
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < columns * rows; i = next++) {
            tiles[static_cast<size_t>(i)] = BuildNavTile(geometry, sizes, i % columns, i / columns);
        }
    };
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, columns * rows);
    // The calling thread takes a share too, and waits for the others before it goes on.
    std::vector<std::future<void>> helpers;
    for (int i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& helper : helpers) helper.get();
    return tiles;
}

}  // namespace

dtNavMesh* BakeNavMesh(const StaticGeometry& geometry, const NavigationSizes& sizes) {
    if (geometry.IsEmpty()) return nullptr;
    const Vec3 size = geometry.bounds.Size();
    const float tileSize = NavTileUnits(sizes);
    const int columns = TileCount(size.x, tileSize);
    const int rows = TileCount(size.z, tileSize);
    std::unique_ptr<dtNavMesh, MeshFreer> mesh(CreateEmptyMesh(geometry.bounds, columns * rows, tileSize));
    if (!mesh) return nullptr;

    // Added in the order of the grid, whichever finished first, so that the same scene always gets the same tile and
    // polygon references.
    std::vector<NavTile> tiles = BuildTiles(geometry, sizes, columns, rows);
    int added = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        NavTile& tile = tiles[i];
        if (tile.IsEmpty()) continue;
        if (dtStatusFailed(mesh->addTile(tile.Data(), tile.Size(), DT_TILE_FREE_DATA, 0, nullptr))) {
            Log::Warning("A tile of the navigation mesh at column {}, row {} could not be added",
                         static_cast<int>(i) % columns, static_cast<int>(i) / columns);
            continue;
        }
        tile.Release();
        ++added;
    }
    return added > 0 ? mesh.release() : nullptr;
}

}  // namespace Engine
