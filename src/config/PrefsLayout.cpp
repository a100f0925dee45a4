/*
 * Works out the frames of the preferences window's parts by plain arithmetic from the bounds
 * passed in, and looks up which settings group the buttons act on.
 */
#include "config/PrefsLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLeastHeight = 203;
constexpr float kButtonHeight = 24;
constexpr float kFirstRowTop = 15;
constexpr float kRowHeight = 20;
constexpr float kRowInset = 12;

}

PrefsGroup UndoGroupOf(int32 page)
{
    return page >= 0 && page < kPrefsPageCount ? kPrefsPages[page].undoGroup : PrefsGroup::OptionWord;
}

PrefsGroup DefaultGroupOf(int32 page)
{
    return page >= 0 && page < kPrefsPageCount ? kPrefsPages[page].defaultGroup : PrefsGroup::OptionWord;
}

BRect WindowBoundsForPage(int32 page, BRect storedFrame)
{
    // A stored frame of 500 by 180 gives 800 by 203 on the formatter page and 500 by 203 on the
    // others.
    const float width = storedFrame.Width() + (page == kFormatterPage ? kFormatterWidening : 0);
    return BRect(0, 0, width, std::max(storedFrame.Height(), kLeastHeight));
}

BRect PageAreaFrame(BRect windowBounds)
{
    return BRect(kPageListColumn, 0, windowBounds.right, windowBounds.bottom);
}

BRect PageListFrame(BRect windowBounds)
{
    // Leaves the list from 7 to 133, clear of the page area at kPageListColumn.
    return BRect(0, 0, 140, windowBounds.bottom).InsetByCopy(7, 7);
}

BRect PageBoxFrame(BRect pageAreaBounds)
{
    return BRect(5, 8, pageAreaBounds.Width() - 12, pageAreaBounds.Height() - 36);
}

BRect PrefsButtonFrame(BRect pageAreaBounds, int32 index)
{
    // At a width of 300 a third is 100, so button 1 runs from 105 to 195, 10 short of button 2.
    const float third = std::floor(pageAreaBounds.Width() / 3);
    const float left = 5 + index * third;
    const float top = pageAreaBounds.Height() - 30;
    return BRect(left, top, left + third - 10, top + kButtonHeight);
}

BRect PageRowFrame(BRect boxBounds, int32 row, float pitch)
{
    const float top = kFirstRowTop + row * pitch;
    return BRect(kRowInset, top, boxBounds.right - kRowInset, top + kRowHeight);
}
