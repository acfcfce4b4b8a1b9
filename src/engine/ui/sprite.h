// A picture for the interface and for world sprites: an SVG file under content/sprites/, rasterised at the size it
// is drawn so that it stays sharp. The engine never rasterises itself; the platform provides the rasteriser.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace Engine {

class Material;
class Texture;

/// Makes a picture of `width` x `height` pixels from SVG text, or none if it cannot.
using SpriteRasterizer = std::function<std::unique_ptr<Texture>(std::string_view svg, int width, int height)>;

/// Installed by the platform; without one (headless, tests) sprites are drawn as plain tinted shapes.
SpriteRasterizer& InstalledSpriteRasterizer();

class Sprite : public Asset {
public:
    Sprite();
    ~Sprite() override;

    /// Reads the picture's size from the root's `width` and `height`, or else its `viewBox`, and its nine-slice
    /// borders from `data-border="left bottom right top"`, in the picture's units.
    void LoadFile(const std::filesystem::path& path) override;

    /// The picture's own size.
    Vec2 size{0};
    /// Left, bottom, right, top.
    Vec4 border{0};
    std::string svg;

    /// A material that shows the picture at about that many pixels, made once per size; null without a rasteriser.
    const Material* MaterialAt(Vec2 pixels) const;

private:
    struct Raster;
    mutable std::vector<std::unique_ptr<Raster>> rasters;
};

/// Reads the root element of SVG text into a sprite's size and borders. Throws `std::runtime_error` if it has none.
void ReadSvgHeader(std::string_view svg, Sprite& sprite);

}  // namespace Engine
