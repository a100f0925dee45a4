#pragma once

#include <cstdint>

class BMenu;

// Replaces the menu's items by the current region (unless it is 0), the regions the program knows
// and those the user defined. Each item sends `what` with "CFlag" (text), "IFlag" (the region's
// code) and "PuID" (its position). The last number has no effect.
void FillFlagPopup(BMenu* menu, uint32_t what, int32_t currentCode, int32_t unused = 0);
