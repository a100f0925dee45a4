#pragma once

// The items that the menu bar and the timeline's pop-up menus have in common.

#include "settings/Labels.h"

class BMenu;
class BMenuItem;

// Appends an item with a translated label whose message holds only the code.
BMenuItem* AddCommand(BMenu* menu, LabelText label, uint32 code, char shortcut = 0);

// One 'CVPR' item for each number of months that can be shown.
void AddScaleItems(BMenu* menu, bool withShortcuts);
void MarkScale(BMenu* menu, int32 months);

void AddOptimiserPasses(BMenu* menu);
