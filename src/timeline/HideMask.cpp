/*
 * Flips one order status or one cost centre between hidden and shown, as a message asks, and then
 * saves the preferences.
 */
#include "timeline/HideMask.h"

#include "kit/app/Message.h"
#include "model/STWorker.h"

namespace {

void ToggleOrderStatus(int32 bit)
{
    int32& mask = Prefs::getSTPrefs()->order_hide;
    // A value that hides nothing clears the whole mask. Any other is flipped, so the same message
    // sent twice restores the mask.
    mask = HidesOrders(bit) ? mask ^ bit : HIDE_NONE;
}

void ToggleCostCentre(const std::string& name)
{
    if (STWorker* workers = STWorker::getSTWorker())
        workers->CostCenterList(name == kAllCostCentres ? kCostCentersShowAll : kCostCenterToggle, name);
}

} // namespace

void ApplyHideMessage(const BMessage& message)
{
    if (message.what == '_HM_')
        ToggleOrderStatus(message.GetInt32("_hideVal", HIDE_NONE));
    else if (message.what == '_WM_')
        ToggleCostCentre(message.GetString("_hideKst", kAllCostCentres));
    Prefs::getSTPrefs()->SaveWin();
}
