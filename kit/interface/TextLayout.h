#pragma once

#include "kit/interface/Font.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Breaks a UTF-8 text into lines and maps byte offsets to places in a line.
// Tabs advance to the next tab stop.
class TextLayout {
public:
    struct Line {
        int32 start;
        // The line break itself is not part of the line; the blank at which a line was wrapped is.
        int32 end;
        float width;
    };

    static constexpr float kDefaultTabWidth = 28;

    TextLayout() = default;
    TextLayout(std::string text, const BFont& font, float tabWidth, std::optional<float> wrapWidth);

    // An empty text has one line.
    int32 CountLines() const { return static_cast<int32>(fLines.size()); }
    const Line& LineAt(int32 index) const;
    float LineHeight() const { return fLineHeight; }
    float Width() const;
    float Height() const { return fLineHeight * CountLines(); }

    int32 LineOf(int32 offset) const;
    float XOf(int32 line, int32 offset) const;
    int32 OffsetAt(int32 line, float x) const;
    // Calls back with each stretch of a line between tabs and the place where it starts.
    void ForEachRun(int32 line, const std::function<void(std::string_view, float)>& visit) const;

private:
    float Advance(float x, int32 start, int32 end) const;
    float NextTabStop(float x) const;
    void AddLine(int32 start, int32 end);
    void WrapParagraph(int32 start, int32 end, float width);
    int32 FittingEnd(int32 start, int32 end, float width) const;

    std::string fText;
    BFont fFont;
    float fTabWidth = 1;
    float fLineHeight = 1;
    std::vector<Line> fLines { Line { 0, 0, 0 } };
};

}
