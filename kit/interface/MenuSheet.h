#pragma once

#include "kit/interface/Picture.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <string>
#include <vector>

class BMenu;
class BMenuItem;

namespace kit {

// These turn null, under the MenuLock, when their object is deleted.
using MenuHandle = std::shared_ptr<BMenu*>;
using MenuItemHandle = std::shared_ptr<BMenuItem*>;

// The record of a menu and its submenus that an open menu shows. It is taken in the thread that opens the menu
// and never changes, so the menu's own thread needs neither the items nor the data they draw.
struct MenuSheet {
    struct Entry {
        std::string label;
        uint32 command;
        bool enabled;
        bool marked;
        BRect frame;
        BPicture picture;
        MenuItemHandle item;
        // Null also for a submenu that cannot be opened.
        std::shared_ptr<const MenuSheet> submenu;
    };

    static std::shared_ptr<const MenuSheet> Record(BMenu& menu);
    // The item, if it still exists and is in a menu. The caller holds the MenuLock.
    static BMenuItem* Resolve(const MenuItemHandle& handle);

    std::vector<Entry> entries;
    BRect bounds;
    bool hasTriggers;
};

}
