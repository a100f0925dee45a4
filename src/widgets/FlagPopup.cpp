/*
 * Empties a menu and rebuilds it in up to three groups: the current region, the offered ones and
 * the user's own. AddRegion() makes each item along with its message.
 */
#include "widgets/FlagPopup.h"

#include "base/FourCharCode.h"
#include "base/RegionFiles.h"
#include "base/RegionNames.h"
#include "kit/interface/Menu.h"
#include "kit/support/Trace.h"
#include "widgets/MenuIconItem.h"

namespace {

// Makes room for the flag.
const std::string kIndent(6, ' ');

void AddRegion(BMenu& menu, uint32 what, const std::string& label, const std::string& text, int32 code, int32 position)
{
    auto* message = new BMessage(what);
    message->AddString("CFlag", text);
    message->AddInt32("IFlag", code);
    message->AddInt32("PuID", position);
    menu.AddItem(new MenuIconItem((kIndent + label).c_str(), message, MenuIconItem::kStyleFlag));
}

}

void FillFlagPopup(BMenu* menu, uint32_t what, int32_t currentCode, int32_t)
{
    menu->RemoveItems(0, menu->CountItems(), true);

    if (currentCode != 0) {
        const std::string text = long2asc(currentCode);
        // Sent with position 0, which the first offered region has as well.
        AddRegion(*menu, what, " " + text, text, currentCode, 0);
        menu->AddSeparatorItem();
    }

    int32 position = 0;
    for (const char* code : OfferedRegions())
        AddRegion(*menu, what, GetNameForCC(code), code, txt2int(code), position++);
    menu->AddSeparatorItem();

    // Positions run on from the offered regions, and a nameless entry uses none up. After 40
    // offered regions, own regions one and three get 40 and 41 if the second has no name. "CFlag"
    // carries the name here, not the code.
    for (const OwnRegion& region : OwnRegions()) {
        if (!region.name.empty())
            AddRegion(*menu, what, region.name, region.name, txt2int(region.code), position++);
    }
    kit::Trace("%d (%d) Flag Menu is ready... \n\n", position, menu->CountItems());
}
