// The picture of the timeline for the HTML order table and for the user.

#include "timeline/CalView.h"

#include "base/Output.h"
#include "base/Paths.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Picture.h"
#include "kit/interface/PixelRect.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalBack.h"
#include "timeline/WBalken.h"

#include <algorithm>
#include <memory>

namespace {

constexpr float kSmallSnapshotWidth = 560;
// Space kept below the last row, if the timeline is high enough.
constexpr float kMarginBelowRows = 16;

// Where a view's origin lies in the picture, and the part of the picture that the view may cover.
struct Placement {
    BPoint origin;
    BRect visible;
};

// Views stand on whole pixels, as on the screen.
Placement Place(const BView& view, const Placement& parent)
{
    const BRect frame = view.Frame();
    const BPoint corner = parent.origin + BPoint(kit::ToPixel(frame.left), kit::ToPixel(frame.top));
    const BPoint size(kit::ToPixel(frame.Width()), kit::ToPixel(frame.Height()));
    // A scrolled view has its origin outside its corner: with the corner at 100 and a scroll of 40
    // the origin is 60, so content at 40 lands on 100.
    const BPoint scroll(kit::ToPixel(view.LeftTop().x), kit::ToPixel(view.LeftTop().y));
    return { corner - scroll, BRect(corner, corner + size) & parent.visible };
}

void RecordView(BView& view, const Placement& placement, BPicture& picture)
{
    // Back to the view's own coordinates: with the origin at 60, a visible part from 100 to 300
    // becomes 40 to 240.
    const BRect area = placement.visible.OffsetByCopy(-placement.origin.x, -placement.origin.y);
    view.PushState();
    view.SetOrigin(placement.origin);
    view.AppendToPicture(&picture);
    view.ClipToRect(area);
    // On the screen the background is filled before Draw is called. Here Draw is called directly,
    // so the view colour has to be painted first. The inner state keeps the colour and mode from
    // reaching Draw.
    if (view.ViewColor() != B_TRANSPARENT_COLOR) {
        view.PushState();
        view.SetDrawingMode(B_OP_COPY);
        view.SetHighColor(view.ViewColor());
        view.FillRect(area);
        view.PopState();
    }
    view.Draw(area);
    view.EndPicture();
    view.PopState();
}

void RecordTree(BView& view, const Placement& placement, BPicture& picture)
{
    if (view.IsHidden() || !placement.visible.IsValid())
        return;
    // The parent is recorded before its children, so that they are painted over it.
    RecordView(view, placement, picture);

    for (int32 index = 0; index < view.CountChildren(); ++index) {
        BView& child = *view.ChildAt(index);
        // No row is shown cut off at the lower edge.
        if (dynamic_cast<WBalken*>(&child) && placement.origin.y + child.Frame().bottom > placement.visible.bottom) {
            kit::Trace(" ..(%d) Snap-Chrunch\n", view.CountChildren());
            // Rows stand from top to bottom, so those after the first one cut off would not fit
            // either.
            break;
        }
        RecordTree(child, Place(child, placement), picture);
    }
}

// The timeline's bounds, less the empty space below its last row.
BRect SnapshotArea(const CalView& timeline)
{
    BRect area = timeline.Bounds();
    const BView& body = *timeline.Body();
    // Without rows the index is -1, there is no last row, and the whole bounds are used. A last
    // row ending at 300 gives a lower edge of 316, or the view's own if that is higher up.
    if (const BView* lastRow = body.ChildAt(body.CountChildren() - 1))
        area.bottom = std::min(area.bottom, body.ConvertToParent(lastRow->Frame()).bottom + kMarginBelowRows);
    return area;
}

std::unique_ptr<BBitmap> Render(const BPicture& picture, BRect area)
{
    auto bitmap = std::make_unique<BBitmap>(area, B_RGB32, true);
    auto* canvas = new BView(area, "Buffer", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    // The views of a bitmap may be used only while it is locked, and Sync waits until the drawing
    // is done, so that the pixels are complete when they are saved. The bitmap owns the canvas and
    // deletes it.
    bitmap->Lock();
    bitmap->AddChild(canvas);
    canvas->DrawPicture(&picture);
    canvas->Sync();
    bitmap->Unlock();
    return bitmap;
}

} // namespace

void CalView::MakeSnapPicture32591H()
{
    kit::Trace("CalView::MakeSnapPicture32591H() \n\tChart-Childs: '%d'\n", fBody->CountChildren());
    // Kept from before the resize, as the width to restore at the end.
    const BRect bounds = Bounds();
    const auto layOutAt = [&](float width) {
        ResizeTo(width, bounds.Height());
        // A new width alone does not place the knobs; the rows have to lay them out for it.
        DrawChilds();
    };

    const bool small = Prefs::getSTPrefs()->use_SmallSnapShot;
    if (small) {
        kit::Trace(".. make SmallSnapshot \n");
        layOutAt(kSmallSnapshotWidth);
    }

    kit::Trace("\n ..NEW PICTURE..\n");
    // Taken after the resize, so that the picture has the small width when that is chosen.
    const BRect area = SnapshotArea(*this);
    BPicture picture;
    RecordTree(*this, { B_ORIGIN, area }, picture);
    const std::unique_ptr<BBitmap> bitmap = Render(picture, area);
    kit::Trace(" %d | ", LocalImageSave(TemporaryFilePath(UserSNAP_IMG), bitmap.get(), kTemporaryFileMode));
    kit::Trace(" %d | ", LocalImageSave(kit::DirectoryPath(B_USER_DIRECTORY) + "/SnapHarvetone.png", bitmap.get()));

    kit::Trace("\n ..RESIZE/RESTORE..\n");
    // Restored only after both files are written; without this the visible timeline would stay at
    // the small width.
    if (small)
        layOutAt(bounds.Width());
}
