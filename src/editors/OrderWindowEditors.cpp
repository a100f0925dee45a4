// The two fields at the foot of the order window that edit the hours and the text of the subjob clicked
// last, and the rescan of the shown order after a bar has changed.
//
// A field commits through the application, so its message may arrive when the fields already show another
// subjob or are closed. Each field's message therefore names its subjob by RefID ("pbRef"), and the value
// goes to that subjob, wherever it is now.

#include "editors/OrderWindow.h"

#include "base/Post.h"
#include "editors/ProzView.h"
#include "kit/interface/Box.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "settings/Settings.h"
#include "widgets/TIOView.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr float kHoursFieldWidth = 165;
constexpr float kFieldHeight = 22;
constexpr float kFieldRise = 26;
// More than 9999 hours is no subjob but a slip of the finger.
constexpr size_t kMostHourDigits = 4;

// What str2Tint reads, if the text begins with a number of hours at all.
bool ReadHours(const std::string& text, TInt& hours)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[start])))
        return false;
    const size_t end = std::min(text.find_first_not_of("0123456789", start), text.size());
    if (end - start > kMostHourDigits)
        return false;
    hours = str2Tint(text);
    return true;
}

} // namespace

void OrderWindow::StdInOut(int mode, const BMessage* message)
{
    pb_ptr = {};
    CloseEditorFields();

    TInt shownHours = 0;
    if (message) {
        shownHours = message->GetInt32("pb_std", 0);
        pb_ptr = SubjobWithRef(message->GetInt32("pbRef", 0));
        message->GetInt32("xworker", 0);
        edit_pb = pb_ptr;
    }

    if (mode == 0) {
        sum_std = 0;
        Order* order = ShownOrder();
        if (!order)
            return;
        const RecordRef<Order> shown(order);
        order->PruefeOrder(false);
        if (!shown)
            return;
        for (const auto& subjob : order->subjobs) {
            if (subjob->status != kSubjobDelete)
                sum_std = Add2TInt(sum_std, subjob->hours);
        }
        order->allHours = sum_std;
        order->SendToCal();
        return;
    }

    const ProzBalken* subjob = pb_ptr.Get();
    if (!subjob)
        return;
    const BRect box = fBox->Bounds();
    fHoursField->ResizeTo(kHoursFieldWidth, kFieldHeight);
    fHoursField->MoveTo(BU_breite + 20, box.bottom - kFieldRise);
    fTextField->ResizeTo(box.Width() - BU_breite - 255, kFieldHeight);
    fTextField->MoveTo(BU_breite + 190, box.bottom - kFieldRise);
    for (TIOView* field : { fHoursField, fTextField }) {
        field->Message().SetInt32("pbRef", subjob->refID);
        field->Show();
    }
    fHoursField->SetText(TInt2str(shownHours));
    fTextField->SetText(subjob->text);
}

void OrderWindow::SetProzBalkStd()
{
    const BMessage* message = CurrentMessage();
    Order* holder = nullptr;
    ProzBalken* subjob = message ? SubjobWithRef(message->GetInt32("pbRef", 0), &holder) : nullptr;
    if (!subjob)
        return;

    // A text that is no number of hours leaves the hours as they were.
    TInt typed = subjob->hours;
    if (!ReadHours(message->GetString("_value", ""), typed))
        kit::Trace("SetProzBalkStd: '%s' are no hours\n", message->GetString("_value", ""));
    const bool changed = typed != subjob->hours;
    subjob->hours = typed;

    fHoursField->SetText(TInt2str(typed));
    fTextField->SetText(subjob->text);

    const RecordRef<ProzBalken> edited(subjob);
    if (changed)
        holder->PruefeOrder(true);
    StdInOut(0, nullptr);
    if (ProzBalken* bar = edited.Get())
        bar->Invalidate();
    PostToApp('WBRA');
}

void OrderWindow::InfoInOut(const BMessage* message)
{
    ProzBalken* subjob = SubjobWithRef(message->GetInt32("pbRef", 0));
    if (!subjob)
        return;
    subjob->SetTextInf(message->GetString("_value", ""));
    subjob->Invalidate();
}

void OrderWindow::RescanOrder(int32 index, bool announce)
{
    StdInOut(0, nullptr);
    const STOrder* orders = STOrder::getSTOrder();
    Order* order = orders ? orders->GetOrder(index) : nullptr;
    if (!order)
        return;

    for (auto position = static_cast<ptrdiff_t>(order->subjobs.size()) - 1; position >= 0; --position) {
        ProzBalken* bar = order->subjobs[position].get();
        if (bar->status == kSubjobDelete)
            order->subjobs.erase(order->subjobs.begin() + position);
        else
            bar->DrawInView(fLayout);
    }
    const RecordRef<Order> rescanned(order);
    order->PruefeOrder(false);
    if (rescanned && announce) {
        order->SendToCal();
        fLayout->Invalidate();
    }
    PostToApp('TUPD');
}
