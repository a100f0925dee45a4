/*
 * Enforces the order of open and ready subjobs, and puts off the alert until no rule object is
 * left on the thread. Apply only notes that an alert is due; the last destructor shows it.
 */
#include "model/HierarchyRule.h"

#include "base/Alerts.h"
#include "base/Drawing.h"
#include "base/ProgramBeep.h"
#include "base/Text.h"
#include "kit/interface/Window.h"
#include "model/Order.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

#include <utility>

namespace {

constexpr int32 kFlashes = 4;

// Counted per thread, so one thread's loop cannot hold back another's alert.
thread_local int32 tScopes = 0;
thread_local bool tAlertPending = false;

// The caller holds the project lock and so must not wait for a window that is busy.
void Flash(ProzBalken& bar)
{
    BWindow* window = bar.Window();
    if (!window || window->LockWithTimeout(0) != B_OK)
        return;
    FlashView(&bar, kFlashes);
    window->Unlock();
}

} // namespace

HierarchyRule::HierarchyRule()
{
    ++tScopes;
}

HierarchyRule::~HierarchyRule()
{
    if (--tScopes > 0 || !std::exchange(tAlertPending, false))
        return;
    ProgramBeep();
    AnyAlert(StringPrintf(" [x] %s \n ....SWITCH REMOVED !!", Tr("hierarchy to be maintained")));
}

void HierarchyRule::Apply(Order& order) const
{
    // Going forwards lets a reopened subjob affect the next: open, ready, ready ends with all
    // three open. The option is read again each time because the loop itself may switch it off.
    for (size_t i = 1; i < order.subjobs.size() && HasOption(kOptionKeepHierarchy); ++i) {
        ProzBalken& subjob = *order.subjobs[i];
        if (!order.subjobs[i - 1]->IsOpen() || subjob.status != kSubjobReady)
            continue;

        if (subjob.Parent()) {
            subjob.status = kSubjobOpen;
            Flash(subjob);
        } else {
            prefsdata &= ~kOptionKeepHierarchy;
            tAlertPending = true;
        }
    }
}
