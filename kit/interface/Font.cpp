/*
 * Implements the font value and its text measurements. A BFont holds only family, face, size and
 * rotation; widths and heights come from the ScaledFont that ScaledFontOf looks up for those
 * properties at each call. Truncation relies on widths adding up, so it can measure character by
 * character.
 */
#include "kit/interface/Font.h"

#include "kit/backend/fonts/ScaledFont.h"
#include "kit/support/Utf8.h"

#include <cstring>

using kit::ScaledFont;
using kit::ScaledFontOf;

namespace {

constexpr float kLargestSize = 1000;

constexpr BFont kPlainFont;
constexpr BFont kBoldFont(BFont::Family::Sans, B_BOLD_FACE);
constexpr BFont kFixedFont(BFont::Family::Mono, B_REGULAR_FACE);

// The pieces point into the caller's text, which must stay alive and unchanged while they are
// used.
std::vector<std::string_view> CharactersOf(std::string_view text)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const char* start = text.data();
        kit::TakeUtf8Character(text);
        characters.emplace_back(start, text.data() - start);
    }
    return characters;
}

}

const BFont* const be_plain_font = &kPlainFont;
const BFont* const be_bold_font = &kBoldFont;
const BFont* const be_fixed_font = &kFixedFont;

void BFont::SetSize(float size)
{
    // The comparison is false for NaN too, so that also becomes size 1.
    fSize = size > 1 ? std::min(size, kLargestSize) : 1;
}

void BFont::SetRotation(float degrees)
{
    // The sign is kept: 725 becomes 5 and -450 becomes -90. Infinity and NaN become 0, since a NaN
    // would make the font unequal to itself.
    fRotation = std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0;
}

void BFont::Adopt(const BFont& other, uint32 properties)
{
    if (properties & B_FONT_FAMILY_AND_STYLE)
        fFamily = other.fFamily;
    // The face comes along with the style, but B_FONT_FACE alone leaves the family as it is.
    if (properties & (B_FONT_FAMILY_AND_STYLE | B_FONT_FACE))
        fFace = other.fFace;
    if (properties & B_FONT_SIZE)
        fSize = other.fSize;
    if (properties & B_FONT_ROTATION)
        fRotation = other.fRotation;
}

float BFont::StringWidth(const char* text) const
{
    return text != nullptr ? StringWidth(std::string_view(text)) : 0;
}

float BFont::StringWidth(const char* text, int32 length) const
{
    // The length counts bytes and may exceed the text, because strnlen stops at the terminator.
    return text != nullptr && length > 0 ? StringWidth(std::string_view(text, strnlen(text, length))) : 0;
}

float BFont::StringWidth(std::string_view text) const
{
    return ScaledFontOf(*this).Width(text);
}

void BFont::GetHeight(font_height* height) const
{
    const ScaledFont::Metrics& metrics = ScaledFontOf(*this).Height();
    *height = { metrics.ascent, metrics.descent, metrics.leading };
}

void BFont::TruncateString(std::string* text, uint32 mode, float width) const
{
    ScaledFont& font = ScaledFontOf(*this);
    if (font.Width(*text) <= width)
        return;
    float room = width - font.Width(B_UTF8_ELLIPSIS);
    if (room < 0) {
        text->clear();
        return;
    }

    // Characters are kept from the front, from the back, or from both in turn, until one does not fit.
    const std::vector<std::string_view> characters = CharactersOf(*text);
    auto front = characters.begin();
    auto back = characters.end();
    // With characters and ellipsis 10 wide each, "abcdef" in a width of 40 has room for three
    // characters. The middle mode takes a, f and b, then fails on e, and leaves "ab", the ellipsis
    // and "f".
    for (bool fromFront = mode != B_TRUNCATE_BEGINNING; front != back; fromFront ^= mode == B_TRUNCATE_MIDDLE) {
        room -= font.Width(fromFront ? *front : back[-1]);
        if (room < 0)
            break;
        if (fromFront)
            ++front;
        else
            --back;
    }
    // The pieces still point into the text here, so their distance from its start is the byte
    // offset to replace at.
    if (front != back)
        text->replace(front->data() - text->data(), back[-1].end() - front->begin(), B_UTF8_ELLIPSIS);
}

namespace kit {

ScaledFont& ScaledFontOf(const BFont& font)
{
    const FontFile::Style style { font.IsFixed(), (font.Face() & B_BOLD_FACE) != 0,
        (font.Face() & B_ITALIC_FACE) != 0 };
    return ScaledFont::Of(style, font.Size(), font.Rotation());
}

}
