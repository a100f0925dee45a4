/*
 * Looks up a menu item by code, then by label, and sets its state; when neither finds one, nothing
 * happens.
 */
#include "widgets/MenuItems.h"

#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"

void SetItemTo(BMenu* menuBar, uint32 code, const char* label, bool enabled, const char*, bool marked)
{
    BMenuItem* item = code != 0 ? menuBar->FindItem(code) : nullptr;
    if (!item && label)
        item = menuBar->FindItem(label);
    if (!item)
        return;
    if (item->IsEnabled() != enabled)
        item->SetEnabled(enabled);
    item->SetMarked(marked);
}
