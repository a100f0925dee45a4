/*
 * Record() copies a menu and its submenus into sheets that can be shown without the items, and
 * Resolve() leads from a recorded entry back to the live item.
 */
#include "kit/interface/MenuSheet.h"

#include "kit/interface/Menu.h"
#include "kit/interface/MenuLock.h"

namespace kit {

std::shared_ptr<const MenuSheet> MenuSheet::Record(BMenu& menu)
{
    const MenuLock lock;
    auto sheet = std::make_shared<MenuSheet>();
    sheet->bounds = menu.LayOutItems();
    sheet->hasTriggers = menu.AreTriggersEnabled();
    sheet->entries.reserve(menu.fItems.size());

    for (const auto& item : menu.fItems) {
        // A disabled submenu is not recorded at all, so its entry opens nothing. For the others
        // Record() calls itself, taking the recursive lock again.
        const bool opens = item->Submenu() && item->IsEnabled();
        sheet->entries.push_back({ item->Label(), item->Command(), item->IsEnabled(), item->IsMarked(), item->Frame(),
            BPicture(), item->fHandle, opens ? Record(*item->Submenu()) : nullptr });
        menu.BeginPicture(&sheet->entries.back().picture);
        menu.DrawItem(*item);
        menu.EndPicture();
    }
    return sheet;
}

BMenuItem* MenuSheet::Resolve(const MenuItemHandle& handle)
{
    // The result stays valid only while the caller holds the lock.
    return handle && *handle && (*handle)->Menu() ? *handle : nullptr;
}

}
