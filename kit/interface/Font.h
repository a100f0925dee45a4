#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>

struct font_height {
    float ascent;
    float descent;
    float leading;
};

enum : uint16 {
    B_ITALIC_FACE = 0x01,
    B_BOLD_FACE = 0x20,
    B_REGULAR_FACE = 0x40,
};

enum : uint32 { B_TRUNCATE_END, B_TRUNCATE_BEGINNING, B_TRUNCATE_MIDDLE };

// Which properties BView::SetFont() takes over.
enum : uint32 {
    B_FONT_FAMILY_AND_STYLE = 0x01,
    B_FONT_SIZE = 0x02,
    B_FONT_ROTATION = 0x04,
    B_FONT_FACE = 0x08,
    B_FONT_ALL = 0xff,
};

#define B_UTF8_ELLIPSIS "\xE2\x80\xA6"

// A small value that any thread may use. Sizes are in pixels, texts are UTF-8. Widths add up: the
// width of a text is the sum of the widths of its pieces.
class BFont {
public:
    enum class Family : uint8 { Sans, Mono };

    // The plain system font at 12 pixels.
    constexpr BFont() = default;
    constexpr BFont(const BFont* font)
        : BFont(font != nullptr ? *font : BFont())
    {
    }
    constexpr BFont(Family family, uint16 face)
        : fFace(face)
        , fFamily(family)
    {
    }

    bool operator==(const BFont&) const = default;

    void SetSize(float size);
    float Size() const { return fSize; }
    void SetFace(uint16 face) { fFace = face; }
    uint16 Face() const { return fFace; }
    // Degrees, counter-clockwise.
    void SetRotation(float degrees);
    float Rotation() const { return fRotation; }
    bool IsFixed() const { return fFamily == Family::Mono; }
    void Adopt(const BFont& other, uint32 properties);

    float StringWidth(const char* text) const;
    float StringWidth(const char* text, int32 length) const;
    float StringWidth(std::string_view text) const;
    void GetHeight(font_height* height) const;

    // Replaces whole characters by an ellipsis until the text fits; empty when not even that fits.
    void TruncateString(std::string* text, uint32 mode, float width) const;

private:
    float fSize = 12;
    float fRotation = 0;
    uint16 fFace = B_REGULAR_FACE;
    Family fFamily = Family::Sans;
};

extern const BFont* const be_plain_font;
extern const BFont* const be_bold_font;
extern const BFont* const be_fixed_font;

namespace kit {

class ScaledFont;

// The glyphs of the font at its size and angle.
ScaledFont& ScaledFontOf(const BFont& font);

}
