/*
 * Splits a text at its line breaks and, if a wrap width is given, at blanks too. All of this
 * happens in the constructor; the other public methods only read the result. Offsets are bytes
 * into the stored copy, and x counts from the start of a line. There is at least one line at any
 * time, which LineAt() and Width() rely on.
 */
#include "kit/interface/TextLayout.h"

#include "kit/interface/Theme.h"
#include "kit/support/Utf8.h"

namespace kit {

// Empties fLines explicitly, because its default initialiser holds one line that would otherwise
// stand before the real ones. The tab width is at least 1, as NextTabStop() divides by it.
TextLayout::TextLayout(std::string text, const BFont& font, float tabWidth, std::optional<float> wrapWidth)
    : fText(std::move(text))
    , fFont(font)
    , fTabWidth(std::max(tabWidth, 1.0f))
    , fLineHeight(theme::LineHeight(font))
    , fLines()
{
    // The <= gives a text that ends in a break a last, empty line: "a\n" yields 0 to 1 and 2 to 2.
    // An empty text yields 0 to 0.
    for (size_t start = 0; start <= fText.size();) {
        const size_t end = std::min(fText.find('\n', start), fText.size());
        if (wrapWidth)
            WrapParagraph(start, end, *wrapWidth);
        else
            AddLine(start, end);
        start = end + 1;
    }
}

const TextLayout::Line& TextLayout::LineAt(int32 index) const
{
    return fLines[std::clamp(index, 0, CountLines() - 1)];
}

float TextLayout::Width() const
{
    return std::ranges::max(fLines, {}, &Line::width).width;
}

int32 TextLayout::LineOf(int32 offset) const
{
    const auto after = std::ranges::upper_bound(fLines, offset, {}, &Line::start);
    return std::max(static_cast<int32>(after - fLines.begin()) - 1, 0);
}

float TextLayout::XOf(int32 line, int32 offset) const
{
    const Line& found = LineAt(line);
    return Advance(0, found.start, std::clamp(offset, found.start, found.end));
}

int32 TextLayout::OffsetAt(int32 line, float x) const
{
    const Line& found = LineAt(line);
    // The end of a wrapped line is the start of the next, so the caret stops before its last character.
    const bool wrapped = &found != &fLines.back() && (&found + 1)->start == found.end;
    const int32 last = wrapped ? utf8::Previous(fText, found.end) : found.end;

    float left = 0;
    for (int32 offset = found.start; offset < last;) {
        const int32 next = utf8::Next(fText, offset);
        const float right = Advance(left, offset, next);
        // Picks the nearer edge of the character: for one from 10 to 20, x = 14 answers its start
        // and x = 16 moves on.
        if (x < (left + right) / 2)
            return offset;
        left = right;
        offset = next;
    }
    return last;
}

void TextLayout::ForEachRun(int32 line, const std::function<void(std::string_view, float)>& visit) const
{
    const Line& found = LineAt(line);
    std::string_view rest = std::string_view(fText).substr(found.start, found.end - found.start);
    // Neighbouring tabs yield an empty run: "a\t\tb" with stops every 28, and "a" narrower than
    // that, visits "a" at 0, "" at 28 and "b" at 56.
    for (float x = 0; !rest.empty();) {
        const std::string_view run = rest.substr(0, rest.find('\t'));
        visit(run, x);
        x = NextTabStop(x + fFont.StringWidth(run));
        rest.remove_prefix(std::min(run.size() + 1, rest.size()));
    }
}

// Answers the x reached after the given bytes when they begin at x. The starting x matters because
// the width of a tab depends on it.
float TextLayout::Advance(float x, int32 start, int32 end) const
{
    std::string_view rest = std::string_view(fText).substr(start, end - start);
    for (size_t tab = rest.find('\t'); tab != rest.npos; tab = rest.find('\t')) {
        x = NextTabStop(x + fFont.StringWidth(rest.substr(0, tab)));
        rest.remove_prefix(tab + 1);
    }
    return x + fFont.StringWidth(rest);
}

float TextLayout::NextTabStop(float x) const
{
    // Moves on even from a stop: with a width of 28, both 5 and 27 give 28, while 28 gives 56.
    return (std::floor(x / fTabWidth) + 1) * fTabWidth;
}

void TextLayout::AddLine(int32 start, int32 end)
{
    fLines.push_back({ start, end, Advance(0, start, end) });
}

void TextLayout::WrapParagraph(int32 start, int32 end, float width)
{
    // Runs once even for an empty paragraph, which needs its line. It ends because FittingEnd()
    // answers more than start whenever start < end.
    do {
        const int32 lineEnd = FittingEnd(start, end, width);
        AddLine(start, lineEnd);
        start = lineEnd;
    } while (start < end);
}

// Breaks after the last blank that fits, or inside a word that is wider than the line. Blanks may overhang.
int32 TextLayout::FittingEnd(int32 start, int32 end, float width) const
{
    float x = 0;
    int32 afterBlank = start;
    // With characters 10 wide and a width of 45, "ab cde" overflows at "d" and breaks after the
    // blank, at 3; "abcdef" has no blank and breaks at 4. The offset > start test keeps one
    // character on a line too narrow for it.
    for (int32 offset = start; offset < end;) {
        const int32 next = std::min<int32>(utf8::Next(fText, offset), end);
        x = Advance(x, offset, next);
        if (fText[offset] == ' ' || fText[offset] == '\t')
            afterBlank = next;
        else if (x > width && offset > start)
            return afterBlank > start ? afterBlank : offset;
        offset = next;
    }
    return end;
}

}
