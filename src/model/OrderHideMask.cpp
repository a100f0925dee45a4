/*
 * Translates an order's status into its bit of the hide mask and tests it there.
 */
#include "model/OrderHideMask.h"

#include "model/Order.h"
#include "settings/Prefs.h"

namespace {

constexpr int32 kAllHideBits = HIDE_BREAK | HIDE_CLOSED | HIDE_OPEN | HIDE_PREVIEW | HIDE_PROGRESS;

int32 BitOfStatus(int32 orderStatus)
{
    switch (orderStatus) {
    case kOrderPreview:
        return HIDE_PREVIEW;
    case kOrderActive:
        return HIDE_OPEN;
    case kOrderProgress:
        return HIDE_PROGRESS;
    case kOrderClosed:
        return HIDE_CLOSED;
    case kOrderBreak:
        return HIDE_BREAK;
    default:
        return HIDE_NONE;
    }
}

}

bool HidesOrders(int32 mask)
{
    // A mask beyond all known bits together counts as hiding nothing, and IsStatusHidden then
    // ignores even the known bits in it.
    return mask > HIDE_NONE && mask <= kAllHideBits;
}

bool IsStatusHidden(int32 mask, int32 orderStatus)
{
    return HidesOrders(mask) && (mask & BitOfStatus(orderStatus)) != 0;
}
