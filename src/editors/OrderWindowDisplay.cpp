// Showing an order in the order window, and taking what the user changes in its fields.

#include "editors/OrderWindow.h"

#include "base/Post.h"
#include "base/ProjectLock.h"
#include "editors/LinkTank.h"
#include "editors/Material2Tank.h"
#include "editors/ProzView.h"
#include "kit/interface/Box.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Trace.h"
#include "model/DetailsRequest.h"
#include "model/STOrder.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "widgets/CalCard.h"
#include "widgets/EMenuField.h"
#include "widgets/FlipView.h"
#include "widgets/MenuItems.h"
#include "widgets/PivotrixRequest.h"
#include "widgets/XButton.h"
#include "widgets/clView.h"

namespace {

constexpr BPoint kOrderMenuOffset(-50, -15);
constexpr float kCardLeftShift = 230;
constexpr float kCardDrop = 16;

// Passes code 0 and a label, where the other SetItemTo calls in this file give a message code and
// no label.
void SetLabelledItem(BMenu* bar, const char* label, bool enabled, bool marked)
{
    SetItemTo(bar, 0, label, enabled, "OrderWindow", marked);
}

} // namespace

// Null without an open project, so callers test the result before using it.
Order* OrderWindow::ShownOrder() const
{
    const STOrder* orders = STOrder::getSTOrder();
    return orders ? orders->GetOrder(o_ptr) : nullptr;
}

int32 OrderWindow::IndexOfOrder(int32 id)
{
    // An ID that no order has shows the first order, also in a list long enough to have a 999th.
    const STOrder* orders = STOrder::getSTOrder();
    // 0 is also the answer without a project, so a caller cannot tell "not found" from the first
    // order.
    return orders && orders->GetOrderWithID(id) ? orders->FindOrderNrOverNr(id) : 0;
}

// Searches the orders in list order and returns the first match. The holder is written only on a
// match, so a caller should set it to null beforehand.
ProzBalken* OrderWindow::SubjobWithRef(int32 refID, Order** holder)
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return nullptr;
    for (const auto& order : orders->Orders()) {
        for (const auto& subjob : order->subjobs) {
            if (subjob->refID != refID)
                continue;
            if (holder)
                *holder = order.get();
            return subjob.get();
        }
    }
    return nullptr;
}

// Settles the index first, then links the chart or memo page to the order, fills the fields, and
// last records what is shown. That record decides whether the next call may take the short way of
// only marking a bar.
void OrderWindow::ZeigeOrder(int32 index, int, const BMessage* message)
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders) {
        kit::Trace("Order* is NULL\n");
        return;
    }

    // A message about the order shown only marks one of its bars.
    if (message && memo_mode == 0) {
        const Order* named = orders->GetOrderWithID(message->GetInt32("order", 0));
        // Compares with the order of the last full display, not with o_ptr, because only that
        // order's bars are known to be in the view.
        if (named && named == fShownOrder.Get()) {
            Order* order = orders->GetOrder(index);
            if (!order)
                return;
            const int32 marked = message->GetInt32("subjob", 0);
            for (size_t position = 0; position < order->subjobs.size(); ++position) {
                ProzBalken* bar = order->subjobs[position].get();
                // The message's "subjob" is a position in the list: with three subjobs and the
                // value 1, the flags become false, true, false. A position outside the list clears
                // them all, and a missing one marks the first.
                bar->selected = static_cast<int32>(position) == marked;
                bar->Invalidate();
            }
            return;
        }
    }

    SetEnabledForUser();
    // With five orders GetOMax() is 4, so -1 shows order 4 and 5 shows order 0. This lets callers
    // step by one without checking the ends.
    if (index < 0)
        index = orders->GetOMax();
    else if (index > orders->GetOMax())
        index = 0;
    o_ptr = index;

    Order* order = orders->GetOrder(index);
    if (!order) {
        kit::Trace("Order* is NULL\n");
        return;
    }
    STOrder::getSTOrder()->markedIndex = index;
    // Only the active window asks for the details, so one in the background does not replace what
    // the user is looking at.
    if (IsActive()) {
        PostToApp(DetailsRequest(order, "OrderWin", order));
    }

    if (memo_mode == 0) {
        fLayout->SetLinkOrder(order);
        fLayout->AddSubJobViews();
    } else {
        fMemos->SetListPtr(&order->memos, order);
    }
    UpdateDataView(index);
    // The status doubles as the position in the menu; ItemAt gives null for one outside it.
    if (BMenuItem* item = fStatusMenu->ItemAt(order->status))
        item->SetMarked(true);
    (memo_mode == 0 ? static_cast<BView*>(fLayout) : fMemos)->MakeFocus();
    StdInOut(0, nullptr);
    shown_idx = index;
    fShownOrder = ShownOrder();

    if (memo_mode == 0) {
        fLayout->Invalidate();
        fLayout->CheckScrolls();
    } else {
        fMemos->Invalidate();
    }
    // SetEnabledForUser has just disabled the mode button and both mode items for this user, who
    // could not leave the memo page unaided.
    if (!user_ok && memo_mode == 1) {
        fModeButton->SetBitmap(XButton::kIconChart);
        SwitchMode();
    }
    fBox->MakeFocus();
}

// The controls that edit the order are for anybody but a worker in a client copy of the project.
void OrderWindow::SetEnabledForUser()
{
    if (fMenuBar) {
        // The memo page has no picture to copy.
        const bool expanded = fStrip->IsExpanded() && memo_mode == 0;
        // ProzToClipboard tests the same two conditions again and answers with an alert if either
        // fails.
        SetItemTo(fMenuBar, 'OPCL', nullptr, expanded, "OrderWindow", false);
        SetItemTo(fMenuBar, 'OADD', nullptr, true, "OrderWindow", false);
        SetItemTo(fMenuBar, 'ODel', nullptr, true, "OrderWindow", false);
        SetLabelledItem(fMenuBar, Tr(calmnu, 14), true, false);
        SetLabelledItem(fMenuBar, Tr(templn, 6), true, false);
        // At most one of these two items is marked, following memo_mode; without user_ok both are
        // disabled and unmarked.
        SetLabelledItem(fMenuBar, Tr(butlab, 13), user_ok, user_ok && memo_mode == 0);
        SetLabelledItem(fMenuBar, Tr(butlab, 14), user_ok, user_ok && memo_mode == 1);
    }
    for (BControl* control : { static_cast<BControl*>(fName), static_cast<BControl*>(fInfoA),
             static_cast<BControl*>(fInfoB), static_cast<BControl*>(fDeadline), static_cast<BControl*>(fPlanDate) })
        control->SetEnabled(user_ok);
    fStatusField->SetEnabled(user_ok);
    fDeleteButton->SetEnabled(user_ok);
    fDeleteButton->Invalidate();
    fModeButton->SetEnabled(user_ok);
}

void OrderWindow::UpdateDataView(int32 index, int)
{
    // Takes the index as it is, without the wrapping ZeigeOrder does, so it has to be a valid one.
    o_ptr = index;
    Order* order = ShownOrder();
    if (!order)
        return;
    fName->SetText(order->name.c_str());
    fInfoA->SetText(order->infoA.c_str());
    fInfoB->SetText(order->infoB.c_str());
    fDeadline->SetText(order->deadline, true);
    fPlanDate->SetText(order->planDate, true);
    fDeadline->SetTrouble(order->late);
    fDeadline->Invalidate();
    // The link list is handed over by address and lives inside the order, so both pointers must be
    // set again whenever another order is shown.
    fLinks->SetListPointer(&order->links);
    fLinks->SetOrderPointer(order);
    fLinks->Invalidate();
}

// Compares each field with the order and passes on only what differs, so a call without changes
// sets no field anew and causes no re-plan.
void OrderWindow::InputNames()
{
    Order* order = ShownOrder();
    if (!order)
        return;

    if (fName->Text() != order->name) {
        order->NewOAuft(fName->Text());
        order->SendToCal();
        // MarkShownOrder finds the order by its name, so the pop-up must be rebuilt after a
        // renaming.
        UpdateOrderPopUp();
    }
    if (fInfoA->Text() != order->infoA)
        order->NewOZnr(fInfoA->Text());
    if (fInfoB->Text() != order->infoB)
        order->NewOWkz(fInfoB->Text());

    // Collects changes to both dates, so that the re-plan below runs once even if both differ.
    bool datesChanged = false;
    if (fDeadline->Text() != order->deadline) {
        kit::Trace("%s <> %s \n", fDeadline->Text().c_str(), order->deadline.c_str());
        order->NewODli(fDeadline->Text(), true);
        order->SendToCal();
        datesChanged = true;
    }
    if (fPlanDate->Text() != order->planDate) {
        kit::Trace("%s <> %s \n", fPlanDate->Text().c_str(), order->planDate.c_str());
        order->NewOPdl(fPlanDate->Text(), true);
        order->SendToCal();
        datesChanged = true;
    }
    // The re-plan may end with an alert, which lets other windows at the project.
    const RecordRef<Order> changed(order);
    if (datesChanged) {
        order->PruefeOrder(true);
        // If the order went during the re-plan, the plain pointer is dangling and nothing below
        // may use it.
        if (!changed)
            return;
        fDeadline->SetTrouble(order->late);
        fDeadline->Invalidate();
        fPlanDate->Invalidate();
        if (STOrder* orders = STOrder::getSTOrder())
            orders->lastSort = kNotSorted;
    }
    order->SendToCal();
    fBox->MakeFocus();
}

void OrderWindow::InputRules(const BMessage* message)
{
    Order* order = ShownOrder();
    const int32 status = message->GetInt32("index", -1);
    // A message without an index reads as -1 and is dropped here, as is a status beyond the last
    // one.
    if (!order || status < kOrderPreview || status > kOrderBreak)
        return;
    // Taken before the check, which can end with an alert during which the order may be deleted.
    const RecordRef<Order> changed(order);
    if (order->status != status) {
        order->status = status;
        order->PruefeOrder(true);
        UpdateOrderPopUp();
    }
    if (!changed)
        return;
    // The check keeps an order without subjobs a preview, and the field says so again.
    if (BMenuItem* item = fStatusMenu->ItemAt(order->status))
        item->SetMarked(true);
    // Uses the order's status and not the one from the message, since the check may have changed
    // it.
    fLayout->VisOrderStat(order->status);
    fLayout->Invalidate();
    order->SendToCal();
}

// Opens one of two date pickers, depending on the preferences. Either way the code given here
// becomes the code of the message that brings the chosen day back to this window.
void OrderWindow::GetCDay(clView* field, uint32 code)
{
    const std::string day = field->Text();
    if (Prefs::getSTPrefs()->use_pivotrix) {
        BMessage request(code);
        request.AddPointer("_TargetWin", this);
        request.AddInt32("_TargetMsg", static_cast<int32>(code));
        AskPivotrix(Tr(o_labs, 5), day.c_str(), &request);
        return;
    }

    // The card is placed from the field's top left corner on the screen: a corner at (600, 200)
    // puts it at (370, 216).
    BRect place = field->ConvertToScreen(Bounds());
    place.left -= kCardLeftShift;
    place.top += kCardDrop;
    CalCard* card = CalCard::getCalCard(place, Tr(o_labs, 5), day, BMessage(code));
    card->SetTarget(this);

    // The card runs in a thread of its own, which needs the project lock to start.
    const ProjectLock::Released released;
    // While the project lock is released others may change the project, so no order is touched
    // from here on. A card that cannot be locked is not shown.
    if (!card->Lock())
        return;
    card->Show();
    card->Unlock();
}

void OrderWindow::MarkShownOrder(BPopUpMenu* menu)
{
    const Order* order = ShownOrder();
    if (!order)
        return;
    // The two leading spaces are part of the item labels and must match them. The search runs from
    // the bottom, so of several orders with the same name the lowest item gets the mark.
    const std::string label = "  " + order->name;
    for (int32 index = menu->CountItems() - 1; index >= 0; --index) {
        BMenuItem* item = menu->ItemAt(index);
        if (label == item->Label()) {
            item->SetMarked(true);
            return;
        }
    }
}

void OrderWindow::UpdateOrderPopUp()
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return;
    // Made once and refilled afterwards. The first flag turns on radio mode, in which marking one
    // item unmarks the others; the second keeps the menu's own label from following the mark.
    if (!sao)
        sao = std::make_unique<BPopUpMenu>("sao", true, false);
    // The last argument deletes the old items as well as removing them.
    sao->RemoveItems(0, sao->CountItems(), true);
    orders->SortedMOrderList(sao.get());
    MarkShownOrder(sao.get());
}

void OrderWindow::SelectAnyOrder()
{
    // The pop-up exists only after the first UpdateOrderPopUp; before that a click does nothing.
    if (!sao)
        return;
    fBox->MakeFocus();
    BPoint where;
    uint32 buttons = 0;
    fBox->GetMouse(&where, &buttons);
    MarkShownOrder(sao.get());
    BFont font(be_plain_font);
    font.SetSize(FO_SIZE);
    sao->SetFont(&font);
    // The target is set on the items present now, and UpdateOrderPopUp replaces them, so it is set
    // at each opening.
    sao->SetTargetForItems(this);
    // A mouse at (400, 300) on the screen opens the menu at (350, 285). The last argument makes Go
    // return at once while the menu is still open, so the menu has to be a member and not a local.
    sao->Go(fBox->ConvertToScreen(where) + kOrderMenuOffset, true, false, true);
}

void OrderWindow::MouseClicked()
{
    SelectAnyOrder();
}
