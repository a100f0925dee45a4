/*
 * Finds and starts the companion program and passes its date answers on. Both directions identify
 * it by CompanionSignature, which depends on the edition. An answer is accepted only from a
 * running program with that signature, and it reaches a window only while that window is still
 * open.
 */
#include "base/Pivotrix.h"

#include "base/Datum.h"
#include "base/Edition.h"
#include "base/ProjectLock.h"
#include "kit/app/Application.h"
#include "kit/support/Trace.h"

namespace {

constexpr bigtime_t kStartUpTime = 200'000;

bool IsFromCompanion(const BMessage& message)
{
    app_info sender;
    return message.IsSourceRemote() && be_roster->GetRunningAppInfo(message.SourceTeam(), &sender) == B_OK
        && sender.signature == CompanionSignature();
}

// The address comes from another program, so it is compared with the running windows, never followed.
BMessenger OpenWindowAt(const void* address)
{
    for (const BMessenger& looper : BLooper::RunningLoopers()) {
        // Null is ruled out first, or an answer without an address would match a looper without a
        // handler.
        const BHandler* handler = looper.Target();
        if (handler != nullptr && handler == address && handler != be_app)
            return looper;
    }
    return {};
}

}

const char* CompanionSignature()
{
    return IsHarveztone() ? "application/x-vnd.QJ-Pivotrex" : "application/x-vnd.QJ-Pivotrix";
}

int32_t ExistPivotrix(int32_t start)
{
    kit::Trace("ExistPivotrix(): '%s', ", CompanionSignature());
    if (be_roster->IsRunning(CompanionSignature())) {
        kit::Trace(" is running, return\n");
        return 1;
    }

    entry_ref program;
    if (be_roster->FindApp(CompanionSignature(), &program) != B_OK) {
        kit::Trace("App not found :( \n");
        return 0;
    }
    kit::Trace("App found :) \n");
    // Being installed is enough for 1, even when no start was asked for or the launch failed.
    if (start == 0 || be_roster->Launch(&program) != B_OK)
        return 1;

    // A request sent before the companion listens would be lost, so a slow start is waited for.
    constexpr int kMostWaits = 25;
    // Waits at most 25 times 0.2 seconds, 5 seconds in all. Pause lets other threads use the
    // project lock meanwhile.
    for (int waits = 0; waits < kMostWaits && !be_roster->IsRunning(CompanionSignature()); waits++)
        ProjectLock::Pause(kStartUpTime);
    return 1;
}

void FromPivotrix(const BMessage* answer)
{
    const bool dateWasChosen = answer->GetInt32(">stype") > 0;
    if (!dateWasChosen || !IsFromCompanion(*answer))
        return;

    BMessage date(*answer);
    // The asking window gets the code it expects; without one the answer's own code stays.
    date.what = answer->GetInt32("_TargetMsg", answer->what);
    if (answer->HasInt64(">time"))
        date.SetString("cday", Datum(static_cast<time_t>(answer->GetInt64(">time"))).Format("%Y/%m/%d"));
    OpenWindowAt(answer->GetPointer("_TargetWin")).SendMessage(&date);
}
