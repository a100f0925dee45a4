#pragma once

#include "kit/interface/Rect.h"
#include "kit/support/SupportDefs.h"

class BFont;
class BView;

// A row of a list view. Its names are all different from BView's, so a class can derive from both.
class BListItem {
public:
    explicit BListItem(uint32 outlineLevel = 0, bool expanded = true);
    virtual ~BListItem() = default;

    // Called at every redraw of the row. The owner's low colour is the row's background, which is already filled in,
    // and its high colour the text's.
    virtual void DrawItem(BView* owner, BRect frame, bool complete = false) = 0;
    // Sets the item's size for the font of the list.
    virtual void Update(BView* owner, const BFont* font);

    float Width() const { return fItemWidth; }
    float Height() const { return fItemHeight; }
    void SetWidth(float width) { fItemWidth = width; }
    void SetHeight(float height) { fItemHeight = height; }

    bool IsSelected() const { return fItemSelected; }
    bool IsEnabled() const { return fItemEnabled; }
    void SetEnabled(bool enabled) { fItemEnabled = enabled; }
    bool IsExpanded() const { return fItemExpanded; }
    uint32 OutlineLevel() const { return fOutlineLevel; }

private:
    friend class BListView;
    friend class BOutlineListView;

    float fItemWidth = 0;
    float fItemHeight = 0;
    uint32 fOutlineLevel;
    bool fItemExpanded;
    bool fItemSelected = false;
    bool fItemEnabled = true;
};
