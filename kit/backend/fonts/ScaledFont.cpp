/*
 * Measures text and turns it into positioned glyph images or outlines for a font at one size and
 * angle. The public text methods take UTF-8 apart, get each character's glyph from a cache that
 * Load() fills, and add up the advances. Place() also has Render() draw an image for each
 * quarter-pixel phase when it is first needed. gMutex guards these caches, the FreeType faces and
 * the FontFile library; the private methods expect it to be held.
 */
#include "kit/backend/fonts/ScaledFont.h"

#include "kit/support/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <map>
#include <mutex>
#include <numbers>

namespace kit {

namespace {

// One lock for all fonts, since the sizes of a font share a FreeType face.
std::mutex gMutex;

constexpr float kFixed26Dot6 = 64;
constexpr float kFixed16Dot16 = 65536;

}

ScaledFont& ScaledFont::Of(FontFile::Style style, float size, float rotation)
{
    using Key = std::tuple<FontFile::Style, float, float>;
    static auto* const fonts = new std::map<Key, ScaledFont>;

    std::lock_guard guard(gMutex);
    // The constructor may open a font, so it has to run under the lock. The reference outlives the
    // lock because map entries do not move.
    return fonts->try_emplace({ style, size, rotation }, style, size, rotation).first->second;
}

ScaledFont::ScaledFont(FontFile::Style style, float size, float rotation)
    : fStyle(style)
    , fSize(size)
    , fRadians(rotation * std::numbers::pi_v<float> / 180)
    , fHeight { size, size / 4, 0 }
{
    if (const FontFile* file = FontFile::For(style)) {
        // The descender is negative in font units, hence the change of sign: -483 of 2048 units at
        // size 12 gives a descent of about 2.83.
        const float scale = size / file->face->units_per_EM;
        fHeight = { file->face->ascender * scale, -file->face->descender * scale, 0 };
    }
}

float ScaledFont::Width(std::string_view text)
{
    std::lock_guard guard(gMutex);
    float width = 0;
    while (!text.empty())
        width += GlyphFor(TakeUtf8Character(text)).advance;
    return width;
}

std::vector<PlacedGlyph> ScaledFont::Place(std::string_view text, BPoint baselineStart)
{
    // Screen y grows downwards, so 90 degrees counter-clockwise is about (0, -1).
    const BPoint direction(std::cos(fRadians), -std::sin(fRadians));
    std::vector<PlacedGlyph> placed;
    placed.reserve(text.size());

    std::lock_guard guard(gMutex);
    for (float distance = 0; !text.empty();) {
        Glyph& glyph = GlyphFor(TakeUtf8Character(text));
        const int quarters = ToPixel((baselineStart.x + distance * direction.x) * kPhases);
        const int y = ToPixel(baselineStart.y + distance * direction.y);
        distance += glyph.advance;

        // The low two bits are the phase: 42 quarters are pixel 10, phase 2. This holds left of
        // zero as well: -1 is phase 3 of pixel (-1 - 3) / 4 = -1.
        const int phase = quarters & (kPhases - 1);
        std::optional<Image>& image = glyph.images[phase];
        // An empty image counts as drawn, so a space is not rendered again.
        if (!image)
            image = Render(glyph, phase);
        if (!image->area.IsEmpty())
            placed.push_back({ image->area.Moved((quarters - phase) / kPhases, y), image->coverage.data() });
    }
    return placed;
}

std::vector<OutlineGlyph> ScaledFont::Outlines(std::string_view text)
{
    std::vector<OutlineGlyph> outlines;
    std::lock_guard guard(gMutex);
    for (float distance = 0; !text.empty();) {
        const Glyph& glyph = GlyphFor(TakeUtf8Character(text));
        if (glyph.file != nullptr)
            outlines.push_back({ glyph.file, glyph.index, distance });
        distance += glyph.advance;
    }
    return outlines;
}

ScaledFont::Glyph& ScaledFont::GlyphFor(char32_t character)
{
    const auto known = fGlyphs.find(character);
    // References into an unordered_map survive its growth, so a glyph stays good while others are
    // added.
    return known != fGlyphs.end() ? known->second : fGlyphs[character] = Load(character);
}

ScaledFont::Glyph ScaledFont::Load(char32_t character) const
{
    if (character == '\t')
        character = ' ';
    const FontFile* file = FontFile::For(fStyle);
    // Control characters other than tab get no image and no advance.
    if (file == nullptr || character < ' ')
        return {};
    // If no other font has the character either, index 0 gives this font's glyph for missing
    // characters.
    if (FT_Get_Char_Index(file->face, character) == 0) {
        if (const FontFile* other = FontFile::Covering(character, fStyle))
            file = other;
    }

    const unsigned index = FT_Get_Char_Index(file->face, character);
    if (FT_Load_Glyph(file->face, index, FT_LOAD_NO_SCALE) != 0)
        return {};
    // Whole 64ths add up exactly in a float, in any order.
    const float advance = file->face->glyph->metrics.horiAdvance * fSize / file->face->units_per_EM;
    // An advance of 7.3 becomes 467 / 64 = 7.296875.
    return { file, index, std::round(advance * kFixed26Dot6) / kFixed26Dot6, {} };
}

ScaledFont::Image ScaledFont::Render(const Glyph& glyph, int phase) const
{
    if (glyph.file == nullptr)
        return {};
    const FT_Face face = glyph.file->face;
    // Set for each rendering, because other sizes use the same face. At 72 dpi a point is a pixel.
    if (FT_Set_Char_Size(face, 0, std::lround(fSize * kFixed26Dot6), 72, 72) != 0
        || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const FT_Fixed cosine = std::lround(std::cos(fRadians) * kFixed16Dot16);
    const FT_Fixed sine = std::lround(std::sin(fRadians) * kFixed16Dot16);
    // FreeType's y axis points up, so unlike in Place() the sine keeps its sign.
    const FT_Matrix rotation { cosine, -sine, sine, cosine };
    const FT_GlyphSlot slot = face->glyph;
    FT_Outline_Transform(&slot->outline, &rotation);
    // Shifted after the rotation, so the phase runs along the screen's x axis: phase 2 is 32 of 64
    // units, half a pixel.
    FT_Outline_Translate(&slot->outline, std::lround(phase * kFixed26Dot6 / kPhases), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const int columns = slot->bitmap.width;
    const int rows = slot->bitmap.rows;
    // bitmap_top counts upwards from the baseline, while pixel rows count downwards.
    Image image { PixelRect { 0, 0, columns - 1, rows - 1 }.Moved(slot->bitmap_left, -slot->bitmap_top), {} };
    for (int y = 0; y < rows; ++y) {
        // The pitch may exceed the width, so rows are copied one by one without their padding.
        const uint8* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + columns);
    }
    return image;
}

}
