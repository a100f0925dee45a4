#pragma once

#include "kit/backend/fonts/FontFile.h"
#include "kit/interface/PixelRect.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kit {

struct PlacedGlyph {
    PixelRect area;
    // One byte for each pixel of the area; good for the life of the process.
    const uint8* coverage;
};

struct OutlineGlyph {
    const FontFile* file;
    unsigned index;
    float distance; // along the baseline
};

// A font at one size and angle, with the glyphs it has drawn so far. The hinting is pinned here and
// not taken from the desktop, so a text has the same pixels everywhere. Any thread may use it.
class ScaledFont {
public:
    // In pixels, as font_height has them.
    struct Metrics {
        float ascent;
        float descent;
        float leading;
    };

    // Made at the first call and kept. `rotation` is in degrees, counter-clockwise.
    static ScaledFont& Of(FontFile::Style style, float size, float rotation);

    ScaledFont(FontFile::Style style, float size, float rotation);

    const Metrics& Height() const { return fHeight; }
    float Width(std::string_view text);
    std::vector<PlacedGlyph> Place(std::string_view text, BPoint baselineStart);
    std::vector<OutlineGlyph> Outlines(std::string_view text);

private:
    // Advances are not rounded, so a glyph is kept for each quarter of a pixel that it may start at.
    static constexpr int kPhases = 4;

    struct Image {
        PixelRect area;
        std::vector<uint8> coverage;
    };

    struct Glyph {
        const FontFile* file = nullptr; // null for one that draws nothing
        unsigned index = 0;
        float advance = 0;
        std::array<std::optional<Image>, kPhases> images;
    };

    Glyph& GlyphFor(char32_t character);
    Glyph Load(char32_t character) const;
    Image Render(const Glyph& glyph, int phase) const;

    const FontFile::Style fStyle;
    const float fSize;
    const float fRadians;
    Metrics fHeight;
    std::unordered_map<char32_t, Glyph> fGlyphs;
};

}
