/*
 * Builds the pop-up menus and the selection messages. The functions here carry out no choice
 * themselves: each item holds a message and a target, the row or the application, which acts when
 * the item is chosen. Lamps and optional sections follow the preferences and worker data at the
 * time of building, so a menu has to be built anew for each showing. The caller owns the returned
 * menu, and the menu owns its items.
 */
#include "timeline/RowMenus.h"

#include "base/Icons.h"
#include "kit/app/Application.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/HideMask.h"
#include "widgets/MenuIconItem.h"

namespace {

void AddItem(BMenu& menu, const char* label, const BMessage& message, BHandler* target)
{
    // The item takes over the heap copy, so callers may pass a temporary message. The target is
    // set for each item because one menu can serve both the row and the application.
    auto* item = new BMenuItem(label, new BMessage(message));
    item->SetTarget(target);
    menu.AddItem(item);
}

// The lamp is lit while the item's records are shown; the red label marks the row's own kind.
void AddLampItem(
    BMenu& menu, const std::string& label, const BMessage& message, BHandler* target, bool hidden, bool own)
{
    auto* item = new MenuIconItem(label.c_str(), new BMessage(message), MenuIconItem::kStyleFile);
    item->SetIconData(IconBits(hidden ? Icon::LampOff : Icon::LampOn));
    item->redLabel = own;
    item->SetTarget(target);
    menu.AddItem(item);
}

BMessage HideOrders(int32 bit)
{
    // OrderRowMenu() passes one status's bit, or 0 for " show all ".
    BMessage message('_HM_');
    message.AddInt32("_hideVal", bit);
    return message;
}

BMessage HideCostCenter(const std::string& name)
{
    BMessage message('_WM_');
    message.AddString("_hideKst", name);
    return message;
}

void AddOnlyThisOrder(BMenu& menu, const Order& order)
{
    BMessage message('sA_1');
    message.AddInt32("xorder_id", order.id);
    AddItem(menu, Tr("Only this Order"), message, be_app);
}

void AddCostCenters(BMenu& menu, STWorker& workers, const Worker& worker, BHandler* row)
{
    // The way back to the full list is offered only while a filter is set. It uses the same
    // message as the single cost centres, with kAllCostCentres in place of a name.
    if (workers.ccFilter) {
        menu.AddSeparatorItem();
        AddItem(menu, Tr(" show all "), HideCostCenter(kAllCostCentres), row);
    }
    menu.AddSeparatorItem();
    for (const std::string& name : workers.CostCenters()) {
        // A count above zero means that the cost centre is on the hidden list, which turns its
        // lamp off.
        const bool hidden = workers.CostCenterList(kCostCenterIsHidden, name) > 0;
        AddLampItem(menu, "   - " + name, HideCostCenter(name), row, hidden, name == worker.kostNr);
    }
}

}

std::unique_ptr<BPopUpMenu> OrderRowMenu(const Order& order, BHandler* row)
{
    const int32 mask = Prefs::getSTPrefs()->order_hide;
    kit::Trace("Bitte gib ein WB-Popup  ORDER/SPEZIAL...\nOrderHideMask :%d\n", mask);

    auto menu = std::make_unique<BPopUpMenu>("kno_menu");
    AddOnlyThisOrder(*menu, order);
    menu->AddSeparatorItem();
    if (HidesOrders(mask)) {
        AddItem(*menu, Tr(" show all "), HideOrders(0), row);
        menu->AddSeparatorItem();
    }
    // Pairs each status that this menu can hide with its bit in the mask. A further status needs
    // an entry here to get an item.
    constexpr std::pair<OrderStatus, OrderHideBit> kStatuses[]
        = { { kOrderPreview, HIDE_PREVIEW }, { kOrderBreak, HIDE_BREAK }, { kOrderClosed, HIDE_CLOSED } };
    for (const auto& [status, bit] : kStatuses) {
        const std::string label = std::string(Tr("   -")) + Tr(o_stat, status);
        // Lamp and red label are independent: the lamp follows the mask, the label this row's
        // order, so the red item can have its lamp lit or unlit.
        AddLampItem(*menu, label, HideOrders(bit), row, IsStatusHidden(mask, status), status == order.status);
    }
    return menu;
}

std::unique_ptr<BPopUpMenu> WorkerRowMenu(const Worker& worker, BHandler* row)
{
    auto menu = std::make_unique<BPopUpMenu>("wb_menu");
    if (!Prefs::getSTPrefs()->cardOpen) {
        menu->AddSeparatorItem();
        AddItem(*menu, Tr("Off-Days"), BMessage('CURL'), be_app);
        AddItem(*menu, Tr("Days of illness"), BMessage('CILL'), be_app);
        AddItem(*menu, Tr("Days of ShortWork"), BMessage('CSWD'), be_app);
    }
    if (worker.hasPeople) {
        menu->AddSeparatorItem();
        AddItem(*menu, Tr("open People-File"), BMessage('PEop'), row);
    }
    // Without cost centres the section is left out together with its separators.
    if (STWorker* workers = STWorker::getSTWorker(); !workers->CostCenters().empty())
        AddCostCenters(*menu, *workers, worker, row);
    menu->SetFontSize(FO_SIZE);
    return menu;
}

std::unique_ptr<BPopUpMenu> KnobMenu(const Order& order)
{
    auto menu = std::make_unique<BPopUpMenu>("kno_menu");
    menu->AddSeparatorItem();
    // This mode offers "All Orders" instead of the item that picks out a single order.
    if (DaStMode == DSM_AP1)
        AddItem(*menu, Tr("All Orders"), BMessage('LMOD'), be_app);
    else
        AddOnlyThisOrder(*menu, order);
    menu->AddSeparatorItem();
    menu->SetFontSize(FO_SIZE);
    return menu;
}

BMessage OrderSelection(const Order& order)
{
    BMessage message('OUIx');
    // The order travels as its id, but WorkerSelection() sends the number that FindWorkerNrOverID
    // finds for the worker's id. Receivers must not treat the two alike.
    message.AddInt32("order", order.id);
    return message;
}

BMessage WorkerSelection(const Worker& worker)
{
    BMessage message('WUIx');
    message.AddInt32("worker", STWorker::getSTWorker()->FindWorkerNrOverID(worker.id));
    return message;
}
