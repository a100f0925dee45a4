#include "widgets/PivotrixRequest.h"

#include "base/Datum.h"
#include "base/Pivotrix.h"
#include "base/ProjectLock.h"
#include "kit/app/Application.h"
#include "kit/app/Roster.h"
#include "kit/support/Trace.h"
#include "settings/Prefs.h"

namespace {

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
        kit::Trace("## error at mktime ##");
    return seconds;
}

}

void AskPivotrix(const char* caption, const char* date, const BMessage* request)
{
    kit::Trace("AskPivotrix: '%s' | '%s'\n", caption, date);
    if (request == nullptr) {
        kit::Trace("AskPivotrix: oops Message=NULL\n");
        return;
    }
    if (!CompanionIsWanted()) {
        kit::Trace("AskPivotrix: don't use..\n");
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
