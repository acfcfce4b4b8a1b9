/*
 * Opens a font file with FreeType and serves its glyphs from a cache. `GlyphOf` looks a glyph up
 * by code point, pixel size and outline; on a miss `Rasterise` renders it and `Store` copies the
 * picture to the newest page, whose material the glyph then points to. The metric methods share
 * the same FreeType face. Until `Describe` has opened a file, glyphs come back empty and no
 * kerning is applied.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <unordered_map>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/interface_material.h"

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int GLYPH_GAP = 1;

/// Glyphs packed row by row.
struct Page {
    std::unique_ptr<Texture> texture = std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE, Texture::Format::Alpha8);
    std::unique_ptr<Material> material = MakeInterfaceMaterial(texture.get());
    int x = 0;
    int y = 0;
    int rowHeight = 0;

    Page() { texture->pixels.assign(PAGE_SIZE * PAGE_SIZE, 0); }

    /// The top left corner of a free space of that size, if the page has one.
    std::optional<glm::ivec2> Reserve(int width, int height) {
        // A full row starts the next one below its tallest glyph: at x 1000 a width of 30 passes
        // 1024, so x returns to 0 and y grows by the row's height and the gap.
        if (x + width > PAGE_SIZE) x = 0, y += rowHeight + GLYPH_GAP, rowHeight = 0;
        if (y + height > PAGE_SIZE || width > PAGE_SIZE) return std::nullopt;
        const glm::ivec2 corner(x, y);
        x += width + GLYPH_GAP;
        rowHeight = std::max(rowHeight, height);
        return corner;
    }
};

// Code point in the low 32 bits, pixel size in bits 32 to 47, outline in 48 to 63; both numbers
// must stay below 65536 for keys to differ.
std::uint64_t KeyOf(char32_t codepoint, int pixelSize, int outline) {
    return std::uint64_t(codepoint) | std::uint64_t(pixelSize & 0xFFFF) << 32 | std::uint64_t(outline & 0xFFFF) << 48;
}

std::optional<std::filesystem::path> Locate(const std::string& file) {
    if (std::filesystem::path(file).is_absolute()) return std::filesystem::path(file);
    for (const auto& root : Content::Get().roots) {
        if (std::filesystem::exists(root / file)) return root / file;
    }
    return std::nullopt;
}

}  // namespace

/// Each font has a library of its own, as process-wide state may end in any order.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Page>> pages;

    ~Face() {
        // The stroker and face belong to the library, so they go before it.
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Width 0 means the same as the height. The size stays set on the shared face, so each reader
    // sets its own first.
    void Size(int pixels) const { FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixels, 1))); }

    Glyph Rasterise(char32_t codepoint, int pixelSize, int outline) {
        Size(pixelSize);
        Glyph glyph;
        if (FT_Load_Char(face, codepoint, FT_LOAD_NO_BITMAP) != 0) return glyph;
        // FreeType counts in 1/64 pixel: 640 is an advance of 10.
        glyph.advance = static_cast<float>(face->glyph->advance.x) / 64;
        FT_Glyph picture = nullptr;
        if (FT_Get_Glyph(face->glyph, &picture) != 0) return glyph;
        if (outline > 0) {
            FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&picture, stroker, 0, 1);
        }
        // On success the bitmap replaces the outline in `picture`; on failure the outline stays,
        // so one release below serves both.
        if (FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            Store(*reinterpret_cast<FT_BitmapGlyph>(picture), glyph);
        }
        FT_Done_Glyph(picture);
        return glyph;
    }

    void Store(const FT_BitmapGlyphRec& bitmap, Glyph& glyph) {
        const int width = static_cast<int>(bitmap.bitmap.width);
        const int height = static_cast<int>(bitmap.bitmap.rows);
        if (width == 0 || height == 0) return;
        std::optional<glm::ivec2> corner = pages.empty() ? std::nullopt : pages.back()->Reserve(width, height);
        if (!corner) corner = pages.emplace_back(std::make_unique<Page>())->Reserve(width, height);
        // Larger than a whole page: the glyph keeps its advance but has no picture.
        if (!corner) return;
        Page& page = *pages.back();
        for (int row = 0; row < height; ++row) {
            const unsigned char* source = bitmap.bitmap.buffer + row * bitmap.bitmap.pitch;
            std::copy(source, source + width, page.texture->pixels.begin() + (corner->y + row) * PAGE_SIZE + corner->x);
        }
        page.texture->MarkChanged();
        // `top` runs from the baseline up to the picture's top edge, while the offset is to its
        // bottom: top 20 with height 25 gives -5, below the baseline.
        glyph.offset = {bitmap.left, bitmap.top - height};
        glyph.size = {width, height};
        glyph.uvMin = Vec2(*corner) / float(PAGE_SIZE);
        glyph.uvMax = Vec2(*corner + glm::ivec2(width, height)) / float(PAGE_SIZE);
        glyph.page = page.material.get();
    }
};

Font::Font() = default;
Font::~Font() = default;

void Font::Describe(Fields& fields) {
    fields.Required("file", file);
    const std::optional<std::filesystem::path> path = Locate(file);
    auto opened = std::make_unique<Face>();
    const bool isOpen = path && FT_Init_FreeType(&opened->library) == 0 &&
                        FT_New_Face(opened->library, path->c_str(), 0, &opened->face) == 0;
    fields.Check(isOpen, "file", fmt::format("'{}' cannot be opened as a font", file));
    // An earlier face, if there is one, stays in use; `opened` releases what it had begun.
    if (!isOpen) return;
    FT_Stroker_New(opened->library, &opened->stroker);
    face = std::move(opened);
}

const Glyph& Font::GlyphOf(char32_t codepoint, int pixelSize, int outlinePixels) const {
    static const Glyph none;
    if (!face) return none;
    const auto [found, isNew] = face->glyphs.try_emplace(KeyOf(codepoint, pixelSize, outlinePixels));
    // A failed glyph is kept too, and not tried again. The map's values stay put as it grows, so
    // references hold until the face is replaced.
    if (isNew) found->second = face->Rasterise(codepoint, pixelSize, outlinePixels);
    return found->second;
}

float Font::LineHeight(int pixelSize) const {
    if (!face) return static_cast<float>(pixelSize);
    face->Size(pixelSize);
    return static_cast<float>(face->face->size->metrics.height) / 64;
}

float Font::Ascent(int pixelSize) const {
    if (!face) return static_cast<float>(pixelSize);
    face->Size(pixelSize);
    return static_cast<float>(face->face->size->metrics.ascender) / 64;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    if (!face || !FT_HAS_KERNING(face->face)) return 0;
    face->Size(pixelSize);
    FT_Vector kerning{};
    FT_Get_Kerning(face->face, FT_Get_Char_Index(face->face, left), FT_Get_Char_Index(face->face, right),
                   FT_KERNING_DEFAULT, &kerning);
    return static_cast<float>(kerning.x) / 64;
}

const Font* DefaultFont() {
    return &Content::Get().Load<Font>("default");
}

char32_t NextCodepoint(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller keeps `at` inside the text. It moves by at least one byte, so a loop over broken
    // text still ends.
    const unsigned char lead = byte(at++);
    // The lead byte's high bits tell how many bytes follow; -1 marks one that cannot start a
    // sequence.
    const int extra = lead < 0x80 ? 0 : lead >> 5 == 6 ? 1 : lead >> 4 == 14 ? 2 : lead >> 3 == 30 ? 3 : -1;
    if (extra < 0) return U'\uFFFD';
    // Keeps the lead's own 5, 4 or 3 bits for 1, 2 or 3 further bytes. C3 A9 gives 3, then 3 << 6
    // | 0x29 = 0xE9.
    char32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // `at` stays on the offending byte, so the next call starts there.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return U'\uFFFD';
        codepoint = codepoint << 6 | (byte(at++) & 0x3F);
    }
    return codepoint;
}

}  // namespace Engine
