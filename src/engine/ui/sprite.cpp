/*
 * Turns SVG text into materials at the pixel sizes asked for. LoadFile keeps the whole text and
 * has ReadSvgHeader take the size and borders from the root element, throwing when they make no
 * sense. MaterialAt later hands that text to the installed rasteriser and keeps the results in a
 * small list, one entry per rounded size. The list changes even though MaterialAt is const, and an
 * entry owns both the texture and the material that shows it.
 */
#include "engine/ui/sprite.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/process_wide.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/interface_material.h"

namespace Engine {
namespace {

struct RasterizerHolder {
    SpriteRasterizer rasterizer;
};

/// Rasters are made in steps of this many pixels, so that a size that wobbles does not make a new one each frame.
constexpr int RASTER_STEP = 8;
constexpr size_t MAX_RASTERS = 6;

// The whitespace demanded before the name keeps "stroke-width" from passing for "width". Only the
// leading digits and dots are read, so "24px" gives 24, while a negative value does not match and
// counts as absent.
std::optional<float> Attribute(const std::string& element, const char* name) {
    const std::regex pattern(std::string("\\s") + name + R"(\s*=\s*["']\s*([0-9.]+))");
    std::smatch match;
    if (!std::regex_search(element, match, pattern)) return std::nullopt;
    return std::stof(match[1]);
}

// Commas become spaces, so "0,0,64,32" and "0 0 64 32" read alike. Reading stops at the first
// piece that is not a number; a missing attribute gives an empty list.
std::vector<float> Numbers(const std::string& element, const char* name) {
    const std::regex pattern(std::string("\\s") + name + R"(\s*=\s*["']([^"']*)["'])");
    std::smatch match;
    std::vector<float> numbers;
    if (!std::regex_search(element, match, pattern)) return numbers;
    std::istringstream stream(std::regex_replace(match[1].str(), std::regex(","), " "));
    for (float number; stream >> number;) numbers.push_back(number);
    return numbers;
}

// Rounds up to a whole pixel and then to the next step: 33.2 becomes 34, then 41 / 8 * 8 = 40.
// Zero or less gives 8, and nothing exceeds 4096.
int RoundUp(float pixels) {
    const int whole = std::max(1, static_cast<int>(std::ceil(pixels)));
    return std::min(4096, (whole + RASTER_STEP - 1) / RASTER_STEP * RASTER_STEP);
}

}  // namespace

struct Sprite::Raster {
    int width;
    int height;
    std::int64_t lastFrame;
    // Declared before the material, which was made from a bare pointer to it, so that the material
    // is destroyed first.
    std::unique_ptr<Texture> texture;
    std::unique_ptr<Material> material;
};

// The returned reference is assigned to in order to install a rasteriser; an empty function means
// there is none.
SpriteRasterizer& InstalledSpriteRasterizer() {
    return ProcessWide<RasterizerHolder>().rasterizer;
}

Sprite::Sprite() = default;
// Defined here because destroying the list needs the complete Raster type.
Sprite::~Sprite() = default;

void ReadSvgHeader(std::string_view svg, Sprite& sprite) {
    const size_t start = svg.find("<svg");
    // When "<svg" is not found, start is npos and this search gives npos too, so one check
    // afterwards covers both.
    const size_t end = svg.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) throw std::runtime_error("no <svg> element");
    const std::string element(svg.substr(start, end - start));
    const std::vector<float> viewBox = Numbers(element, "viewBox");
    const std::optional<float> width = Attribute(element, "width");
    const std::optional<float> height = Attribute(element, "height");
    if (width && height) {
        sprite.size = {*width, *height};
    } else if (viewBox.size() == 4) {
        sprite.size = {viewBox[2], viewBox[3]};
    } else {
        throw std::runtime_error("the <svg> element needs 'width' and 'height' or a 'viewBox'");
    }
    if (sprite.size.x <= 0 || sprite.size.y <= 0) throw std::runtime_error("the picture has no area");
    const std::vector<float> border = Numbers(element, "data-border");
    if (border.size() == 4) {
        sprite.border = {border[0], border[1], border[2], border[3]};
    } else if (!border.empty()) {
        throw std::runtime_error("'data-border' takes four numbers: left bottom right top");
    }
}

void Sprite::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot be read");
    svg.assign(std::istreambuf_iterator<char>(file), {});
    ReadSvgHeader(svg, *this);
}

const Material* Sprite::MaterialAt(Vec2 pixels) const {
    const SpriteRasterizer& rasterize = InstalledSpriteRasterizer();
    if (!rasterize) return nullptr;
    const int width = RoundUp(pixels.x);
    const int height = RoundUp(pixels.y);
    for (const auto& raster : rasters) {
        if (raster->width != width || raster->height != height) continue;
        // A hit refreshes the frame but does not move the entry, so the list stays in the order in
        // which the sizes were made.
        raster->lastFrame = Time::Frame();
        return raster->material.get();
    }
    std::unique_ptr<Texture> texture = rasterize(svg, width, height);
    // A failure leaves no entry, so the next call for this size tries again.
    if (!texture) return nullptr;
    // The oldest size goes first, unless this frame's queue already holds it.
    if (rasters.size() >= MAX_RASTERS && rasters.front()->lastFrame != Time::Frame()) rasters.erase(rasters.begin());
    auto material = MakeInterfaceMaterial(texture.get());
    rasters.push_back(
        std::make_unique<Raster>(Raster{width, height, Time::Frame(), std::move(texture), std::move(material)}));
    // The material lives until its size is dropped from the list, so ask again each frame instead
    // of keeping the pointer.
    return rasters.back()->material.get();
}

}  // namespace Engine
