#pragma once

#include "kit/support/SupportDefs.h"

class BMessage;

// Who got the key; some keys mean something only in some places.
enum KeySender : int32 {
    kKeyFromCalendarWindow = 1,
    kKeyFromOrderWindow,
    kKeyFromWorkerWindow,
    kKeyFromIconButton,
    kKeyFromKnob,
    kKeyFromSubjobBar,
    kKeyFromRow,
    kKeyFromTimeline,
    kKeyFromFinanceWindow,
    kKeyFromPreferencesWindow,
    kKeyFromDetailsWindow,
    kKeyFromSubjobPanel,
    kKeyFromStatisticsWindow,
    kKeyFromStatisticsView,
    kKeyFromMemoList,
    kKeyFromLinkList,
    kKeyFromPeoplePicker,
    kKeyFromHideMaskWindow,
};

// Posts the commands of a key-down message to the application, so that the function keys, Escape and the Control
// shortcuts work wherever the focus is. The sender is a KeySender; the tag only appears in the trace.
void KeyByOpen(long tag, const BMessage* message, int32 sender);

// Traces a key message.
void ShowWhatKeyPress(const BMessage* message, const char* text);
