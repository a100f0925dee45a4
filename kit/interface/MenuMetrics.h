#pragma once

namespace kit {

// The spacing of menu items, in pixels.
namespace menu_metrics {

// In a column: the space for the mark before the label, and the space after the last thing in the row.
constexpr float kMarkColumn = 20;
constexpr float kRightPadding = 10;
constexpr float kTrailerGap = 20;
constexpr float kArrowWidth = 6;
// In a row: the space on both sides of a title.
constexpr float kTitlePadding = 9;
// Above and below an item's content.
constexpr float kVerticalPadding = 3;
constexpr float kRowPadding = 2;

}

}
