#pragma once

#include "kit/interface/View.h"

#include <string>

// One line of static text in the view's font and high colour, standing on the view's bottom edge.
class BStringView : public BView {
public:
    BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
        uint32 flags = B_WILL_DRAW);

    void SetText(const char* text);
    const char* Text() const { return fText.c_str(); }
    void SetAlignment(alignment align);
    alignment Alignment() const { return fAlignment; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    std::string fText;
    alignment fAlignment = B_ALIGN_LEFT;
};
