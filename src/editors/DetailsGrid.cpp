#include "editors/DetailsGrid.h"

#include <cassert>

namespace {

constexpr float kBaseHeight = 125;
constexpr float kSectionHeadline = 15;

}

// The field of the last subjob stands at 77 + 19 (n - 1) to 93 + 19 (n - 1). A window of 68 + 19 n would cut it by
// six pixels, so the form keeps the margin of the order's form below its last field.
float DetailsGrid::SubjobHeight(int subjobs)
{
    return kBaseHeight + kRowPitch * (subjobs - 1);
}

float DetailsGrid::OrderHeight(int links, int memos)
{
    float height = kBaseHeight;
    for (int lines : { links, memos }) {
        if (lines > 0)
            height += kRowPitch * lines + kSectionHeadline;
    }
    return height;
}

DetailsGrid::DetailsGrid(float windowWidth)
    : fLeft(4)
    , fRight(windowWidth - 6)
    , fQuarter((fRight - fLeft) / 4)
{
}

BRect DetailsGrid::HeadlineFrame(int column, float y) const
{
    const float L = fLeft, R = fRight, Q = fQuarter;
    switch (column) {
    case 0:
        return { L + 10, y, R, y + 16 };
    case 1:
        return { L, y, R - 140, y + 16 };
    case 2:
        return { R - 135, y + 3, R, y + 16 };
    // The headlines of the weekdays are right-aligned; the margin that the fields keep at the left leaves too
    // little room for the week's title in the window's least width.
    case 20:
        return { L, y, L + Q, y + 16 };
    case 21:
    case 22:
    case 23: {
        const int quarter = column - 20;
        return { L + 15 + quarter * Q, y, column == 23 ? R : L + (quarter + 1) * Q, y + 16 };
    }
    default:
        assert(!"a column without headlines");
        return {};
    }
}

alignment DetailsGrid::HeadlineAlignment(int column)
{
    if (column == 20)
        return B_ALIGN_RIGHT;
    return column > 20 ? B_ALIGN_CENTER : B_ALIGN_LEFT;
}

BRect DetailsGrid::FieldFrame(int column, float y) const
{
    const float L = fLeft, R = fRight, Q = fQuarter;
    const float top = column < 20 ? y + kRowPitch : y;
    const auto frame = [top](float left, float right) { return BRect(left, top, right, top + kFieldHeight); };
    switch (column) {
    case 0:
        return frame(L + 10, R);
    case 1:
        return frame(L + 10, R - 140);
    case 2:
        return frame(R - 135, R);
    case 3:
        return frame(L + 50, R);
    case 20:
        return frame(L + 10, L + Q);
    case 21:
    case 22:
    case 23: {
        const int quarter = column - 20;
        return frame(L + 5 + quarter * Q, column == 23 ? R : L + (quarter + 1) * Q);
    }
    default:
        assert(!"a column without fields");
        return {};
    }
}

float DetailsGrid::Divider(int column, float labelWidth)
{
    return column == 3 ? kLabelColumn : labelWidth + 4;
}
