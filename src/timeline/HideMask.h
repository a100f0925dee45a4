#pragma once

#include "app/Prefs.h"

class BMessage;

// The "_hideKst" of a '_WM_' message that shows every cost centre again.
inline constexpr const char* kAllCostCentres = "-all-";

// Whether the mask is in force: one without a status bit, or with any other bit, hides nothing.
bool HidesOrders(int32 mask);

bool IsStatusHidden(int32 mask, int32 orderStatus);

// Toggles the order status of '_HM_' {"_hideVal"} or the cost centre of '_WM_' {"_hideKst"} and
// stores the preferences. The caller asks for the rows to be rebuilt.
void ApplyHideMessage(const BMessage& message);
