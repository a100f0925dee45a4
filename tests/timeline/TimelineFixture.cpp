/*
 * Runs the main window for the tests, with the application reduced to a recorder and a relay. A
 * message posted by a view reaches Route() and goes from there to the window registered for its
 * code, while Send() posts to the window directly. Both end in waiting until things are quiet, so
 * tests can read the result at once. The application and the window have their own threads, which
 * is why routes, records and views are touched under locks.
 */
#include "tests/timeline/TimelineFixture.h"

#include "base/ProjectGlobals.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"

#include <algorithm>

namespace {

// Codes that are not in this list are recorded and go no further, unless a test names a window for
// them with RouteTo().
constexpr uint32 kCalendarCodes[]
    = { 'AMOD', 'LMOD', 'XMOD', 'sA_1', 'CVPR', 'CMMO', 'DLMO', 'MOVX', 'WB_A', 'WBRA', 'WBRO', 'WBSO', 'WBKN', 'FixS',
          'FiyS', 'CFKS', 'OSRT', 'WdIS', 'DHdi', 'DAdi', 'DJdi', 'MIMG', 'Oyes', 'O_no', B_MOUSE_WHEEL_CHANGED };

// The tests of one program may run in one process.
void ResetSettings()
{
    DaStMode = DSM_LATE;
    PrevTime = 3;
    UserSNAP_IMG = "wqsnap.png";

    Prefs* prefs = Prefs::getSTPrefs();
    WBAR_H = prefs->bar_height;
    prefs->Cal_Names_Left = 125;
    prefs->order_hide = HIDE_BREAK;
    prefs->use_SmallSnapShot = true;
    prefs->add_infobar = prefs->cardOpen = prefs->orderWindowOpen = false;
    prefs->withoutHolidays = prefs->hideJobs = prefs->hide_Day_Hours = prefs->DontShowWorkerDays = false;
}

} // namespace

// The callback may run as soon as the application exists. It uses fRoutes, which is declared
// before fApp in the class and is therefore ready by then.
TimelineFixture::TimelineFixture()
    : fApp([this](BMessage* message) { Route(message); })
{
    // Comes before the window is created, so that it is built with these values and not with an
    // earlier test's.
    ResetSettings();
    {
        // The window's first post waits for this lock, and so finds the window.
        const ProjectLock lock;
        fWindow = new CalenderWin(kWindowFrame);
        for (uint32 code : kCalendarCodes)
            RouteTo(fWindow, code);
    }
    fWindow->Show();
    kit::driver::Settle();
}

TimelineFixture::~TimelineFixture()
{
    if (kit::MenuDriver::IsOpen())
        kit::MenuDriver::Dismiss();
    kit::driver::Settle();
    // Quit() needs the window locked and deletes it. The project goes afterwards, because the rows
    // refer to its orders and workers until then.
    if (fWindow->Lock())
        fWindow->Quit();
    fProject.reset();
    kit::driver::Settle();
}

void TimelineFixture::Route(BMessage* message)
{
    const ProjectLock lock;
    // The answer is stored before the message is passed on, so the window finds it already set.
    if (message->what == 'Oyes' || message->what == 'O_no')
        ord_exist = message->what == 'Oyes';
    if (message->what == 'OMRK' && STOrder::getSTOrder())
        STOrder::getSTOrder()->MarkOrderX(message);
    if (const auto route = fRoutes.find(message->what); route != fRoutes.end())
        route->second.SendMessage(message);
}

void TimelineFixture::RouteTo(BWindow* window, uint32 code)
{
    const ProjectLock lock;
    // A code has one receiver; a second call replaces the first.
    fRoutes[code] = BMessenger(window);
}

void TimelineFixture::OpenSample()
{
    fProject.emplace();
    ShowOpenedProject();
}

void TimelineFixture::Open(std::string_view text)
{
    fProject.emplace(text);
    ShowOpenedProject();
}

void TimelineFixture::ShowOpenedProject()
{
    // Lets the messages caused by the opening finish first. The rows are then built by 'WB_A', and
    // clearing comes last so that none of this counts as a test's own posts.
    kit::driver::Settle();
    Send('WB_A');
    Posts().Clear();
}

void TimelineFixture::Close()
{
    // The rows have to go before the project whose records they show.
    Locked([&] { Timeline()->RemoveWorkerBars(); });
    fProject.reset();
    // The project took its own stopped clock with it.
    SetFixedTime(Datum(kSampleProjectDay).Time());
    kit::driver::Settle();
}

void TimelineFixture::Send(uint32 code)
{
    Send(BMessage(code));
}

void TimelineFixture::Send(const BMessage& message)
{
    // PostMessage() copies the message, so a temporary will do. The caller must hold no lock, or
    // the wait below could not end.
    fWindow->PostMessage(&message);
    kit::driver::Settle();
}

void TimelineFixture::ShowMonths(int32 months)
{
    BMessage message('CVPR');
    message.AddInt32("H:value", months);
    Send(message);
}

void TimelineFixture::ShowOnlyOrder(std::string_view name)
{
    BMessage message('sA_1');
    // The lock is released again before Send() waits.
    message.AddInt32("xorder_id", Locked([&] { return Project().OrderNamed(name).id; }));
    Send(message);
}

std::vector<std::string> TimelineFixture::RowTitles()
{
    return Locked([&] {
        std::vector<std::string> titles;
        for (const WBalken* row : Timeline()->Rows())
            titles.push_back(row->Title());
        return titles;
    });
}

WBalken* TimelineFixture::Row(std::string_view title)
{
    return Locked([&] {
        // With equal titles the first row wins. An empty title finds the info row.
        const std::vector<WBalken*> rows = Timeline()->Rows();
        const auto found = std::ranges::find(rows, title, &WBalken::Title);
        return found == rows.end() ? nullptr : *found;
    });
}

Oknopf* TimelineFixture::Knob(std::string_view rowTitle, std::string_view label)
{
    // The return type is spelled out because a bare nullptr and a knob pointer would not give one
    // deduced type. The label must match as the knob shows it, which may be a shortened name.
    return Locked([&]() -> Oknopf* {
        const WBalken* row = Row(rowTitle);
        if (!row)
            return nullptr;
        const auto found = std::ranges::find(row->Knobs(), label, &Oknopf::Label);
        return found == row->Knobs().end() ? nullptr : *found;
    });
}

float TimelineFixture::DayWidth()
{
    return Locked([&] { return Timeline()->Geometry().DayWidth(); });
}
