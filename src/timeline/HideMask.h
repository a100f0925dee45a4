#pragma once

#include "model/OrderHideMask.h"
#include "settings/Prefs.h"

class BMessage;

// The "_hideKst" of a '_WM_' message that shows every cost centre again.
inline constexpr const char* kAllCostCentres = "-all-";

// Toggles the order status of '_HM_' {"_hideVal"} or the cost centre of '_WM_' {"_hideKst"} and
// stores the preferences. The caller asks for the rows to be rebuilt.
void ApplyHideMessage(const BMessage& message);
