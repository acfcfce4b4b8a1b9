// One square tile of the navigation mesh, built on its own. Only the navigation code includes this.
#pragma once

namespace Engine {

struct NavigationSizes;
struct StaticGeometry;

/// The Detour data of one tile, freed with it unless handed on.
class NavTile {
public:
    NavTile() = default;
    NavTile(unsigned char* bytes, int length) : data(bytes), size(length) {}
    NavTile(NavTile&& other) noexcept : data(other.data), size(other.size) { other.data = nullptr; }
    NavTile& operator=(NavTile&& other) noexcept;
    ~NavTile();

    bool IsEmpty() const { return !data; }
    unsigned char* Data() const { return data; }
    int Size() const { return size; }
    /// Gives up the data to a mesh that frees it.
    void Release() { data = nullptr; }

private:
    unsigned char* data = nullptr;
    int size = 0;
};

/// The side of a tile in units for agents of these sizes.
float NavTileUnits(const NavigationSizes& sizes);

/// The tile in column `x` and row `z` of the grid laid from the geometry's lowest corner; empty where nothing in it
/// can be walked on. Each call has its own working buffers, so tiles may be built on several threads at once.
NavTile BuildNavTile(const StaticGeometry& geometry, const NavigationSizes& sizes, int x, int z);

}  // namespace Engine
