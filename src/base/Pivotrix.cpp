#include "base/Pivotrix.h"

#include "app/Prefs.h"
#include "base/Datum.h"
#include "base/Edition.h"
#include "base/ProjectLock.h"
#include "kit/app/Application.h"

#include <cstdio>

namespace {

constexpr uint32 kDateExchange = '_QJT';
constexpr bigtime_t kStartUpTime = 200'000;

const char* CompanionSignature()
{
    return IsHarveztone() ? "application/x-vnd.QJ-Pivotrex" : "application/x-vnd.QJ-Pivotrix";
}

bool CompanionIsWanted()
{
    ProjectLock lock;
    return Prefs::getSTPrefs()->use_pivotrix;
}

// 10:15 local time on a day, which no change of the clocks moves to another day; -1 on failure.
int64 PresetTime(const qj_calday& day)
{
    tm time {};
    time.tm_year = day.year - 1900;
    time.tm_mon = day.month - 1;
    time.tm_mday = day.day;
    time.tm_hour = 10;
    time.tm_min = 15;
    time.tm_isdst = -1;
    const time_t seconds = mktime(&time);
    if (seconds == -1)
        std::printf("## error at mktime ##");
    return seconds;
}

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
        const BHandler* handler = looper.Target();
        if (handler != nullptr && handler == address && handler != be_app)
            return looper;
    }
    return {};
}

}

int32_t ExistPivotrix(int32_t start)
{
    std::printf("ExistPivotrix(): '%s', ", CompanionSignature());
    if (be_roster->IsRunning(CompanionSignature())) {
        std::printf(" is running, return\n");
        return 1;
    }

    entry_ref program;
    if (be_roster->FindApp(CompanionSignature(), &program) != B_OK) {
        std::printf("App not found :( \n");
        return 0;
    }
    std::printf("App found :) \n");
    if (start == 0 || be_roster->Launch(&program) != B_OK)
        return 1;

    // A request sent before the companion listens would be lost, so a slow start is waited for.
    constexpr int kMostWaits = 25;
    for (int waits = 0; waits < kMostWaits && !be_roster->IsRunning(CompanionSignature()); waits++)
        ProjectLock::Pause(kStartUpTime);
    return 1;
}

void AskPivotrix(const char* caption, const char* date, const BMessage* request)
{
    std::printf("AskPivotrix: '%s' | '%s'\n", caption, date);
    if (request == nullptr) {
        std::printf("AskPivotrix: oops Message=NULL\n");
        return;
    }
    if (!CompanionIsWanted()) {
        std::printf("AskPivotrix: don't use..\n");
        return;
    }
    ExistPivotrix(1);

    app_info self;
    be_app->GetAppInfo(&self);
    BMessage question(kDateExchange);
    question.AddString("_tar_signature_", self.signature);
    question.AddBool("_ask", true);
    question.AddInt64("_presetTime", PresetTime(str2CDay(date)));
    if (request->HasPointer("_TargetWin"))
        question.AddPointer("_TargetWin", request->GetPointer("_TargetWin"));
    if (request->HasInt32("_TargetMsg"))
        question.AddInt32("_TargetMsg", request->GetInt32("_TargetMsg"));
    question.AddString("_okName", "Date to WQ");
    be_roster->Broadcast(&question);
}

void FromPivotrix(const BMessage* answer)
{
    const bool dateWasChosen = answer->GetInt32(">stype") > 0;
    if (!dateWasChosen || !IsFromCompanion(*answer))
        return;

    BMessage date(*answer);
    date.what = answer->GetInt32("_TargetMsg", answer->what);
    if (answer->HasInt64(">time"))
        date.SetString("cday", Datum(static_cast<time_t>(answer->GetInt64(">time"))).Format("%Y/%m/%d"));
    OpenWindowAt(answer->GetPointer("_TargetWin")).SendMessage(&date);
}
