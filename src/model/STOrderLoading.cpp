// Fills the order list from project, list and template files.

#include "model/STOrder.h"

#include "base/Alerts.h"
#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "kit/app/Message.h"
#include "kit/support/Trace.h"
#include "model/HierarchyRule.h"
#include "model/OrderReader.h"
#include "model/RecordFile.h"

LoadReport STOrder::LoadOrder(const std::string& path)
{
    return LoadRecordSection(path, kTagProjectOrder,
        [this](std::string_view text, std::string_view tag, LoadReport& report) { ReadSection(text, tag, report); });
}

// Adds to the list rather than replacing it, then applies what else the section carried. An
// address already set survives when the section has none, and the scale and colour steps run only
// when the section asks for them.
void STOrder::ReadSection(std::string_view text, std::string_view tag, LoadReport& report)
{
    OrderSection section = ReadOrders(text, tag, RefIDs::Stored, report);
    if (report.missing) {
        kit::Trace(" File Missing! \n");
        section.orders.push_back(std::make_unique<Order>(true));
    }

    // AddOrderZgr takes each order over, so the pointer it returns is the one to keep. It stays
    // null when the section held no order.
    const Order* lastRead = nullptr;
    for (auto& order : section.orders)
        lastRead = AddOrderZgr(std::move(order));
    netAddress = section.netAddress.value_or(netAddress);

    Prefs* prefs = Prefs::getSTPrefs();
    ord_exist = true;
    Order::UseLiveCol = false;
    minimumGap = prefs->min_ord_offset;
    prefs->lastSortMode = kNotSorted;
    Sort2PlanDatum();
    markedIndex = 0;

    if (section.monthsShown) {
        BMessage scale('CVPR');
        scale.AddInt32("H:value", *section.monthsShown);
        PostToApp(scale);
    }
    if (section.ownColors)
        SetLiveColors();
    ShowInDetails(lastRead, "OrderWin");
    PostToApp('SW_U');
}

void STOrder::AddOrderTemplate(const BMessage* message)
{
    if (!message)
        return;
    std::string text;
    LoadReport report = ReadRequestedTemplate(*message, ".otp", text);
    OrderSection section = ReadOrders(text, kTagListItem, RefIDs::New, report);
    if (section.orders.empty()) {
        AnyAlert(report.Failed() ? report.Describe() : "not a otp-file", "oops..");
        return;
    }

    // Lives until the function returns, so it spans the adding, the check of all orders and the
    // closing alerts.
    const HierarchyRule rule;
    // Read before the loop, because the loop moves the orders out of the section.
    const int32 shownID = section.orders.back()->id;
    for (auto& order : section.orders) {
        // A template's own dates give way to today's, and this happens before PruefeOrder sees the
        // order.
        order->deadline = order->planDate = CDay2str(Today());
        AddOrderZgr(std::move(order))->PruefeOrder(true);
    }
    CheckAllOrders();
    AnnounceAddedOrder(shownID);
    // Problems that still left some orders readable are reported only after those orders have been
    // added.
    if (!report.IsClean())
        AnyAlert(report.Describe());
}
