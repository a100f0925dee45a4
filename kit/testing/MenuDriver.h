#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <vector>

class BMenuBar;
class BMenuField;

namespace kit {

// Looks at the menu that is open (there is at most one) and chooses from it as a user would. Call it with no window
// locked. Labels are compared without their leading and trailing blanks, and a path is one label for each level of
// submenus.
namespace MenuDriver {

struct Item {
    // Empty for a separator.
    std::string label;
    uint32 command;
    bool enabled;
    bool marked;
    std::vector<Item> submenu;
};

bool IsOpen();
// These three wait for a menu to open, and answer false or nothing when none does.
bool WaitUntilOpen();
std::vector<Item> Items();
std::vector<std::string> Labels();

// Chooses an item of the menu that is or is about to be open. When it answers true the menu has closed and the item's
// message is in its target's queue. A missing or disabled item closes the menu and answers false.
bool Choose(const std::vector<std::string>& path);
// Opens a bar's menu, which is the first label of the path, or a field's menu, and chooses from it.
bool Choose(BMenuBar* bar, const std::vector<std::string>& path);
bool Choose(BMenuField* field, const std::vector<std::string>& path);

// Closes the open menu without a choice and waits until it has gone.
void Dismiss();

} // namespace MenuDriver

}
