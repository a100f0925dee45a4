#pragma once

#include <cstdint>

class BMessage;

// The bits of the preference `order_hide`; each hides the orders of one status.
enum HideBit : int32_t {
    HIDE_NONE = 0,
    HIDE_BREAK = 1,
    HIDE_CLOSED = 2,
    HIDE_OPEN = 4,
    HIDE_PREVIEW = 8,
    HIDE_PROGRESS = 16,
};

// The "_hideKst" of a '_WM_' message that shows every cost centre again.
inline constexpr const char* kAllCostCentres = "-all-";

// Whether the mask is in force: one without a status bit, or with any other bit, hides nothing.
bool HidesOrders(int32_t mask);

bool IsStatusHidden(int32_t mask, int32_t orderStatus);

// Toggles the order status of '_HM_' {"_hideVal"} or the cost centre of '_WM_' {"_hideKst"} and
// stores the preferences. The caller asks for the rows to be rebuilt.
void ApplyHideMessage(const BMessage& message);
