/*
 * Replays a view tree's drawing onto a cairo context. Each drawing step of a view is recorded into
 * a picture, whose commands are then emitted as vectors. PrintTree() clips to the wanted part,
 * prints the view itself, recurses into its children and last prints what the view draws over
 * them.
 */
#include "kit/interface/ViewPrinting.h"

#include "kit/interface/Picture.h"
#include "kit/interface/Region.h"
#include "kit/interface/View.h"
#include "kit/interface/paint/VectorCanvas.h"
#include "kit/interface/window/ViewWalk.h"

namespace kit {

namespace {

void EraseAndDraw(BView& view)
{
    if (view.ViewColor() != B_TRANSPARENT_COLOR) {
        // Without the saved state, this origin, mode and colour would carry over into Draw()
        // below.
        view.PushState();
        view.SetOrigin(B_ORIGIN);
        view.SetDrawingMode(B_OP_COPY);
        view.SetHighColor(view.ViewColor());
        view.FillRect(view.Bounds());
        view.PopState();
    }
    if (view.Flags() & B_WILL_DRAW)
        view.Draw(view.Bounds());
}

void DrawAfterChildren(BView& view)
{
    if ((view.Flags() & B_WILL_DRAW) && (view.Flags() & B_DRAW_ON_CHILDREN))
        view.DrawAfterChildren(view.Bounds());
}

void Print(BView& view, void (*draw)(BView&), cairo_t* context)
{
    BPicture picture;
    view.BeginPicture(&picture);
    draw(view);
    view.EndPicture();
    for (const DrawCommand& command : picture.Commands())
        DrawAsVectors(context, command);
}

// The context has the view's coordinates.
void PrintTree(BView& view, BRect rect, cairo_t* context)
{
    ClipToRegion(context, rect);
    Print(view, EraseAndDraw, context);

    std::vector<BView*> children;
    for (int32 index = 0; index < view.CountChildren(); ++index)
        children.push_back(view.ChildAt(index));
    ViewWalk(std::move(children)).Forward([&](BView& child) {
        if (child.IsHidden(&child) || !child.Frame().Intersects(rect))
            return;
        const BPoint origin = child.ConvertToParent(B_ORIGIN);
        cairo_save(context);
        cairo_translate(context, ToPixel(origin.x), ToPixel(origin.y));
        // For a large unscrolled child at (10, 20), the rectangle (0, 0, 50, 50) becomes (-10,
        // -20, 40, 30), and the child's bounds cut it to (0, 0, 40, 30).
        PrintTree(child, child.ConvertFromParent(rect) & child.Bounds(), context);
        cairo_restore(context);
    });
    // Runs on the restored context, so that no child's offset or clip reaches it.
    Print(view, DrawAfterChildren, context);
}

}

void draw_view_tree(BView* view, BRect rect, cairo_t* context)
{
    cairo_save(context);
    cairo_translate(context, -ToPixel(rect.left), -ToPixel(rect.top));
    PrintTree(*view, rect, context);
    cairo_restore(context);
}

}
