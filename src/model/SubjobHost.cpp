/*
 * Finds a bar's host by testing whether its direct parent view is also a SubjobHost; a null bar
 * gives null.
 */
#include "model/SubjobHost.h"

#include "kit/interface/View.h"

SubjobHost* SubjobHost::Of(const BView* bar)
{
    return bar ? dynamic_cast<SubjobHost*>(bar->Parent()) : nullptr;
}
