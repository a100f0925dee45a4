/*
 * Shows the bars of one linked order and turns mouse gestures into a request for a new subjob or a
 * move of all bars. SetLinkOrder comes first, then AddSubJobViews, which takes on the status
 * colour, detaches the old bars and attaches the order's own. Both drags poll the mouse in a loop
 * inside MouseDown and pause between polls, so the project can change meanwhile; the order is held
 * as a RecordRef and asked for again after a move. While fMoving is set, DrawChilds and the arrows
 * are skipped.
 */
#include "editors/ProzView.h"

#include "base/Cursors.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "editors/ProzViewGeometry.h"
#include "exchange/XmlSplice.h"
#include "kit/interface/Font.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/BarLayout.h"
#include "model/Order.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

#include <algorithm>

namespace {

constexpr float kMarkTint = 1.3f;
constexpr rgb_color kInfoTextColor { 130, 130, 130, 255 };
constexpr float kInfoMargin = 17;
constexpr float kInfoLine = 17;
constexpr float kVerticalContentMargin = 100;
constexpr float kHorizontalContentMargin = 50;
// Microseconds: the band follows the mouse every 10 ms, the move of all bars every 20 ms.
constexpr bigtime_t kBandPoll = 10'000;
constexpr bigtime_t kMoveAllPoll = 20'000;
constexpr uint32 kMoveAllKeys = B_CONTROL_KEY | B_LEFT_OPTION_KEY;

constexpr uint32 kIgnoredCodes[] = { 'TICK', B_KEY_UP, B_MODIFIERS_CHANGED, '_PBL', B_UNMAPPED_KEY_DOWN };

rgb_color ColorOfStatus(int32 status)
{
    switch (status) {
    case kOrderPreview:
        return uc_PRE;
    case kOrderProgress:
        return uc_PRO;
    case kOrderClosed:
        return uc_CLO;
    case kOrderBreak:
        return uc_BRE;
    default:
        return uc_OPE;
    }
}

// The keys held when the click was made count, not those held now; the live state is asked for
// when the current message has none.
uint32 ModifiersOfClick(const BView& view)
{
    const BMessage* message = view.Window() ? view.Window()->CurrentMessage() : nullptr;
    return message && message->HasInt32("modifiers") ? message->GetInt32("modifiers") : modifiers();
}

} // namespace

ProzView::ProzView(BRect frame)
    : BView(frame, "prozv", B_FOLLOW_ALL_SIDES, B_WILL_DRAW)
    , mark_col(tint_color(uc_OPE, kMarkTint))
{
    BFont font(be_plain_font);
    font.SetSize(FO_SIZE);
    SetFont(&font);
    SetViewColor(uc_OPE);
}

// The bars belong to their orders, and must not go with the view.
ProzView::~ProzView()
{
    for (ProzBalken* bar : Bars())
        RemoveChild(bar);
}

// The list is a copy, so callers may remove children while they go through it; walking ChildAt
// directly would skip a child after each removal.
std::vector<ProzBalken*> ProzView::Bars() const
{
    std::vector<ProzBalken*> bars;
    for (int32 index = 0; BView* child = ChildAt(index); ++index) {
        if (auto* bar = dynamic_cast<ProzBalken*>(child))
            bars.push_back(bar);
    }
    return bars;
}

void ProzView::SetLinkOrder(Order* order)
{
    ScrollTo(0, 0);
    if (order)
        fOrder = order;
    else if (fOrder)
        kit::Trace("..ord reset\n");
}

// mark_col is derived from the view colour and has to change with it, as the rubber band is first
// drawn and later taken away in it.
void ProzView::VisOrderStat(int32 status)
{
    SetViewColor(ColorOfStatus(status));
    mark_col = tint_color(ViewColor(), kMarkTint);
}

void ProzView::DeleteAllChilds()
{
    const rgb_color high = HighColor();
    SetHighColor(ViewColor());
    for (ProzBalken* bar : Bars()) {
        bar->selected = false;
        RemoveChild(bar);
    }
    SetHighColor(high);
    Invalidate();
}

void ProzView::AddSubJobViews()
{
    Order* order = fOrder.Get();
    if (!order)
        return;
    VisOrderStat(order->status);
    // All bars come off before any is erased, so no bar is destroyed while it is still a child of
    // this view.
    DeleteAllChilds();

    // Backwards, so that the first subjob is attached last and lies on top.
    for (auto index = static_cast<ptrdiff_t>(order->subjobs.size()) - 1; index >= 0; --index) {
        ProzBalken* bar = order->subjobs[index].get();
        if (bar->status == kSubjobDelete) {
            // Erasing destroys the bar, which the order owns. Going backwards, it shifts only
            // entries already visited: after index 3 goes, index 2 is still the next one.
            order->subjobs.erase(order->subjobs.begin() + index);
            continue;
        }
        bar->selected = false;
        bar->MoveTo(bar->storedFrame.LeftTop());
        bar->ResizeTo(bar->storedFrame.Width(), bar->storedFrame.Height());
        AddChild(bar);
    }
    DrawChilds();
}

// Draws nothing itself but leaves the high colour set for what follows: the order's status colour,
// or the view colour without a parent or an order.
void ProzView::DrawRaster()
{
    SetHighColor(ViewColor());
    if (!Parent()) {
        kit::Trace("ProzView::DrawRaster PARENT=NULL\n");
        return;
    }
    if (const Order* order = fOrder.Get())
        SetHighColor(order->StatusColor());
    else
        kit::Trace("lost pointer\n");
}

void ProzView::DrawChilds()
{
    // During a move of all bars, MoveAllSubView has already drawn them itself.
    if (fMoving)
        return;
    for (ProzBalken* bar : Bars()) {
        bar->DrawInView(this);
        bar->Highlight();
    }
    Sync();
}

void ProzView::Draw(BRect)
{
    SetDrawingMode(B_OP_OVER);
    const Order* order = fOrder.Get();
    if (!order)
        return;
    SetHighColor(ViewColor());
    // In the picture for the clipboard no window erases the background.
    if (!Parent())
        FillRect(Bounds().InsetByCopy(-2, -2));
    DrawRaster();
    if (!fMoving)
        order->BindWithArrows(this);
    InfosInsView(Frame());
}

void ProzView::InfosInsView(BRect rect)
{
    const Order* order = fOrder.Get();
    if (!order)
        return;
    SetHighColor(kInfoTextColor);
    // Set before the lambda runs, because StringWidth measures in the current font; the normal
    // size is put back at the end.
    SetFontSize(FO_SIZE * 1.4f);
    // A text 100 wide in a rect ending at 600 starts at 483 and so ends 17 short of the edge. The
    // rise counts up from the bottom, one kInfoLine a line.
    const auto writeRightAligned = [&](const std::string& text, float rise) {
        DrawString(text, BPoint(rect.right - (StringWidth(text) + kInfoMargin), rect.bottom - rise));
    };
    writeRightAligned(StringPrintf("%s %s h", Tr(o_labs, 7), TInt2str(order->allHours).c_str()), kInfoLine);
    writeRightAligned(StringPrintf("%s %s h", Tr(o_labs, 30), TInt2str(order->openHours).c_str()), 2 * kInfoLine);
    if (!order->memos.empty())
        writeRightAligned(StringPrintf(" %zu %s", order->memos.size(), Tr(butlab, 14)), 3 * kInfoLine);
    SetFontSize(FO_SIZE);
}

void ProzView::CheckScrolls()
{
    InfosInsView(Frame());
    const auto* scroller = dynamic_cast<const BScrollView*>(Parent());
    if (!scroller) {
        kit::Trace(" dad no BScrollView\n");
        return;
    }

    float right = 0;
    float bottom = 0;
    for (int32 index = 0; const BView* child = ChildAt(index); ++index) {
        right = std::max(right, child->Frame().right);
        bottom = std::max(bottom, child->Frame().bottom);
    }
    const auto fit = [](BScrollBar* bar, ScrollFit fitted) {
        if (!bar)
            return;
        bar->SetProportion(fitted.proportion);
        bar->SetRange(0, fitted.range);
        bar->Invalidate();
    };
    fit(scroller->ScrollBar(B_VERTICAL), FitScrollBar(bottom, kVerticalContentMargin, Bounds().Height()));
    fit(scroller->ScrollBar(B_HORIZONTAL), FitScrollBar(right, kHorizontalContentMargin, Bounds().Width()));
}

void ProzView::MouseDown(BPoint where)
{
    MakeFocus();
    BPoint mouse;
    uint32 buttons = 0;
    GetMouse(&mouse, &buttons);
    // Tested before the buttons, and either key is enough, so Control with the primary button
    // moves all bars instead of opening a band.
    if (ModifiersOfClick(*this) & kMoveAllKeys) {
        MoveAllSubView(where);
    } else if (buttons & B_PRIMARY_MOUSE_BUTTON) {
        MakeSubView(mouse);
    } else if (buttons & B_SECONDARY_MOUSE_BUTTON) {
        PostToApp('OxSS');
        if (Window())
            Window()->PostMessage('SAOx');
    } else if (buttons & B_TERTIARY_MOUSE_BUTTON) {
        MoveAllSubView(where);
    }
}

// A click on a bar leaves the focus here; the keys that a bar takes go on to the bar selected.
void ProzView::KeyDown(const char* bytes, int32 numBytes)
{
    if (numBytes == 1 && bytes[0] == B_DELETE) {
        // Only the first selected bar gets the key; with none selected, Delete goes the way of the
        // other keys.
        const std::vector<ProzBalken*> bars = Bars();
        if (const auto selected = std::ranges::find_if(bars, &ProzBalken::selected); selected != bars.end()) {
            (*selected)->KeyDown(bytes, numBytes);
            return;
        }
    }
    if (Window())
        KeyByOpen(0, Window()->CurrentMessage(), kKeyFromSubjobPanel);
}

void ProzView::MakeSubView(BPoint press)
{
    const BPoint anchor = BandAnchor(press);
    BRect band = FirstBand(anchor);
    SetHighColor(mark_col);
    StrokeRect(band);

    BPoint mouse;
    uint32 buttons = 0;
    for (;;) {
        GetMouse(&mouse, &buttons);
        // A second button pressed during the drag ends it just like the release. The request is
        // sent in either case, so even a short click asks for a subjob.
        if (buttons != B_PRIMARY_MOUSE_BUTTON)
            break;
        // Stroking the last band in the mark colour takes it away again.
        SetHighColor(mark_col);
        StrokeRect(band);
        band = BandStep(band, anchor, mouse);
        SetHighColor(uc_TXT);
        StrokeRect(band);
        ProjectLock::Pause(kBandPoll);
    }

    BMessage request('OADW');
    request.AddRect("a_rect", band);
    PostToApp(request);
}

void ProzView::MoveAllSubView(BPoint where)
{
    kit::Trace("Will move all Subjobs..(%g, %g)\n", where.x, where.y);
    Order* order = fOrder.Get();
    if (!order)
        return;
    order->barsMoving = fMoving = true;
    Invalidate();
    for (ProzBalken* bar : Bars()) {
        bar->selected = true;
        bar->DrawInView(this);
        bar->Highlight();
    }
    SetCursorTo(kCursorHoldHand);

    BPoint last;
    BPoint mouse;
    uint32 buttons = 0;
    for (bool first = true;; first = false) {
        GetMouse(&mouse, &buttons);
        // The first poll sets the start, so the bars do not jump by the way the mouse went since
        // the press; the point passed in is only traced.
        if (first)
            last = mouse;
        if (buttons == 0)
            break;
        if (mouse != last) {
            const BPoint step = mouse - last;
            // Every frame is tested before any bar moves, so the bars keep their distances. The
            // first step that would take one of them outside ends the whole drag, with the bars
            // where the last good step left them. They are listed anew for each step because the
            // pause may have changed them.
            std::vector<BRect> frames;
            for (const ProzBalken* bar : Bars())
                frames.push_back(bar->Frame());
            if (!AllInside(frames, step, Frame())) {
                kit::Trace("!Contains break\n");
                break;
            }
            for (ProzBalken* bar : Bars()) {
                bar->MoveBy(step.x, step.y);
                // Kept in step because AddSubJobViews puts the bars back from storedFrame.
                bar->storedFrame = bar->Frame();
            }
            last = mouse;
        }
        ProjectLock::Pause(kMoveAllPoll);
    }

    // Back on the grid, which is where the project file would put them anyway.
    for (ProzBalken* bar : Bars()) {
        bar->MoveTo(SnapUpToGrid(bar->Frame().left), SnapUpToGrid(bar->Frame().top));
        bar->storedFrame = bar->Frame();
        bar->selected = false;
    }
    fMoving = false;
    SetCursorTo(kCursorHand);
    // The pauses let other windows at the project: the order may have gone meanwhile.
    if (Order* moved = fOrder.Get()) {
        moved->barsMoving = false;
        moved->PruefeOrder(false);
    }
    // fMoving is already false here, so this redraw brings the arrows back.
    Invalidate();
    CheckScrolls();
}

void ProzView::MessageReceived(BMessage* message)
{
    kit::Trace("[ProzView]: '%s'\n", long2asc(message->what).c_str());
    if (IsOneOf(message->what, kIgnoredCodes))
        return;
    switch (message->what) {
    case 'OUIx':
        if (Window())
            Window()->PostMessage(message);
        break;
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportOrders);
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromSubjobPanel);
        break;
    case B_MOUSE_DOWN:
        // The point does not matter: MouseDown polls the mouse for the band and passes this one on
        // only to be traced.
        MouseDown(BPoint(1, 1));
        break;
    case B_MOUSE_WHEEL_CHANGED:
        BView::MessageReceived(message);
        break;
    default:
        kit::Trace("![ProzView]: '%s'\n", long2asc(message->what).c_str());
        BView::MessageReceived(message);
    }
}
