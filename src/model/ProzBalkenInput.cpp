// What a subjob bar of the order window does with clicks, drags, keys and the choices of its menu.
// It all runs in the order window's thread. The pauses of the drags let other windows at the project,
// so the bar checks afterwards that it still exists.

#include "model/ProzBalken.h"

#include "base/Cursors.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/SeparatorItem.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/BarLayout.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "model/SubjobHost.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

namespace {

// In microseconds: the button must stay down for 0.15 seconds before a press becomes a move, so a
// plain click does not shift the bar.
constexpr bigtime_t kPressDelay = 150'000;
constexpr bigtime_t kMovePoll = 20'000;
// Short, so that a resize follows the mouse closely, and yet the calendar's thread gets the project.
constexpr bigtime_t kResizePoll = 2'000;
constexpr uint32 kMoveAllKeys = B_CONTROL_KEY | B_LEFT_OPTION_KEY;

// Prefers the keys noted in the message being handled, since they were held when the click
// happened; the present state of the keyboard may already differ.
uint32 CurrentModifiers(const BView& view)
{
    const BMessage* message = view.Window() ? view.Window()->CurrentMessage() : nullptr;
    return message && message->HasInt32("modifiers") ? message->GetInt32("modifiers") : modifiers();
}

bool SomeoneIsRestricted()
{
    const STOrder* orders = STOrder::getSTOrder();
    return orders && orders->restrictedWorkerID > 0;
}

BMessage StatusChoice(int32 status)
{
    // The choice names its status itself: the position of the item would count the separator.
    BMessage choice('PB01');
    choice.AddInt32("index", status);
    return choice;
}

} // namespace

// Without a restriction no bar is locked. With restrictedWorkerID 7, a bar of worker 3 is locked
// and a bar of worker 7 is not.
bool ProzBalken::IsLockedForUser() const
{
    const STOrder* orders = STOrder::getSTOrder();
    return orders && orders->restrictedWorkerID > 0 && workerID != orders->restrictedWorkerID;
}

void ProzBalken::MouseDown(BPoint)
{
    // Must come before MouseClick, because Highlight returns at once for a bar that is not
    // selected.
    selected = true;
    MouseClick();
}

// Marks the bar first, then either hands the click to the host or tells the application about the
// subjob, and after that opens the menu or starts a drag. The details for the editors go out last,
// once a drag has settled.
void ProzBalken::MouseClick()
{
    // Lives on the stack, so it can still be asked after the bar itself has been deleted during a
    // drag.
    const RecordRef<ProzBalken> self(this);
    MakeFocus();
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons);

    SubjobHost* host = SubjobHost::Of(this);
    if (LockLooper()) {
        const STOrder* orders = STOrder::getSTOrder();
        if (Order* order = orders ? orders->OrderDesPB(this) : nullptr)
            order->MarkOnePB(refID);
        if (host)
            host->DrawChilds();
        UnlockLooper();
    }
    // A locked bar can still be marked, but it goes no further: no messages, no menu and no drag.
    if (IsLockedForUser())
        return;

    // One of the two keys is enough, as is the middle button. The host gets the point in the
    // parent's coordinates and takes over the click from here.
    if ((CurrentModifiers(*this) & kMoveAllKeys) || (buttons & B_TERTIARY_MOUSE_BUTTON)) {
        if (host)
            host->PassMouseDown(ConvertToParent(where));
        return;
    }

    BMessage worker('W_ID');
    worker.AddInt32("worker_id", workerID);
    PostToApp(worker);
    BMessage editors('OSUM');
    editors.AddInt32("xworker", workerIndex);
    editors.AddInt32("pb_std", hours);
    editors.AddPointer("pb_inf", &text);
    editors.AddPointer("ProzBalk", this);
    // The window names the subjob by this: the pointer may be stale when the message arrives.
    editors.AddInt32("pbRef", refID);
    PostToApp(editors);

    BPopUpMenu* menu = ContextMenu();
    // The menu object is used again for each click, so the old items are removed and deleted;
    // otherwise the choices would pile up.
    menu->RemoveItems(0, menu->CountItems(), true);
    if (!STWorker::getSTWorker())
        return;

    // Asked a second time because the button may have been released since the first call, in which
    // case neither menu nor drag should start.
    GetMouse(&where, &buttons);
    if (buttons & B_SECONDARY_MOUSE_BUTTON)
        OpenContextMenu(where);
    // Stricter than IsLockedForUser: while a restriction is on, even the bars of that one worker
    // can be neither moved nor resized.
    if (!SomeoneIsRestricted() && (buttons & B_PRIMARY_MOUSE_BUTTON)) {
        if (InResizeCorner(Bounds(), where))
            ResizeMyView();
        else
            MoveMyView();
    }
    // The drags return early when the bar is gone, and without this test the lines below would use
    // a deleted object.
    if (!self)
        return;

    Flush();
    Highlight();
    if (Parent())
        Parent()->MakeFocus();
    BMessage details('EPTR');
    details.AddPointer("_ptrTo", this);
    details.AddString("_ptrTyp", "ProzBalken");
    PostToApp(details);
}

// Expects an emptied menu and an existing worker list, both of which MouseClick sees to. An info
// field gets no status items, and under a restriction the workers and the deletion are left out.
void ProzBalken::OpenContextMenu(BPoint where)
{
    BPopUpMenu* menu = ContextMenu();
    menu->SetRadioMode(true);
    BFont font(be_plain_font);
    font.SetSize(FO_SIZE);
    menu->SetFont(&font);

    if (!infoField) {
        for (int32 choice : { kSubjobOpen, kSubjobReady }) {
            auto* item = new BMenuItem(Tr(pb_lab, choice), new BMessage(StatusChoice(choice)));
            item->SetMarked(status == choice);
            menu->AddItem(item);
        }
    }
    if (!SomeoneIsRestricted()) {
        auto* workers = new BMenu(Tr(pb_lab, 2));
        workers->SetFont(&font);
        STWorker::getSTWorker()->SortedMWorkerList(workers, 'PB02', "myID", true);
        if (BMenuItem* assigned = worker ? workers->FindItem(worker->name.c_str()) : nullptr)
            assigned->SetMarked(true);
        // The submenu needs its own call, since setting the target of a menu's items does not
        // reach into its submenus.
        workers->SetTargetForItems(this);
        menu->AddItem(workers);
        menu->AddItem(new BSeparatorItem);
        menu->AddItem(new BMenuItem(Tr(pb_lab, 3), new BMessage(StatusChoice(kSubjobDelete))));
    }
    menu->SetTargetForItems(this);
    // The menu opens asynchronously, so this returns before anything is chosen; the choice arrives
    // later in MessageReceived as 'PB01' or 'PB02'.
    menu->Go(ConvertToScreen(where), true, false, true);
}

void ProzBalken::MoveMyView()
{
    const RecordRef<ProzBalken> self(this);
    ProjectLock::Pause(kPressDelay);
    BView* layout = self ? Parent() : nullptr;
    if (!layout)
        return;
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons);
    // An exact comparison: a released button, or a second one held with it, means no move.
    if (buttons != B_PRIMARY_MOUSE_BUTTON)
        return;

    SubjobHost* host = SubjobHost::Of(this);
    SetCursorTo(kCursorHoldHand);
    host->SetMoving(true);
    layout->Invalidate();
    const BRect bound = layout->Frame();

    // The steps are measured in the parent's coordinates. The bar's own coordinates travel with
    // it, so there a resting mouse would seem to jump back after each step.
    BPoint previous = ConvertToParent(where);
    while (buttons != 0) {
        GetMouse(&where, &buttons);
        const BPoint point = ConvertToParent(where);
        if (point != previous) {
            const BPoint step = point - previous;
            // A step that would leave the layout ends the whole drag. The bar stays where the last
            // good step put it and is then snapped to the grid.
            if (!bound.Contains(Frame().OffsetByCopy(step))) {
                const BRect candidate = Frame().OffsetByCopy(step);
                kit::Trace("!Contains break\n (%g, %g, %g, %g) in (%g, %g, %g, %g)\n", candidate.left, candidate.top,
                    candidate.right, candidate.bottom, bound.left, bound.top, bound.right, bound.bottom);
                break;
            }
            MoveBy(step.x, step.y);
            storedFrame = Frame();
        }
        previous = point;
        if (buttons == 0)
            break;
        ProjectLock::Pause(kMovePoll);
        // Must follow the pause directly, before the loop touches a member again. A bar that is
        // gone leaves nothing to finish here.
        if (!self)
            return;
    }

    MoveTo(SnapUpToGrid(Frame().left), SnapUpToGrid(Frame().top));
    // With the stored frame already up to date, GetPosition finds no difference and posts no
    // 'OCHK'; after a move the order is checked directly below instead.
    storedFrame = Frame();
    SetCursorTo(kCursorHand);
    GetPosition();
    const STOrder* orders = STOrder::getSTOrder();
    if (Order* order = orders ? orders->OrderDesPB(this) : nullptr)
        order->PruefeOrder(true);
    // Asked once more after the order's check, before the last steps of the move.
    if (!self)
        return;
    host->SetMoving(false);
    layout->Invalidate();
    host->CheckScrolls();
}

void ProzBalken::ResizeMyView()
{
    const RecordRef<ProzBalken> self(this);
    BView* layout = Parent();
    SubjobHost* host = SubjobHost::Of(this);
    if (!layout || !host)
        return;
    MakeFocus();
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons);
    // Holds the size reached so far. Comparing with it skips the redrawing while the mouse rests.
    BRect frame = Frame();
    host->SetMoving(true);
    layout->Invalidate();

    while (buttons == B_PRIMARY_MOUSE_BUTTON) {
        GetMouse(&where, &buttons);
        if (const BRect next = ResizeStep(frame, ConvertToParent(where)); next != frame) {
            frame = next;
            // Only the size changes; the upper left corner of the bar stays in place.
            ResizeTo(frame.Width(), frame.Height());
            Invalidate();
            Highlight();
        }
        ProjectLock::Pause(kResizePoll);
        if (!self)
            return;
    }

    Invalidate();
    host->SetMoving(false);
    layout->Invalidate();
    Highlight();
    Flush();
    // The stored frame was left alone during the resize, so this compares the start with the end
    // and posts 'OCHK' once at most, not for each step.
    GetPosition();
}

// Takes the present frame as the stored one and asks for a check only if they differed. A second
// call right after the first therefore posts nothing.
void ProzBalken::GetPosition()
{
    const BRect frame = Frame();
    const bool changed = frame != storedFrame;
    storedFrame = oldFrame = frame;
    if (changed)
        PostToApp('OCHK');
}

void ProzBalken::KeyDown(const char* bytes, int32 numBytes)
{
    if (IsLockedForUser()) {
        kit::Trace("UserOk==false return\n");
        return;
    }
    // An empty key text counts as 0 and so ends in the default branch.
    switch (numBytes > 0 ? bytes[0] : 0) {
    case B_HOME:
    case B_END:
    case B_INSERT:
    case B_PAGE_UP:
    case B_PAGE_DOWN:
        return;
    case B_DELETE: {
        // Builds the same message as the menu's delete item, so both ways run through
        // SetStatusFrom. The direct call is finished before the local message goes away.
        BMessage deletion = StatusChoice(kSubjobDelete);
        MessageReceived(&deletion);
        return;
    }
    default:
        if (Window())
            KeyByOpen(0, Window()->CurrentMessage(), kKeyFromSubjobBar);
    }
}

void ProzBalken::MessageReceived(BMessage* message)
{
    // Filled before the choice is carried out, so it describes the subjob with its old worker;
    // AssignWorkerFrom relies on that for its first notice.
    BMessage notice('WBRO');
    notice.AddString("_From_", "Prozbalken");
    notice.AddInt32("xworker", workerIndex);
    notice.AddInt32("pbID", workerID);
    notice.AddInt32("pb_std", hours);

    switch (message->what) {
    case 'PB01':
        SetStatusFrom(*message, notice);
        break;
    case 'PB02':
        AssignWorkerFrom(*message, notice);
        break;
    case B_MOUSE_DOWN:
        MouseClick();
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromSubjobBar);
        break;
    // Swallowed here, so BView does not get to see the wheel.
    case B_MOUSE_WHEEL_CHANGED:
        break;
    default:
        kit::Trace("ProzBalken ? '%s'\n", long2asc(message->what).c_str());
        BView::MessageReceived(message);
    }
}

void ProzBalken::SetStatusFrom(const BMessage& choice, BMessage& notice)
{
    // 2 names no status that the menu offers; it changes nothing, and the rest happens all the same.
    int32 index = kSubjobReady + 1;
    choice.FindInt32("index", &index);
    // Deleting only sets the status. Any index from kSubjobDelete upward has this effect, and the
    // bar object itself stays.
    if (index == kSubjobOpen || index == kSubjobReady)
        status = static_cast<uint8>(index);
    else if (index >= kSubjobDelete)
        status = kSubjobDelete;

    GetPosition();
    Flush();
    // GetPosition asks for a check only when the frame has changed, but a new status needs one in
    // any case.
    PostToApp('OCHK');
    notice.AddString("informer", "ProzBalken status");
    PostToApp(notice);
    Invalidate();
}

void ProzBalken::AssignWorkerFrom(const BMessage& choice, BMessage& notice)
{
    // The menu offers the workers that were there when it opened; one deleted since keeps its jobs where they are.
    STWorker* workers = STWorker::getSTWorker();
    const int32 id = choice.GetInt32("myID", -1);
    if (!workers || !workers->GetWorkerWithID(id)) {
        kit::Trace("ProzBalken: no worker has the ID %d, the subjob keeps its worker\n", id);
        return;
    }

    notice.AddString("informer", "ProzBalken old wko");
    // Goes out before the fields change, while the notice still holds the old worker's index and
    // ID; the second notice below carries the new ones.
    PostToApp(notice);
    // Giving an info field a worker turns it into an ordinary subjob, with the colour and the
    // status items of one.
    infoField = false;
    // The ID is what the menu sent; index, pointer and stored ID are all taken anew from the list,
    // so that the three agree.
    workerIndex = workers->FindWorkerNrOverID(id);
    worker = workers->GetWorker(workerIndex);
    workerID = worker->id;
    if (HasOption(kOptionLastWorkerIsMaintainer) && !worker->maintainer)
        workers->FindMaintainerID(workerID);

    notice.AddString("informer", "ProzBalken new wko");
    notice.ReplaceInt32("xworker", workerIndex);
    notice.ReplaceInt32("pbID", workerID);
    PostToApp(notice);
    // The subjob is planned on the new worker's days.
    PostToApp('OCHK');
    PostToApp('TUPD');
    Invalidate();
}
