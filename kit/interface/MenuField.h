#pragma once

#include "kit/interface/MenuBar.h"

#include <string>

// A label and a drop-down button that opens a menu, which the field owns. The button shows the menu's name or, for a
// menu labelled from its marked item, that item's label.
class BMenuField : public BView {
public:
    BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    // A button of fixed size fills the field right of the divider; otherwise it is as wide as its label.
    BMenuField(BRect frame, const char* name, const char* label, BMenu* menu, bool fixedSize,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    BMenu* Menu() const { return fMenu; }
    // The drop-down button and its one item.
    BMenuBar* MenuBar() const;
    BMenuItem* MenuItem() const;

    virtual void SetLabel(const char* label);
    const char* Label() const { return fLabel.c_str(); }
    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetAlignment(alignment labelAlignment);
    alignment Alignment() const { return fAlignment; }
    // The x at which the label ends and the button begins.
    virtual void SetDivider(float divider);
    float Divider() const { return fDivider; }
    void ShowPopUpMarker();
    void HidePopUpMarker();

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void MakeFocus(bool focus = true) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

private:
    class Button;

    std::string fLabel;
    BMenu* fMenu;
    Button* fButton;
    float fDivider = 0;
    alignment fAlignment = B_ALIGN_LEFT;
};
