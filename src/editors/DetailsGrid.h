#pragma once

#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Rect.h"

// Where the details window puts the headlines and fields of its form. The form lies between the edges of the
// identity line, L = 4 and R = width - 6, in rows 19 pixels apart, and is cut into quarters of Q = (R - L) / 4 for
// the week model. A row is named by its top y. In columns 0 to 3 a field stands one row below the row that places
// it, under its headline; in columns 20 to 23 on that row, beside the others.
class DetailsGrid {
public:
    static constexpr float kRowPitch = 19;
    static constexpr float kFieldHeight = 16;
    // The column of labels in column 3.
    static constexpr float kLabelColumn = 110;

    // The window's height for each form.
    static constexpr float kNoProjectHeight = 160;
    static constexpr float kInfoRowHeight = 34;
    static constexpr float kWorkerHeight = 273;
    static constexpr float kGoneHeight = 60;
    // The subjobs of the order when it is the marked order, else the one.
    static float SubjobHeight(int subjobs);
    static float OrderHeight(int links, int memos);

    explicit DetailsGrid(float windowWidth);

    BRect HeadlineFrame(int column, float y) const;
    static alignment HeadlineAlignment(int column);
    BRect FieldFrame(int column, float y) const;
    // Where the field's text begins, for a label of that width.
    static float Divider(int column, float labelWidth);

    float Left() const { return fLeft; }
    float Right() const { return fRight; }

private:
    float fLeft;
    float fRight;
    float fQuarter;
};
