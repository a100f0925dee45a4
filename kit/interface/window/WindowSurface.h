#pragma once

#include "kit/interface/Bitmap.h"
#include "kit/interface/Region.h"
#include "kit/interface/View.h"

#include <functional>

namespace kit {

// A window's pixels and the tree of views that draws in them: what is visible of each view, what needs
// an update, and what has been drawn but not yet shown. Used with the window locked.
class WindowSurface {
public:
    // `wake` is called when there is something to update or to show and there was nothing before.
    WindowSurface(BRect bounds, std::function<void()> wake);
    // Draws in the bitmap's own bits.
    explicit WindowSurface(BBitmap& target);

    // The view that stands for the window itself. It is never handed out to the program.
    BView& Root() { return fRoot; }
    const BBitmap& Pixels() const { return *fTarget; }
    void Resize(float width, float height);

    BView* ViewAt(BPoint where);
    // To be called whenever a view is moved, resized, scrolled, shown or hidden.
    void LayoutChanged()
    {
        fClipView = nullptr;
        fPlacedParent = nullptr;
    }
    // To be called whenever a view is added or removed, which changes the clip of others but where
    // none of them lies.
    void ChildrenChanged() { fClipView = nullptr; }
    // To be called for every view that leaves the window.
    void Forget(const BView& view)
    {
        if (fPlacedParent == &view)
            fPlacedParent = nullptr;
    }

    bool IsVisible(const BView& view);
    void Draw(const BView& view, const DrawCommand& command);

    void Invalidate(const BView& view, BRect rect);
    void InvalidateFrame(const BView& view);
    bool NeedsUpdate() const { return !fInvalid.IsEmpty(); }
    bool IsUpdating() const { return fUpdating != nullptr; }
    // Erases what is invalid and has the views there draw.
    void Update();

    void MarkUnshown(PixelRect area);
    std::vector<PixelRect> TakeUnshown();

private:
    // Where a view's point (0, 0) lies in the window, and the part of the window its ancestors leave it.
    struct Placement {
        int x = 0;
        int y = 0;
        PixelRect visible;
    };

    static PixelRect FrameIn(const Placement& parent, const BView& view);
    static Placement PlaceIn(const Placement& parent, const BView& view);
    Placement Place(const BView& view) const;
    // The same, from the kept placement of the parent.
    Placement PlaceBesideSiblings(const BView& view);
    void PrepareClip(const BView& view);
    void CollectCovers(const BView& view, PixelRect area, std::vector<PixelRect>& covers) const;
    void Invalidate(PixelRect area);
    void Erase(
        BView& view, const Placement& placement, const std::vector<PixelRect>& invalid, std::vector<BView*>& affected);
    void CallDrawHook(BView& view, void (BView::*hook)(BRect));

    std::unique_ptr<BBitmap> fOwnPixels;
    BBitmap* fTarget;
    std::function<void()> fWake;
    BRegion fInvalid;
    const BRegion* fUpdating = nullptr;
    std::vector<PixelRect> fUnshown;

    // Rows of thousands of views are filled, emptied and drawn at a time, each view placed in turn, so
    // the placement of the last parent is kept until anything moves or the parent leaves.
    const BView* fPlacedParent = nullptr;
    Placement fParentPlacement;

    // Views draw many times in a row, so the clip of the last one is kept.
    const BView* fClipView = nullptr;
    Placement fClipPlacement;
    std::vector<PixelRect> fClip;

    BView fRoot;
};

}
