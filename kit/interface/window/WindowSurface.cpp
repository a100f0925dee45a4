/*
 * Works out where each view lies in the window, clips and draws its commands, and gathers what is
 * to be redrawn or shown. Invalidate() collects areas, Update() erases them and calls the draw
 * hooks, and Draw() paints through a clip that leaves out whatever covers the view. The placement
 * of a parent and the clip of a view are cached, and both are right only as long as
 * LayoutChanged(), ChildrenChanged() and Forget() are called when the tree changes.
 */
#include "kit/interface/window/WindowSurface.h"

#include "kit/interface/paint/RasterCanvas.h"
#include "kit/interface/window/ViewWalk.h"

#include <utility>

namespace kit {

namespace {

// Beyond these, one rectangle around all is cheaper than keeping the pieces apart.
constexpr int32 kMostInvalidRects = 64;
constexpr size_t kMostUnshownRects = 8;

DrawCommand Fill(PixelRect area, rgb_color color)
{
    color.alpha = 255;
    return { { color, color, B_SOLID_HIGH, B_OP_COPY, B_PIXEL_ALPHA, B_ALPHA_OVERLAY, 1 },
        FilledRect { area.ToRect() } };
}

}

// All of the bounds start out invalid, so the first Update() draws everything. This does not call
// fWake, and Invalidate() will not either while something is already pending.
WindowSurface::WindowSurface(BRect bounds, std::function<void()> wake)
    : fOwnPixels(std::make_unique<BBitmap>(bounds, B_RGB32))
    , fTarget(fOwnPixels.get())
    , fWake(std::move(wake))
    , fInvalid(bounds)
    , fRoot(bounds, nullptr, B_FOLLOW_ALL, 0)
{
    fRoot.SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
}

// Without fOwnPixels, Resize() and MarkUnshown() do nothing. The transparent root keeps Erase()
// from painting over what the bitmap already holds.
WindowSurface::WindowSurface(BBitmap& target)
    : fTarget(&target)
    , fWake([] {})
    , fRoot(target.Pixels().ToRect(), nullptr, B_FOLLOW_ALL, 0)
{
    fRoot.SetViewColor(B_TRANSPARENT_COLOR);
}

void WindowSurface::Resize(float width, float height)
{
    if (!fOwnPixels)
        return;
    auto resized = std::make_unique<BBitmap>(BRect(0, 0, width, height), B_RGB32);
    const PixelRect all = resized->Pixels();
    // The background goes in first and the old pixels over it, so a part gained by growing shows
    // the root's colour until it is drawn.
    RasterCanvas::Draw(*resized, Fill(all, fRoot.ViewColor()), 0, 0, { &all, 1 });
    resized->CopyPixels(*fOwnPixels, all);
    fOwnPixels = std::move(resized);
    fTarget = fOwnPixels.get();
    // Replaces the older areas, which were measured in the old bitmap. The caches are dropped as
    // well, because the root's placement comes from the size of fTarget.
    fUnshown = { all };
    LayoutChanged();
    fRoot.ResizeTo(width, height);
}

PixelRect WindowSurface::FrameIn(const Placement& parent, const BView& view)
{
    // The size is rounded by itself, so that the edges of Bounds() are those of the frame.
    const PixelRect size { 0, 0, ToPixel(view.fFrame.Width()), ToPixel(view.fFrame.Height()) };
    return size.Moved(parent.x + ToPixel(view.fFrame.left), parent.y + ToPixel(view.fFrame.top));
}

WindowSurface::Placement WindowSurface::PlaceIn(const Placement& parent, const BView& view)
{
    // With the parent's origin at x 10, a frame at 5 and a scroll of 20, the frame starts at 15
    // and the view's point 0 lies at -5. The visible part is cut to the parent's, so an empty one
    // for a hidden view makes its descendants empty too.
    const PixelRect frame = FrameIn(parent, view);
    return { frame.left - ToPixel(view.fScroll.x), frame.top - ToPixel(view.fScroll.y),
        view.fHideCount > 0 ? PixelRect() : frame & parent.visible };
}

WindowSurface::Placement WindowSurface::Place(const BView& view) const
{
    return view.fParent != nullptr ? PlaceIn(Place(*view.fParent), view) : Placement { 0, 0, fTarget->Pixels() };
}

WindowSurface::Placement WindowSurface::PlaceBesideSiblings(const BView& view)
{
    if (view.fParent == nullptr)
        return Place(view);
    // The climb to the root is made once per parent, and a row of siblings shares the result. It
    // goes stale if the parent or an ancestor moves without LayoutChanged().
    if (std::exchange(fPlacedParent, view.fParent) != view.fParent)
        fParentPlacement = Place(*view.fParent);
    return PlaceIn(fParentPlacement, view);
}

BView* WindowSurface::ViewAt(BPoint where)
{
    BView* found = &fRoot;
    Placement placement = Place(fRoot);
    // Later children lie on top, so the search runs from the last. It goes down into the first
    // child that contains the point and starts over among that one's children, without coming back
    // to its siblings.
    for (auto child = found->fChildren.rbegin(); child != found->fChildren.rend();) {
        const Placement inner = PlaceIn(placement, **child);
        if (!inner.visible.Contains(ToPixel(where.x), ToPixel(where.y))) {
            ++child;
            continue;
        }
        found = *child;
        placement = inner;
        child = found->fChildren.rbegin();
    }
    return found != &fRoot ? found : nullptr;
}

// Adds what lies over the view inside `area`: its later siblings, and those of its ancestors.
void WindowSurface::CollectCovers(const BView& view, PixelRect area, std::vector<PixelRect>& covers) const
{
    if (view.fParent == nullptr)
        return;
    Placement parent = fPlacedParent == view.fParent ? fParentPlacement : Place(*view.fParent);
    // Makes PlaceIn() cut each sibling to the area asked about, so one that lies outside comes out
    // empty.
    parent.visible = area;
    // There may be thousands of siblings, nearly all far away, in a column or in a row. The margin allows for
    // the rounding of frames.
    const BRect near = area.Moved(-parent.x, -parent.y).ToRect().InsetByCopy(-2, -2);
    // There is no test for the end of the list: the view must be among its parent's children.
    for (auto sibling = view.fParent->fChildren.rbegin(); *sibling != &view; ++sibling) {
        const BRect& frame = (*sibling)->fFrame;
        if (frame.top > near.bottom || frame.bottom < near.top || frame.left > near.right || frame.right < near.left)
            continue;
        if (const PixelRect cover = PlaceIn(parent, **sibling).visible; !cover.IsEmpty())
            covers.push_back(cover);
    }
    CollectCovers(*view.fParent, area, covers);
}

void WindowSurface::PrepareClip(const BView& view)
{
    // The clip also depends on fUpdating, which is not part of this check, so Update() calls
    // LayoutChanged() both after setting it and after clearing it.
    if (std::exchange(fClipView, &view) == &view)
        return;
    fClipPlacement = PlaceBesideSiblings(view);
    fClip.clear();
    if (fClipPlacement.visible.IsEmpty())
        return;

    std::vector<PixelRect> covers;
    CollectCovers(view, fClipPlacement.visible, covers);
    // Children are cut out like any other cover, unless the view asks to draw over them.
    if (!(view.fFlags & B_DRAW_ON_CHILDREN)) {
        for (const BView* child : view.fChildren)
            covers.push_back(PlaceIn(fClipPlacement, *child).visible);
    }

    BRegion clip(fClipPlacement.visible.ToRect());
    if (fUpdating != nullptr)
        clip.IntersectWith(fUpdating);
    for (const PixelRect& cover : covers)
        clip.Exclude(cover.ToRect());
    fClip = clip.Rects();
}

bool WindowSurface::IsVisible(const BView& view)
{
    PrepareClip(view);
    return !fClip.empty();
}

void WindowSurface::Draw(const BView& view, const DrawCommand& command)
{
    if (!IsVisible(view))
        return;
    const PixelRect painted = RasterCanvas::Draw(*fTarget, command, fClipPlacement.x, fClipPlacement.y, fClip);
    // An update marks its whole region.
    if (fUpdating == nullptr)
        MarkUnshown(painted);
}

void WindowSurface::Invalidate(const BView& view, BRect rect)
{
    const Placement placement = Place(view);
    // Rounded outwards, so that pixels touched in part are redrawn: 1.2 to 3.5 becomes 1 to 4.
    const BRect touched(std::floor(rect.left), std::floor(rect.top), std::ceil(rect.right), std::ceil(rect.bottom));
    Invalidate(PixelRect::From(touched).Moved(placement.x, placement.y) & placement.visible);
}

void WindowSurface::InvalidateFrame(const BView& view)
{
    Invalidate(PlaceBesideSiblings(view).visible);
}

void WindowSurface::Invalidate(PixelRect area)
{
    if (area.IsEmpty())
        return;
    // Only the first area wakes the owner; later ones join the update that is already due.
    if (fInvalid.IsEmpty())
        fWake();
    fInvalid.Include(area.ToRect());
    if (fInvalid.CountRects() > kMostInvalidRects)
        fInvalid.Set(fInvalid.Frame());
}

void WindowSurface::Update()
{
    // Emptied before any hook runs, so what a hook invalidates is left for the next update and
    // wakes the owner again. fUpdating points to this local region and must be cleared before
    // returning.
    const BRegion region = std::exchange(fInvalid, BRegion());
    const std::vector<PixelRect> invalid = region.Rects();
    fUpdating = &region;
    LayoutChanged();

    // Everything is erased before anything is drawn, since a view may draw in others too.
    std::vector<BView*> affected;
    Erase(fRoot, Place(fRoot), invalid, affected);
    ViewWalk walk(std::move(affected));
    walk.Forward([this](BView& view) { CallDrawHook(view, &BView::Draw); });
    // The list has parents before their children, so going backward lets a view draw over its
    // children after they have finished.
    walk.Backward([this](BView& view) {
        if (view.fFlags & B_DRAW_ON_CHILDREN)
            CallDrawHook(view, &BView::DrawAfterChildren);
    });

    fUpdating = nullptr;
    LayoutChanged();
    for (const PixelRect& area : invalid)
        MarkUnshown(area);
}

void WindowSurface::Erase(
    BView& view, const Placement& placement, const std::vector<PixelRect>& invalid, std::vector<BView*>& affected)
{
    // A view's descendants are visible only inside its own visible part, so a view that no invalid
    // area touches ends the search for its whole branch.
    const auto touches = [&](const PixelRect& area) { return !(area & placement.visible).IsEmpty(); };
    if (placement.visible.IsEmpty() || std::none_of(invalid.begin(), invalid.end(), touches))
        return;
    // Painted before the children, whose own colours then lie on top.
    if (view.fViewColor != B_TRANSPARENT_COLOR)
        RasterCanvas::Draw(*fTarget, Fill(placement.visible, view.fViewColor), 0, 0, invalid);
    if (view.fFlags & B_WILL_DRAW)
        affected.push_back(&view);
    for (BView* child : view.fChildren)
        Erase(*child, PlaceIn(placement, *child), invalid, affected);
}

void WindowSurface::CallDrawHook(BView& view, void (BView::*hook)(BRect))
{
    // Worked out anew for each call, since an earlier hook may have moved or hidden the view.
    const Placement placement = PlaceBesideSiblings(view);
    BRegion region(placement.visible.ToRect());
    region.IntersectWith(fUpdating);
    if (region.IsEmpty())
        return;
    // The hook gets one rectangle around all the invalid parts, in the view's coordinates: with
    // the view's origin at 40, an area starting at 50 is passed as 10. A view that is invalid
    // throughout gets its exact Bounds().
    const BRect area = region.Frame();
    (view.*hook)(area == placement.visible.ToRect() ? view.Bounds() : area.OffsetByCopy(-placement.x, -placement.y));
}

void WindowSurface::MarkUnshown(PixelRect area)
{
    area = area & fTarget->Pixels();
    if (area.IsEmpty() || !fOwnPixels)
        return;
    if (fUnshown.empty())
        fWake();
    for (PixelRect& known : fUnshown) {
        if (!(known & area).IsEmpty()) {
            known = known | area;
            return;
        }
    }
    // The list stays at eight entries or fewer: a ninth area that overlaps none of them is joined
    // with all into a single rectangle.
    if (fUnshown.size() == kMostUnshownRects) {
        for (const PixelRect& known : std::exchange(fUnshown, {}))
            area = area | known;
    }
    fUnshown.push_back(area);
}

std::vector<PixelRect> WindowSurface::TakeUnshown()
{
    return std::exchange(fUnshown, {});
}

}
