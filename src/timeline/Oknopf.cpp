/*
 * Builds one subjob's knob and turns the clicks on it into marks, drags, menus and messages to the
 * application. Clicks from the MouseDown() hook and those that arrive as B_MOUSE_DOWN messages
 * meet in MouseClick(), which picks one action by modifier keys, buttons and double click. The
 * mark is a single pointer shared by the knobs, so marking one takes the mark from another.
 * Worker, order and subjob are held as references that can become null, so they are tested before
 * a click is handled.
 */
#include "timeline/Oknopf.h"

#include "base/FourCharCode.h"
#include "base/Post.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/DetailsRequest.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Settings.h"
#include "timeline/MouseInput.h"
#include "timeline/MoverView.h"
#include "timeline/RowMenus.h"
#include "timeline/WBalken.h"
#include "settings/Hotkeys.h"

namespace {

// bigtime_t counts microseconds, so this is 5 ms.
constexpr bigtime_t kEditorPause = 5'000;

// The marked knob, of all rows. Only the timeline's thread has knobs.
Oknopf* ex_okn = nullptr;

}

Oknopf::Oknopf(
    BRect frame, const std::string& label, Worker* worker, Order* order, int32 subjobIndex, ProzBalken* subjob)
    : BView(frame, label.c_str(), B_FOLLOW_LEFT_TOP, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fWorker(worker)
    , fOrder(order)
    , fSubjob(subjob)
    , fSubjobIndex(subjobIndex)
{
    SetViewColor(uc_PBo);
    UpdateMover();
}

Oknopf::~Oknopf()
{
    // IsMarked() compares this pointer and Select() calls through it, so it must not outlive the
    // knob.
    if (ex_okn == this)
        ex_okn = nullptr;
}

Order* Oknopf::GetOrder() const
{
    return fOrder.Get();
}

ProzBalken* Oknopf::GetSubjob() const
{
    return fSubjob.Get();
}

Worker* Oknopf::GetWorker() const
{
    return fWorker.Get();
}

bool Oknopf::IsMarked() const
{
    return ex_okn == this;
}

WBalken* Oknopf::Row() const
{
    // Null while the knob has no parent or its parent is no row; callers test for that.
    return dynamic_cast<WBalken*>(Parent());
}

void Oknopf::UpdateMover()
{
    if (!NeedsMover()) {
        delete fMover;
        fMover = nullptr;
    } else if (!fMover) {
        fMover = new MoverView(Bounds().InsetByCopy(1, 1), "mvx", fOrder->id);
        AddChild(fMover);
    }
}

// Nobody moves orders in a worker's own copy of a project, and the capacity view has no days.
bool Oknopf::NeedsMover() const
{
    // Subjob indices count from 1 here: of an order with three subjobs, the knob with index 3 gets
    // the handle.
    if (!fOrder || !fOrder->marked || fOrder->CountSubProz() != fSubjobIndex || DaStMode == DSM_LAST)
        return false;
    const STOrder* orders = STOrder::getSTOrder();
    return orders && orders->restrictedWorkerID <= 0;
}

void Oknopf::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_MODIFIERS_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        break;
    case B_MOUSE_DOWN:
        // Unlike MouseDown(), this path posts no details request.
        MouseClick();
        break;
    case B_MOUSE_MOVED:
        MakeFocus();
        kit::Trace("Ok _mmv\n");
        break;
    case B_MOUSE_WHEEL_CHANGED:
        PostToApp(*message);
        break;
    case B_SIMPLE_DATA:
        // A file that happens to land on a knob was meant for the timeline.
        BView::MessageReceived(message);
        break;
    default:
        kit::Trace("Oknopf?? '%s'\n", long2asc(message->what).c_str());
    }
}

void Oknopf::KeyDown(const char*, int32)
{
    KeyByOpen(0, Window()->CurrentMessage(), kKeyFromKnob);
}

void Oknopf::MouseDown(BPoint)
{
    // Made first: the click may have the row laid out again without this knob.
    const BMessage details = DetailsRequest(this, "Oknopf", GetOrder(), nullptr, GetSubjob());
    MouseClick();
    PostToApp(details);
}

void Oknopf::MouseClick()
{
    // The row is about to be laid out again without this knob.
    if (!fOrder || !fSubjob || !fWorker)
        return;

    const Click click(this);
    // The modifier keys are tested first, so such a click on a knob that is not highlighted does
    // nothing at all, not even select.
    if (click.keys & (B_CONTROL_KEY | B_LEFT_OPTION_KEY)) {
        if (IsHighlighted(*fOrder))
            AddResizer();
    } else if ((click.buttons & B_TERTIARY_MOUSE_BUTTON) && !click.IsDouble()) {
        MoveGroup();
    } else if (!HandleDoubleClick(click)) {
        Select(click);
    }
}

BMessage Oknopf::SubjobSelection() const
{
    BMessage selection = OrderSelection(*fOrder);
    selection.AddInt32("subjob", fSubjobIndex);
    return selection;
}

// It concerns the window of the record that the row does not stand for.
bool Oknopf::HandleDoubleClick(const Click& click)
{
    // The buttons are bits: the primary one alone is 1 and stays below the secondary one's 2, so
    // its double click goes on to Select(). Primary and secondary together make 3 and pass.
    if (!click.IsDouble() || click.buttons < B_SECONDARY_MOUSE_BUTTON)
        return false;

    // A knob without a row is treated like one in a worker's row.
    const bool inOrderRow = Row() && Row()->Kind() == WB_ORDER;
    if (click.IsChord())
        PostToApp(inOrderRow ? '3000' : '2000');
    else if (inOrderRow)
        OpenEditor('WQWO', 'GRWW', WorkerSelection(*fWorker), kEditorPause);
    else
        OpenEditor('WQOO', 'GROW', SubjobSelection(), kEditorPause);
    ConsumeClick(this);
    return true;
}

void Oknopf::Select(const Click& click)
{
    // The old knob is invalidated while the pointer still leads to it. With A marked, a click on B
    // redraws both and marks B; a second click on B leaves no knob marked.
    if (ex_okn)
        ex_okn->Invalidate();
    ex_okn = IsMarked() ? nullptr : this;
    Invalidate();
    PostToApp(SubjobSelection());
    PostToApp(WorkerSelection(*fWorker));
    MakeFocus();

    BMessage mark('OMRK');
    if (click.buttons & B_PRIMARY_MOUSE_BUTTON) {
        mark.AddInt32("order", STOrder::kUnmarkAll);
        PostToApp(mark);
    }
    if (click.buttons & B_SECONDARY_MOUSE_BUTTON) {
        // With both buttons held, two messages go out: first kUnmarkAll, then this order's number,
        // which SetInt32 puts in place of the first value.
        mark.SetInt32("order", STOrder::getSTOrder()->FindOrderNrOverNr(fOrder->id));
        PostToApp(mark);
        AddPopMenu();
    }
}

void Oknopf::AddPopMenu()
{
    // The order is tested after the wait, as its record may have been deleted meanwhile.
    if (!WaitForMenuRequest(this) || !fOrder)
        return;
    kit::Trace("Bitte gib ein Popup OKNOPF\n");
    ShowPopUp(KnobMenu(*fOrder), PointerOnScreen(this));
}
