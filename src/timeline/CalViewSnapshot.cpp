// The picture of the timeline for the HTML order table and for the user.

#include "timeline/CalView.h"

#include "app/Prefs.h"
#include "app/Settings.h"
#include "base/Output.h"
#include "base/Paths.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Picture.h"
#include "kit/storage/FindDirectory.h"
#include "timeline/CalBack.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr float kSmallSnapshotWidth = 560;
constexpr float kMarginBelowRows = 16;

// Records the part `visible` of a view, without its children. Both `visible` and the picture are in the
// coordinates of `root`. Answers what is left of `visible` for the children.
BRect RecordView(BView& view, const BView& root, BRect visible, BPicture& picture)
{
    const BPoint origin = root.ConvertFromWindow(view.ConvertToWindow(BPoint(0, 0)));
    visible = visible & view.Bounds().OffsetByCopy(origin);
    if (view.IsHidden() || !visible.IsValid())
        return {};

    const BRect area = visible.OffsetByCopy(-origin.x, -origin.y);
    view.PushState();
    view.SetOrigin(origin);
    view.AppendToPicture(&picture);
    view.ClipToRect(area);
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
    return visible;
}

void RecordTree(BView& view, const BView& root, BRect visible, BPicture& picture)
{
    visible = RecordView(view, root, visible, picture);
    for (int32 index = 0; visible.IsValid() && index < view.CountChildren(); ++index)
        RecordTree(*view.ChildAt(index), root, visible, picture);
}

// Rows that would be cut off at the lower edge are left out.
void RecordTimeline(CalView& timeline, BRect area, BPicture& picture)
{
    BView& body = *timeline.Body();
    RecordView(timeline, timeline, area, picture);
    const BRect bodyArea = RecordView(body, timeline, area, picture);
    for (int32 index = 0; index < body.CountChildren(); ++index) {
        BView& row = *body.ChildAt(index);
        if (body.ConvertToParent(row.Frame()).bottom > area.bottom) {
            std::printf(" ..(%d) Snap-Chrunch\n", body.CountChildren());
            break;
        }
        RecordTree(row, timeline, bodyArea, picture);
    }
}

// The timeline's bounds, less the empty space below its last row.
BRect SnapshotArea(const CalView& timeline)
{
    BRect area = timeline.Bounds();
    const BView& body = *timeline.Body();
    if (const BView* lastRow = body.ChildAt(body.CountChildren() - 1))
        area.bottom = std::min(area.bottom, body.ConvertToParent(lastRow->Frame()).bottom + kMarginBelowRows);
    return area;
}

std::unique_ptr<BBitmap> Render(const BPicture& picture, BRect area)
{
    auto bitmap = std::make_unique<BBitmap>(area, B_RGB32, true);
    auto* canvas = new BView(area, "Buffer", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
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
    std::printf("CalView::MakeSnapPicture32591H() \n\tChart-Childs: '%d'\n", fBody->CountChildren());
    const BRect bounds = Bounds();
    const auto layOutAt = [&](float width) {
        ResizeTo(width, bounds.Height());
        DrawChilds();
    };

    const bool small = Prefs::getSTPrefs()->use_SmallSnapShot;
    if (small) {
        std::printf(".. make SmallSnapshot \n");
        layOutAt(kSmallSnapshotWidth);
    }

    std::printf("\n ..NEW PICTURE..\n");
    const BRect area = SnapshotArea(*this);
    BPicture picture;
    RecordTimeline(*this, area, picture);
    const std::unique_ptr<BBitmap> bitmap = Render(picture, area);
    for (const std::string& path :
        { TemporaryFilePath(UserSNAP_IMG), DirectoryPath(B_USER_DIRECTORY) + "/SnapHarvetone.png" })
        std::printf(" %d | ", LocalImageSave(path, bitmap.get()));

    std::printf("\n ..RESIZE/RESTORE..\n");
    if (small)
        layOutAt(bounds.Width());
}
