/*
 * A narrow bar that the user drags sideways: a splitter by default, or the deadline marker of an
 * order once SetOrderPtr has been called. MouseDown runs the whole drag through Drag, which moves
 * the view itself, and then posts one message with the old and the new frame. The order is not
 * changed here; its pointer only travels with the message. The two drawing functions at the end
 * take the view to draw on, so they do not depend on this class.
 */
#include "timeline/CalMoverView.h"

#include "base/Alerts.h"
#include "base/Cursors.h"
#include "base/Drawing.h"
#include "base/Icons.h"
#include "base/Post.h"
#include "kit/app/Application.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/MouseInput.h"
#include "timeline/TimelineGeometry.h"

namespace {

constexpr rgb_color kMarkerColor = make_color(250, 80, 80);
constexpr float kMarkerWidth = 7;
constexpr float kMarkerImageHeight = 12;
// Past its limits the bar first loses its cursor, and further out the drag ends.
constexpr float kCursorMargin = 3;
constexpr float kDragMargin = 30;

}

// The right edge of the frame is ignored, as the width comes from kSplitterWidth. A code of 0
// stands for 'CMMO'.
CalMoverView::CalMoverView(BRect frame, const char* name, float leftLimit, float rightLimit, uint32 code)
    : BView(BRect(frame.left, frame.top, frame.left + TimelineGeometry::kSplitterWidth, frame.bottom), name,
        B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM, B_WILL_DRAW)
    , fCode(code != 0 ? code : 'CMMO')
    , fLeftLimit(leftLimit)
    , fRightLimit(rightLimit)
{
    SetViewColor(uc_CMV);
}

void CalMoverView::SetOrderPtr(Order* order)
{
    fOrder = order;
    fIsMarker = true;
    // The shift is relative to where the bar stands, so this is meant to be called once for a
    // marker; a second call would move it again.
    MoveBy(-2, -5);
    ResizeTo(kMarkerWidth, WBAR_H - 4);
    SetViewColor(order->StatusColor());
    Invalidate();
}

void CalMoverView::Draw(BRect)
{
    if (fIsMarker)
        DrawAsMarker();
    else
        DrawSplitterStrip(this, Bounds());
}

void CalMoverView::DrawAsMarker()
{
    const BRect bounds = Bounds();
    DrawDeadlineLines(this, bounds, kMarkerColor);
    SetDrawingMode(B_OP_OVER);
    // Centred by height: in a marker of height 18 the image, 12 high, starts at 3.
    DrawBitmap(SharedIcon(Icon::DeadlineMover), BPoint(1, (bounds.Height() - kMarkerImageHeight) / 2));
}

void CalMoverView::MouseDown(BPoint)
{
    MakeFocus();
    const Click click(this);
    // Only the secondary button alone opens the menu. Pressed along with another one, or on a
    // splitter, it starts a drag.
    if (fIsMarker && click.buttons == B_SECONDARY_MOUSE_BUTTON) {
        PostToApp('WBRA');
        DeadlinePopUp(click.onScreen);
        return;
    }

    // Kept before Drag, which moves the view and so changes Frame().
    const BRect before = Frame();
    // The new border would be the splitter's left edge, so every mere click would narrow the names.
    if (!Drag() && !fIsMarker)
        return;

    // A marker gets here after a mere click too, and then "OldPos" and "_nPos" hold the same
    // frame.
    BMessage message(fCode);
    message.AddString("_CalMoverView", Name());
    message.AddRect("OldPos", before);
    message.AddFloat("_CLeftBorder", Frame().left);
    message.AddRect("_nPos", Frame());
    if (fIsMarker)
        message.AddPointer("OrdPtr", fOrder.Get());
    PostToApp(message);
}

// A marker moves as far as the pointer does; the splitter goes to the pointer, where the border will be.
bool CalMoverView::Drag()
{
    const BPoint start = Frame().LeftTop();
    PointerDrag drag(this, kCursorHorizontalMover);
    // The limits are checked before the next pointer position is fetched, so the bar stays where
    // the last step put it, and that is the frame posted.
    while (!IsBeyondLimits(kDragMargin) && drag.Next()) {
        if (!drag.HasMoved())
            continue;
        // The distance is added to the starting position, not the current one, so steps do not
        // pile up: from 100, a pointer 15 to the right gives 115. The splitter works from screen
        // coordinates, because its own move along with it. The height stays as it was.
        MoveTo(fIsMarker ? start.x + drag.Distance().x : Parent()->ConvertFromScreen(drag.OnScreen()).x, start.y);
        if (IsBeyondLimits(kCursorMargin))
            SetCursorTo(kCursorHand);
    }
    return drag.HasMoved();
}

bool CalMoverView::IsBeyondLimits(float margin) const
{
    // Each edge is checked against the limit on its own side. With a right limit of 400, a right
    // edge at 404 changes the cursor and one at 431 ends the drag.
    return Frame().right > fRightLimit + margin || Frame().left < fLeftLimit - margin;
}

void CalMoverView::DeadlinePopUp(BPoint screenPoint)
{
    // The commands take their deadline from the order that the order window shows.
    if (!Prefs::getSTPrefs()->orderWindowOpen) {
        kit::Trace("for Deadline-PopUpMenu open OrderWin first..\n");
        AnyAlert("for Deadline-PopUpMenu \n\topen OrderWin first..");
        return;
    }
    auto menu = std::make_unique<BPopUpMenu>("deadline popup");
    menu->AddItem(new BMenuItem(Tr("this Deadline to all"), new BMessage('o_DL')));
    menu->AddItem(new BMenuItem(Tr("this is min. Deadline"), new BMessage('o-DL')));
    menu->AddItem(new BMenuItem(Tr("this is max. Deadline"), new BMessage('o+DL')));
    // The commands go to the application object and not to the window that the menu opens over.
    menu->SetTargetForItems(be_app);
    ShowPopUp(std::move(menu), screenPoint);
}

void DrawSplitterStrip(BView* view, BRect strip)
{
    view->SetHighColor(uc_CMV);
    view->FillRect(strip);
    // The edge lines come after the fill, which would otherwise cover them.
    view->SetHighColor(uc_TXT);
    view->StrokeLine(strip.LeftTop(), strip.LeftBottom());
    view->StrokeLine(strip.RightTop(), strip.RightBottom());
}

void DrawDeadlineLines(BView* view, BRect marker, rgb_color color)
{
    const rgb_color dark = tint_color(color, kTintDark3);
    // Two lines at the top and three at the bottom: a marker from 0 to 16 gets them at 0, 1, 14,
    // 15 and 16.
    const std::pair<float, rgb_color> lines[] = { { marker.top, color }, { marker.top + 1, dark },
        { marker.bottom - 2, color }, { marker.bottom - 1, dark }, { marker.bottom, color } };
    // The number of lines has to be announced before they are added, so it is taken from the array
    // itself.
    view->BeginLineArray(std::size(lines));
    for (const auto& [y, lineColor] : lines)
        view->AddLine(BPoint(marker.left, y), BPoint(marker.right, y), lineColor);
    view->EndLineArray();
}
