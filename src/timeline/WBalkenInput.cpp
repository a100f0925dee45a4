/*
 * Turns clicks, keys and messages on a row into selection, menus, editors and drags. Most results
 * leave as messages to the application, which keeps the row free of changes to the plan itself.
 * MouseClick() tests its cases in a fixed order: info row, lost record, Control drag, double
 * click, and last the plain click that selects and may open the menu.
 */
#include "timeline/WBalken.h"

#include "base/Alerts.h"
#include "base/Output.h"
#include "base/Post.h"
#include "exchange/XmlSplice.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Window.h"
#include "model/DetailsRequest.h"
#include "model/Order.h"
#include "model/STHolidays.h"
#include "model/STWorker.h"
#include "timeline/CalView.h"
#include "timeline/HideMask.h"
#include "timeline/MouseInput.h"
#include "timeline/RowDrag.h"
#include "timeline/RowMenus.h"
#include "settings/Hotkeys.h"

namespace {

constexpr bigtime_t kEditorPause = 20'000;

}

void WBalken::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportEverything);
        break;
    case 'PEop':
        // Order rows and the info row have no worker and ignore this.
        if (fWorker)
            OpenFileWithTracker(fWorker->peoplePath.c_str());
        break;
    case 'FXop':
        OpenFileWithTracker(nullptr, 0, message);
        break;
    case '_HM_':
    case '_WM_':
        SetHideMask(*message);
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromRow);
        break;
    case B_MOUSE_DOWN:
        // A click that comes as a message takes the same path as MouseDown(), but sends no details
        // request.
        MouseClick();
        break;
    case B_MOUSE_MOVED:
    case B_UNMAPPED_KEY_DOWN:
        // Dropped here so that they do not reach BView's own handling.
        break;
    case B_MOUSE_WHEEL_CHANGED:
        PostToApp(*message);
        break;
    default:
        BView::MessageReceived(message);
    }
}

void WBalken::KeyDown(const char*, int32)
{
    KeyByOpen(0, Window()->CurrentMessage(), kKeyFromRow);
}

void WBalken::MouseDown(BPoint)
{
    // Made first: the click may rebuild the rows.
    const BMessage details = DetailsRequest(this, "WBalken", GetOrder(), GetWorker());
    MouseClick();
    if (fKind != WB_SPEZIAL)
        PostToApp(details);
}

void WBalken::MouseClick()
{
    MakeFocus();
    const Click click(this);
    if (fKind == WB_SPEZIAL) {
        VisualHolidays(ConvertFromScreen(click.onScreen).x);
        return;
    }
    // From here on a record is needed: Selection() takes the worker without a check when there is
    // no order.
    if (!fWorker && !fOrder)
        return;
    // Tested before the double click and the selection, so a Control drag neither opens an editor
    // nor toggles the mark.
    if (click.keys & B_CONTROL_KEY) {
        Wb_WontMove();
        return;
    }
    if (HandleDoubleClick(click))
        return;

    if (click.buttons & B_PRIMARY_MOUSE_BUTTON) {
        // The primary button alone toggles the mark. The selection is posted for other buttons
        // too, so the application knows the row before a menu opens.
        fSelected = !fSelected;
        Invalidate();
    }
    PostToApp(Selection());
    if (!(click.buttons & B_SECONDARY_MOUSE_BUTTON))
        return;
    if (fWorker)
        PackKnobsBriefly();
    AddPopMenu();
}

BMessage WBalken::Selection() const
{
    return fOrder ? OrderSelection(*fOrder) : WorkerSelection(*fWorker);
}

bool WBalken::HandleDoubleClick(const Click& click)
{
    // The buttons are bits, 1 for the primary and 2 for the secondary. A primary double click (1)
    // is refused and counts as a plain click; 2, or both together as 3, go on.
    if (!click.IsDouble() || click.buttons < B_SECONDARY_MOUSE_BUTTON)
        return false;

    if (click.IsChord())
        PostToApp(fOrder ? '2000' : '3000');
    else if (fOrder)
        OpenEditor('WQOO', 'GROW', Selection(), kEditorPause);
    else
        OpenEditor('WQWO', 'GRWW', Selection(), kEditorPause);
    // Returning true stops MouseClick() before it toggles the mark or opens the menu.
    ConsumeClick(this);
    return true;
}

// Shows the worker's load without gaps until the notice comes back and the row is laid out again.
void WBalken::PackKnobsBriefly()
{
    BMessage notice('WBRO');
    notice.AddInt32("xworker", STWorker::getSTWorker()->FindWorkerNrOverID(fWorker->id));
    // The rows of a single order are found by ID.
    notice.AddInt32("pbID", fWorker->id);
    PostToApp(notice);
    SortKnoepfeInBeginFolge();
}

void WBalken::AddPopMenu()
{
    if (!WaitForMenuRequest(this))
        return;
    // Read after the wait, so the menu opens where the pointer is by then.
    const BPoint where = PointerOnScreen(this);
    if (fOrder) {
        ShowPopUp(OrderRowMenu(*fOrder, this), where);
    } else if (fWorker) {
        // The pages of days that the menu opens are those of this worker.
        STWorker* workers = STWorker::getSTWorker();
        workers->lastAdded = workers->FindWorkerNrOverID(fWorker->id);
        ShowPopUp(WorkerRowMenu(*fWorker, this), where);
    }
}

void WBalken::SetHideMask(const BMessage& message)
{
    // Applied before the messages go out, so that their handling finds the new mask.
    ApplyHideMessage(message);
    PostToApp('WB_A');
    PostToApp('Hres');
}

void WBalken::VisualHolidays(float x)
{
    // Clicks in the name column belong to no day.
    if (x > LeftBorder())
        STHolidays::getSTHolidays()->ListHolidayAt(CDay2str(fGrid.DayAt(x)));
}

void WBalken::Wb_WontMove()
{
    // The label can be dragged in an order row too, but the drag then ends in the alert and no
    // move is posted.
    const int32 rowsUp = DragRowLabel(this, Timeline(), Title(), LeftBorder());
    if (fKind == WB_ORDER) {
        AnyAlert(" Listed by Sortmodus.. , Sorry");
        return;
    }
    BMessage move('WM2O');
    move.AddInt32("f_index", fRecordID);
    // This is the number of rows from the drag, while `f_index` holds a record ID; the two are not
    // the same kind of number.
    move.AddInt32("t_index", rowsUp);
    PostToApp(move);
}
