/*
 * Builds menu items whose message carries the command, and marks the one that fits the current
 * scale. AddScaleItems() stores the number of months in the message as "H:value", and MarkScale()
 * reads the same field back, so the two must agree on it.
 */
#include "timeline/CommonMenuItems.h"

#include "kit/app/Message.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"

namespace {

struct Scale {
    LabelText label;
    int32 months;
    char shortcut;
};

constexpr Scale kScales[] = {
    { " 1 Month", 1, '1' },
    { " 2 Months", 2, '2' },
    { " 3 Months", 3, '3' },
    { " 6 Months", 6, '6' },
    { " 1 Year", 12, 'J' },
    { " 2 Year", 24, 'F' },
};

} // namespace

// The menu owns the item and the item owns its message, so the returned pointer is only for
// further setup.
BMenuItem* AddCommand(BMenu* menu, LabelText label, uint32 code, char shortcut)
{
    auto* item = new BMenuItem(Tr(label), new BMessage(code), shortcut);
    menu->AddItem(item);
    return item;
}

void AddScaleItems(BMenu* menu, bool withShortcuts)
{
    for (const Scale& scale : kScales) {
        BMenuItem* item = AddCommand(menu, scale.label, 'CVPR', withShortcuts ? scale.shortcut : 0);
        item->Message()->AddInt32("H:value", scale.months);
    }
}

// Each item in the menu must have a message. One without "H:value" counts as 0; for 12 months only
// " 1 Year" is marked among the scale items.
void MarkScale(BMenu* menu, int32 months)
{
    for (int32 index = 0; index < menu->CountItems(); ++index) {
        BMenuItem* item = menu->ItemAt(index);
        item->SetMarked(item->Message()->GetInt32("H:value", 0) == months);
    }
}

void AddOptimiserPasses(BMenu* menu)
{
    AddCommand(menu, "[F1] move 1 Day left", 'OPTO');
    AddCommand(menu, "[F2] check the best..", 'OPTE');
    AddCommand(menu, "[F3] include long distanz jobs", 'OPTD');
    AddCommand(menu, "[F4] rock to previus jobs", 'OPTC');
    AddCommand(menu, "[F9] 7 days between all orders", 'OP|<');
}
