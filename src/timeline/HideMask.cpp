#include "timeline/HideMask.h"

#include "kit/app/Message.h"
#include "model/Order.h"
#include "model/STWorker.h"

namespace {

constexpr int32 kAllHideBits = HIDE_BREAK | HIDE_CLOSED | HIDE_OPEN | HIDE_PREVIEW | HIDE_PROGRESS;

int32 BitOfStatus(int32 orderStatus)
{
    switch (orderStatus) {
    case kOrderPreview:
        return HIDE_PREVIEW;
    case kOrderActive:
        return HIDE_OPEN;
    case kOrderProgress:
        return HIDE_PROGRESS;
    case kOrderClosed:
        return HIDE_CLOSED;
    case kOrderBreak:
        return HIDE_BREAK;
    default:
        return HIDE_NONE;
    }
}

void ToggleOrderStatus(int32 bit)
{
    int32& mask = Prefs::getSTPrefs()->order_hide;
    mask = HidesOrders(bit) ? mask ^ bit : HIDE_NONE;
}

void ToggleCostCentre(const std::string& name)
{
    if (STWorker* workers = STWorker::getSTWorker())
        workers->CostCenterList(name == kAllCostCentres ? kCostCentersShowAll : kCostCenterToggle, name);
}

} // namespace

bool HidesOrders(int32 mask)
{
    return mask > HIDE_NONE && mask <= kAllHideBits;
}

bool IsStatusHidden(int32 mask, int32 orderStatus)
{
    return HidesOrders(mask) && (mask & BitOfStatus(orderStatus)) != 0;
}

void ApplyHideMessage(const BMessage& message)
{
    if (message.what == '_HM_')
        ToggleOrderStatus(message.GetInt32("_hideVal", HIDE_NONE));
    else if (message.what == '_WM_')
        ToggleCostCentre(message.GetString("_hideKst", kAllCostCentres));
    Prefs::getSTPrefs()->SaveWin();
}
