#pragma once

class BMessage;

// Asks the companion for a date, starting from `date` (YYYY/MM/DD), unless the preferences say not to use it. The
// request names the window that wants the answer ("_TargetWin", a BWindow pointer) and the code it expects
// ("_TargetMsg"). The answer comes back through FromPivotrix.
void AskPivotrix(const char* caption, const char* date, const BMessage* request);
