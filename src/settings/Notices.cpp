/*
 * Brings short notices to the user, through the desktop's notification service or as an alert. The
 * user's switch is asked first, then the edition decides on the way, and a failed send ends in the
 * trace or an alert.
 */
#include "settings/Notices.h"

#include "base/Alerts.h"
#include "base/Edition.h"
#include "base/Icons.h"
#include "base/ProjectLock.h"
#include "kit/desktop/Notification.h"
#include "kit/support/Trace.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"

namespace {

constexpr const char* kNotificationService = "application/x-vnd.beclan.InfoPopper";

std::string Heading(int32_t kind)
{
    switch (kind) {
    case kNoticeParameter:
        return Tr("Parameter");
    case kNoticeExchange:
        return Tr("Exchange Info");
    case kNoticeUpdate:
        return "UPDATE-FUNCTION";
    default:
        return "";
    }
}

bool NoticesAreWanted()
{
    // Guards only the read of the preference; this lock is gone again before an alert or
    // notification is started.
    ProjectLock lock;
    return Prefs::getSTPrefs()->use_infopopper;
}

bool NotifyDesktop(const std::string& text, int32_t kind)
{
    ProjectLock::Released released;
    kit::DesktopNotification notification { Tr("Harvetone"), Heading(kind), text, IconPath(kApplicationIconFile) };
    return notification.Send() == B_OK;
}

}

void ToInfoPopper(const std::string& text, int32_t kind, bool show)
{
    if (!NoticesAreWanted()) {
        kit::Trace(" -%s\n", text.c_str());
        return;
    }
    if (!IsHarveztone()) {
        kit::Trace("PE/Haiku: HasNoInfoPopper! >\n[%s]\n", text.c_str());
        AnyAlert(text);
        return;
    }
    // Success ends here, so the trace and the alert below belong to a failed send alone.
    if (NotifyDesktop(text, kind))
        return;

    kit::Trace("Missing InfoPopper.. (%s) \n", kNotificationService);
    if (show)
        AnyAlert("\t...missing InfoPopper\n" + text);
}

void ToInfoServer(const std::string& text, int32_t kind, bool show)
{
    // Neither the user's switch nor the edition is asked here.
    if (show)
        AnyAlert("\t...missing InfoServer\n" + Heading(kind) + " - " + text);
}
