/*
 * Opens the menu through MenuTracker as a request with a single title and delivers the choice in
 * one of two ways. With async the closed callback delivers it in the open menu's thread; otherwise
 * the callback fulfils a promise, and the waiting caller delivers it in its own thread.
 */
#include "kit/interface/PopUpMenu.h"

#include "kit/interface/MenuLock.h"
#include "kit/interface/MenuTracker.h"

#include <future>

using kit::MenuItemHandle;
using kit::MenuLock;
using kit::MenuRequest;
using kit::MenuSheet;
using kit::MenuTracker;

namespace {

BMenuItem* Deliver(const MenuItemHandle& chosen, bool sendsMessage)
{
    // Held until the item has been used, not just while the handle is resolved.
    const MenuLock lock;
    BMenuItem* item = MenuSheet::Resolve(chosen);
    if (item && sendsMessage)
        item->Invoke();
    else if (item && item->Menu()->IsRadioMode())
        item->SetMarked(true);
    return item;
}

}

BPopUpMenu::BPopUpMenu(const char* name, bool radioMode, bool labelFromMarked, menu_layout layout)
    : BMenu(name, layout)
{
    SetRadioMode(radioMode);
    SetLabelFromMarked(labelFromMarked);
}

BMenuItem* BPopUpMenu::Go(BPoint where, bool deliversMessage, bool openAnyway, bool async)
{
    return Go(where, deliversMessage, openAnyway, BRect(), async);
}

BMenuItem* BPopUpMenu::Go(BPoint where, bool deliversMessage, bool, BRect clickToOpen, bool async)
{
    MenuRequest request;
    request.owner = Handle();
    request.titles = { { BRect().OffsetToCopy(where), MenuSheet::Record(*this) } };
    request.clickToOpen = clickToOpen;

    if (async) {
        request.closed = [deliversMessage, doomed = fAutoDestruct ? Handle() : nullptr](const MenuItemHandle& chosen) {
            // Covers the deletion as well. Deliver() takes the lock again inside, so MenuLock has
            // to nest.
            const MenuLock lock;
            Deliver(chosen, deliversMessage);
            if (doomed)
                delete *doomed;
        };
        MenuTracker::Open(std::move(request));
        return nullptr;
    }

    // Shared because std::function needs a copyable callable and a promise can only be moved.
    const auto promise = std::make_shared<std::promise<MenuItemHandle>>();
    std::future<MenuItemHandle> choice = promise->get_future();
    request.closed = [promise](const MenuItemHandle& chosen) { promise->set_value(chosen); };
    MenuTracker::Open(std::move(request));
    BWindow::WaitWhileUpdating([&] { return choice.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return Deliver(choice.get(), deliversMessage);
}
