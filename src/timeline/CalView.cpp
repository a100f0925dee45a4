/*
 * Sets up the timeline from its body of rows and its splitter, and dispatches the messages that
 * reach it. A finished drag arrives as a message with an old and a new frame; the distance between
 * them becomes whole days through a geometry made from the present width, month count and left
 * border, and the order's date moves by that many days. A new border or month count is clamped
 * first, then stored, and then the rows lay themselves out again. Both values also go to settings
 * that outlive the view, and the constructor starts from them.
 */
#include "timeline/CalView.h"

#include "base/FourCharCode.h"
#include "base/Post.h"
#include "exchange/XmlSplice.h"
#include "kit/app/Message.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalBack.h"
#include "timeline/CalMoverView.h"
#include "timeline/TimelineHeader.h"
#include "timeline/WBalken.h"
#include "settings/Hotkeys.h"
#include "widgets/MenuItems.h"

#include <algorithm>
#include <cmath>

namespace {

// Cuts off the fraction first, so 120.7 counts as 120, and clamps last, so a stored or dragged
// border outside the limits ends on the nearer one.
float ClampLeftBorder(float border)
{
    return std::clamp(std::floor(border), TimelineGeometry::kMinLeftBorder, TimelineGeometry::kMaxLeftBorder);
}

// A count of 0 or below becomes 1, so there is at least one month to lay out.
int32 ClampMonths(int32 months)
{
    return std::clamp(months, 1, TimelineGeometry::kMaxMonths);
}

bool WorksWithoutProject(uint32 code)
{
    // A dropped file may be the project to open.
    return code == 'CMMO' || code == 'CVPR' || code == 'CBUP' || code == B_SIMPLE_DATA;
}

// Dates are kept as text, so the day is parsed, shifted and written back as text; a negative count
// moves it to an earlier day.
std::string DayMovedBy(const std::string& text, int32 days)
{
    qj_calday day = str2CDay(text);
    CDayAddDays(day, days);
    return CDay2str(day);
}

// Compares right edges: a bar whose right edge went from 200 to 260 gives 60, and a drag to the
// left gives a negative distance. If both fields are missing, the two defaults cancel out to 0 and
// the date stays.
float DragDistance(const BMessage* message, const char* newFrameField)
{
    return message->GetRect(newFrameField, BRect()).right - message->GetRect("OldPos", BRect()).right;
}

// The order may have been deleted while the message was on its way.
Order* ListedOrder(const void* pointer)
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return nullptr;
    // The pointer is only compared with the addresses of the listed orders and not followed,
    // because the order behind it may be gone. Callers use the pointer found here, not the one
    // from the message.
    const auto found = std::ranges::find(orders->Orders(), pointer, &std::unique_ptr<Order>::get);
    return found == orders->Orders().end() ? nullptr : found->get();
}

} // namespace

CalView::CalView(BRect frame, const char* name, int32 firstYear, int32 firstMonth)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fFirstYear(firstYear)
    , fFirstMonth(firstMonth)
    , fMonths(ClampMonths(PrevTime))
    , fDisplayMode(DaStMode)
    , fLeftBorder(ClampLeftBorder(Prefs::getSTPrefs()->Cal_Names_Left))
{
    SetFont(be_plain_font);
    SetViewColor(uc_CBK);

    const BRect bounds = Bounds();
    fBody = new CalBack(BRect(0, TimelineGeometry::kHeaderHeight, bounds.right, bounds.bottom), "topli");
    AddChild(fBody);

    // The bar's right edge lies on the left border. MoveLeftBorder keeps the same offset, so both
    // places must change together.
    const BRect splitterFrame(fLeftBorder - TimelineGeometry::kSplitterWidth, 0, fLeftBorder, bounds.bottom);
    fSplitter = new CalMoverView(
        splitterFrame, "cmv", TimelineGeometry::kMinLeftBorder, TimelineGeometry::kMaxLeftBorder, 'CMMO');
    AddChild(fSplitter);
}

// The result is a copy of the present numbers. One that is kept across a resize, a new month count
// or a moved border no longer fits the view.
TimelineGeometry CalView::Geometry() const
{
    return { fFirstYear, fFirstMonth, fMonths, fLeftBorder, Bounds().Width() };
}

void CalView::MessageReceived(BMessage* message)
{
    // Without a project a message with another code ends here and does not reach BView either.
    if (!STOrder::getSTOrder() && !WorksWithoutProject(message->what))
        return;

    switch (message->what) {
    case 'CMMO':
        MoveLeftBorder(message);
        break;
    case 'CVPR':
        SetMonths(message->GetInt32("H:value", fMonths));
        break;
    case 'CBUP':
        Invalidate();
        break;
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportEverything);
        break;
    case 'DLMO':
        MovingDeadline(message);
        break;
    case 'MOVX':
        MovingOrder(message);
        break;
    case 'WBKN':
        OnlyKnopfRedraw();
        break;
    case 'WBRA':
        ReorgAllChildren();
        break;
    case 'WBRO':
        ReorgThisChildren(message);
        break;
    case 'WBSO':
        // The null order is no loss: with a message given, the order is looked up by the message's
        // "OrdID".
        ReorgOrderChildren(message, nullptr);
        break;
    case 'sA_1':
        SelectedOrderInBars(message);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        PostToApp(*message);
        break;
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromTimeline);
        break;
    // Unmapped keys act on release, in the case above. The press and the modifiers are swallowed
    // here, so they are not traced as unknown codes.
    case B_MODIFIERS_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
        break;
    default:
        kit::Trace("CalView?? '%s'\n", long2asc(message->what).c_str());
        BView::MessageReceived(message);
    }
}

void CalView::Draw(BRect)
{
    const STOrder* orders = STOrder::getSTOrder();
    // Without a project this is false, which also disables the undo item.
    const bool optimised = orders && orders->optimised;

    // Whatever changes the flag has the header redrawn, so the undo item follows it from here.
    if (BMenuBar* menuBar = Window() ? Window()->KeyMenuBar() : nullptr)
        SetItemTo(menuBar, 'RPDL', nullptr, optimised, nullptr, false);
    TimelineHeader(*this).Draw(optimised);
}

void CalView::KeyDown(const char*, int32)
{
    // Hands over the whole message that the window is dispatching, as for an unmapped key, so the
    // decoded bytes are not needed.
    KeyByOpen(0, Window()->CurrentMessage(), kKeyFromTimeline);
}

void CalView::MoveLeftBorder(const BMessage* message)
{
    // The field is set before anything moves, since the rows' layout reads it through Geometry().
    // A message without a position keeps the present border.
    fLeftBorder = ClampLeftBorder(message->GetFloat("_CLeftBorder", fLeftBorder));
    fSplitter->MoveTo(fLeftBorder - TimelineGeometry::kSplitterWidth, 0);
    Invalidate();
    DrawChilds();

    Prefs* prefs = Prefs::getSTPrefs();
    prefs->Cal_Names_Left = static_cast<int32>(fLeftBorder);
    prefs->Save();
}

void CalView::SetMonths(int32 count)
{
    // The count may come from a project file.
    count = ClampMonths(count);
    // Compared after clamping, so a request for 0 months while 1 is shown costs no new layout.
    if (count == fMonths)
        return;
    fMonths = count;
    PrevTime = count;
    Invalidate();
    DrawChilds();
}

void CalView::MovingOrder(const BMessage* message)
{
    const int32 id = message->GetInt32("Order", 0);
    const float distance = DragDistance(message, "NewPos");
    const TimelineGeometry geometry = Geometry();
    const int32 days = geometry.DaysOfDistance(distance);
    kit::Trace("CalView::MovingOrder[%d]:\n dist:%4.2f [tb: %4.2f] = %d\n", id, distance, geometry.DayWidth(), days);

    const STOrder* orders = STOrder::getSTOrder();
    // Checking an order may wait for an alert, and the order may go meanwhile.
    const RecordRef<Order> order = orders ? orders->GetOrderWithID(id) : nullptr;
    if (!order) {
        kit::Trace("move: bad xord \n");
        return;
    }
    order->NewOPdl(DayMovedBy(order->planDate, days), true);
    // If the order went during the check, the reference is empty and this passes null, on which
    // ReorgOrderChildren returns without touching a row.
    ReorgOrderChildren(nullptr, order.Get());
}

void CalView::MovingDeadline(const BMessage* message)
{
    const RecordRef<Order> order = ListedOrder(message->GetPointer("OrdPtr"));
    if (!order) {
        kit::Trace("move: bad dlord \n");
        return;
    }
    const int32 days = Geometry().DaysOfDistance(DragDistance(message, "_nPos"));
    order->NewODli(DayMovedBy(order->deadline, days), false);
    order->PruefeOrder(false);
    // The check may wait for an alert, and the order may be deleted meanwhile. The reference is
    // then empty, and the steps below, which read the order's id, must not run.
    if (!order)
        return;

    // The marker snaps to its day also when the order has no job whose row would be told.
    if (WBalken* row = FindRow(WB_ORDER, order->id))
        row->ManageUpdMsg();

    BMessage showOrder('OUIx');
    showOrder.AddInt32("order", order->id);
    PostToApp(showOrder);
    order->SendToCal();
    PostToApp('OSAM');
}

void CalView::RegionChanged()
{
    // The order of steps matters: the locale decides the holidays, so it is asked for before the
    // table is built, and the redraw comes last so that it shows the new table.
    STHolidays* holidays = STHolidays::getSTHolidays();
    holidays->AskForLocale();
    holidays->BuildAllHDaysTable();
    fBody->Invalidate();
    ReorgAllChildren();
}
