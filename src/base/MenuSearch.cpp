/*
 * Finds a menu item by part of its label before trying the whole label.
 */
#include "base/MenuSearch.h"

#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"

#include <string_view>

BMenuItem* OwnFindMenuItem(BMenu* menu, const char* text, bool contains)
{
    if (menu == nullptr || text == nullptr)
        return nullptr;

    for (int32 index = 0; index < menu->CountItems(); index++) {
        BMenuItem* item = menu->ItemAt(index);
        size_t position = std::string_view(item->Label()).find(text);
        // Only the first occurrence counts: "ab" in "abab" is at 0, so `contains` rejects it.
        if (position != std::string_view::npos && (position > 0) == contains)
            return item;
    }
    return menu->FindItem(text);
}
