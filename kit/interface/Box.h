#pragma once

#include "kit/interface/View.h"

#include <string>

// A frame around a group of views, with a text or a view as the label in its top edge.
class BBox : public BView {
public:
    explicit BBox(BRect frame, const char* name = nullptr, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
        uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS, border_style border = B_FANCY_BORDER);

    void SetBorder(border_style border);
    border_style Border() const { return fBorder; }

    void SetLabel(const char* label);
    // The view becomes a child of the box; a label view set before is deleted.
    status_t SetLabel(BView* labelView);
    // Null without a text label.
    const char* Label() const { return fLabel.empty() ? nullptr : fLabel.c_str(); }
    BView* LabelView() const { return fLabelView; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;

private:
    void ClearLabel();
    float LabelHeight() const;

    border_style fBorder;
    std::string fLabel;
    BView* fLabelView = nullptr;
};
