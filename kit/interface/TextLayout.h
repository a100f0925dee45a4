#pragma once

#include "kit/interface/Font.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Breaks a UTF-8 text into lines and maps byte offsets to places in a line.
// Tabs advance to the next tab stop.
class TextLayout {
public:
  struct Line {
    int32 start;
    // The line break itself is not part of the line; the blank at which a line
    // was wrapped is.
    int32 end;
    float width;
  };

  TextLayout() = default;
  TextLayout(std::string text, const BFont &font, float tabWidth,
             std::optional<float> wrapWidth);

  // An empty text has one line.
  int32 CountLines() const { return static_cast<int32>(m_lines.size()); }
  const Line &LineAt(int32 index) const;
  float LineHeight() const { return m_lineHeight; }
  float Ascent() const { return m_ascent; }
  float Width() const;
  float Height() const { return m_lineHeight * CountLines(); }

  int32 LineOf(int32 offset) const;
  float XOf(int32 line, int32 offset) const;
  int32 OffsetAt(int32 line, float x) const;
  // Calls back with each stretch of a line between tabs and the place where it
  // starts.
  void
  ForEachRun(int32 line,
             const std::function<void(std::string_view, float)> &visit) const;

private:
  float Advance(float x, int32 start, int32 end) const;
  float NextTabStop(float x) const;
  void WrapParagraph(int32 start, int32 end, float width);
  int32 FittingEnd(int32 start, int32 end, float width) const;

  std::string m_text;
  BFont m_font;
  float m_tabWidth = 1;
  float m_lineHeight = 1;
  float m_ascent = 0;
  std::vector<Line> m_lines{Line{0, 0, 0}};
};
