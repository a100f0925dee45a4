// Clicks on the timeline beside its rows, and the two menus that they open.

#include "timeline/CalView.h"

#include "base/Post.h"
#include "kit/app/Application.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Window.h"
#include "model/STOrder.h"
#include "timeline/CalMoverView.h"
#include "timeline/CommonMenuItems.h"
#include "timeline/MouseInput.h"

namespace {

// Where the header shows that the optimiser has changed the plans.
bool IsOnUndoCorner(BPoint point, BRect bounds)
{
    // With a right edge of 800 this is x above 770 and y below 20. MouseDown tests it first, so a
    // click there does not open a menu.
    return point.x > bounds.right - 30 && point.y < 20;
}

// The splitter is too thin to be hit every time.
bool IsNearSplitter(BPoint point, float leftBorder)
{
    // With the border at 150, x from 143 to 154 counts as a hit. The header is left out, so a
    // click there opens a menu even right above the bar.
    return point.y > TimelineGeometry::kHeaderHeight + 1 && point.x >= leftBorder - 7 && point.x <= leftBorder + 4;
}

} // namespace

void CalView::MouseDown(BPoint)
{
    MakeFocus();
    BPoint point;
    uint32 buttons;
    // Asks for the pointer itself, because the buttons are needed too, and position and buttons
    // then belong to the same moment.
    GetMouse(&point, &buttons);

    if (IsOnUndoCorner(point, Bounds())) {
        PostToApp('RPDL');
        return;
    }
    if (IsNearSplitter(point, fLeftBorder)) {
        // The click is in this view's coordinates and has to be converted into the bar's own.
        fSplitter->MouseDown(fSplitter->ConvertFromParent(point));
        return;
    }

    const BPoint menuPoint = ConvertToScreen(point) - BPoint(40, 15);
    if (buttons & B_PRIMARY_MOUSE_BUTTON)
        HorizonPopUp(menuPoint);
    if (buttons & B_SECONDARY_MOUSE_BUTTON)
        FunkPopUp(menuPoint);
}

void CalView::HorizonPopUp(BPoint screenPoint)
{
    auto menu = std::make_unique<BPopUpMenu>("hoiz");
    AddScaleItems(menu.get(), false);
    MarkScale(menu.get(), fMonths);
    menu->SetTargetForItems(Window());
    ShowPopUp(std::move(menu), screenPoint);
}

void CalView::FunkPopUp(BPoint screenPoint)
{
    auto menu = std::make_unique<BPopUpMenu>("func <>");
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders) {
        // The menu still opens without a project, with one disabled line that says why it offers
        // nothing.
        auto* hint = new BMenuItem(Tr("..open project first"), nullptr);
        hint->SetEnabled(false);
        menu->AddItem(hint);
        ShowPopUp(std::move(menu), screenPoint);
        return;
    }

    AddCommand(menu.get(), "[F5] Undo", 'RPDL')->SetEnabled(orders->optimised);
    if (!orders->nothingMoved) {
        menu->AddSeparatorItem();
        AddOptimiserPasses(menu.get());
    }
    // Sets the target of the items added so far. The colour item comes later and goes to the
    // application instead; a call after it would redirect that item to the window.
    menu->SetTargetForItems(Window());

    menu->AddSeparatorItem();
    BMenuItem* ownColours = AddCommand(menu.get(), "[F8] own Order-Color", 'OLCO');
    ownColours->SetTarget(be_app_messenger);
    ownColours->SetMarked(Order::UseLiveCol && !orders->Orders().empty());
    ShowPopUp(std::move(menu), screenPoint);
}
