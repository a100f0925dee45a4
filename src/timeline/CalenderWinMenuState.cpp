// Which of the main window's menu items and tool buttons are enabled and marked.

#include "timeline/CalenderWin.h"

#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalBack.h"
#include "timeline/CalView.h"
#include "timeline/MainMenuBar.h"
#include "timeline/MainToolBar.h"
#include "widgets/XButton.h"

namespace {

// The arrays behind these lists last as long as the program because the lists are declared at
// namespace scope, so the loops below can copy the lists freely.
constexpr std::initializer_list<uint32> kOptimiserPasses = { 'OPTO', 'OPTE', 'OPTD', 'OPTC', 'OP|<' };
constexpr std::initializer_list<uint32> kSwitches = { 'WdIS', 'DHdi', 'DAdi', 'DJdi' };
constexpr std::initializer_list<uint32> kSorts = { 'OsDD', 'OsPD' };
constexpr std::initializer_list<uint32> kAdditions = { 'WADD', 'fwLT', 'OADD', 'foLT' };
constexpr std::initializer_list<uint32> kDayCards = { 'CURL', 'CILL', 'CSWD' };

// A worker's client copy of a project lets that worker change little.
bool IsRestricted()
{
    // Without a project this is false, so callers that need one must test for it themselves.
    const STOrder* orders = STOrder::getSTOrder();
    return orders && orders->restrictedWorkerID > 0;
}

} // namespace

// The argument is what the caller announces, while SetMenuToUser() looks at the data itself. The
// two can differ while LeaveProject() runs, since the project is then still open.
void CalenderWin::SetMenuTo(bool project)
{
    fMenuBar->Enable({ 'fpOP' }, !project);
    for (const auto& group : { kSwitches, kSorts, kOptimiserPasses })
        fMenuBar->Enable(group, project);
    MarkSwitches();
    fToolBar->Enable({ 'WQWO', 'WQOO', 'TART' }, project);
    SetMenuToUser();
}

void CalenderWin::SetMenuToUser()
{
    const bool project = STOrder::getSTOrder() != nullptr;
    // Rows that are still in the timeline count like an open project, so 'X_OW' stays enabled and
    // 'NewN' disabled until they are gone. Exactly one of the two is enabled here.
    const bool rows = project || fTimeline->Body()->CountChildren() > 0;
    fMenuBar->Enable({ 'X_OW' }, rows);
    fMenuBar->Enable({ 'NewN' }, !rows);
    fMenuBar->Enable({ 'S_DA', 'fSSA', 'OPRH', 'OPRL' }, project);
    fMenuBar->Enable(kAdditions, project && !IsRestricted());
    fToolBar->Enable({ 'MIMG' }, project);
    // HideWin answers this code by setting its boxes from the data again.
    PostToApp('Hres');
    SetHdyMenu();
}

void CalenderWin::SetMenuToFail(bool project)
{
    SetCalTitle();
    // A caller's true is not enough: without ord_exist the menus go to the state for no project.
    project = project && ord_exist;
    fMenuBar->Enable({ 'fpOP', 'NewN' }, !project);
    fMenuBar->Enable({ 'X_OW', 'S_DA', 'fSSA', 'AMOD', 'XMOD', 'WCST', 'OLCO', 'OPRH', 'OPRL' }, project);
    for (const auto& group : { kSwitches, kSorts, kAdditions, kDayCards, kOptimiserPasses })
        fMenuBar->Enable(group, project);
    fMenuBar->Enable({ 'RPDL' }, false);
    fMenuBar->Mark('OLCO', false);
    MarkSwitches();
    fToolBar->Enable({ 'WQWO', 'WQOO', 'AMOD', 'XMOD', 'C2PR', 'TART', 'MIMG' }, project);

    // The undo item follows the timeline's header.
    fTimeline->Body()->DrawSeeMode();
    // The groups above were enabled as a whole. SetMenuTo() leads to SetMenuToUser() and
    // SetHdyMenu(), which take back what a restricted worker or an open card window rules out, so
    // this has to come last.
    if (project)
        SetMenuTo(true);
    else
        PostToApp('Hres'); // only now is the worker list gone
}

void CalenderWin::MarkSwitches()
{
    const Prefs* prefs = Prefs::getSTPrefs();
    fMenuBar->Mark('WdIS', prefs->withoutHolidays);
    fMenuBar->Mark('DHdi', prefs->hide_Day_Hours);
    fMenuBar->Mark('DAdi', prefs->DontShowWorkerDays);
    fMenuBar->Mark('DJdi', prefs->hideJobs);
}

void CalenderWin::MarkDisplayMode()
{
    // DSM_AP1 has no entry, so in that mode no item is marked and no button lit.
    constexpr std::pair<uint32, int32> kModes[] = { { 'AMOD', DSM_LAST }, { 'LMOD', DSM_LATE }, { 'XMOD', DSM_ORBA } };
    for (const auto& [code, mode] : kModes) {
        fMenuBar->Mark(code, mode == DaStMode);
        fToolBar->Button(code)->SetSpot(mode == DaStMode, true);
    }

    fMenuBar->Enable(kSorts, DaStMode == DSM_ORBA);
    // The marks are dropped on each call and come back only through SetMenuSortBy(), which
    // RestoreMenuState() therefore calls after this method.
    for (uint32 code : kSorts)
        fMenuBar->Mark(code, false);
    // DSM_AP1 leaves the button as it was; of the other modes, DSM_LAST disables it.
    if (DaStMode != DSM_AP1)
        fToolBar->Enable({ 'C2PR' }, DaStMode != DSM_LAST);
}

void CalenderWin::SetCalScala()
{
    fMenuBar->MarkMonths(fTimeline->GetPrevTime());
}

void CalenderWin::SetMenuSortBy()
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return;

    // There are three cases: by deadline, by plan date, or neither. In the last one the items are
    // disabled and unmarked, and the button is disabled too. A sorted list changes the button's
    // icon but does not enable the button.
    const bool byDeadline = orders->lastSort == kSortedByDeadline;
    const bool sorted = byDeadline || orders->lastSort == kSortedByPlanDate;
    fMenuBar->Enable({ 'OsDD', 'OsPD', 'OLCO' }, sorted);
    fMenuBar->Mark('OsDD', byDeadline);
    fMenuBar->Mark('OsPD', sorted && !byDeadline);
    fMenuBar->Mark('OLCO', sorted && Order::UseLiveCol);
    if (sorted)
        fToolBar->Button('C2PR')->SetBitmap(byDeadline ? XButton::kIconByDeadline : XButton::kIconByPlanDate);
    else
        fToolBar->Enable({ 'C2PR' }, false);
}

void CalenderWin::SetOrderOptMenu()
{
    // Without a project the items keep their state.
    if (const STOrder* orders = STOrder::getSTOrder())
        fMenuBar->Enable(kOptimiserPasses, !orders->nothingMoved);
}

// There is only one card window, so all its pages wait while it is open.
void CalenderWin::SetHdyMenu()
{
    const bool free = !Prefs::getSTPrefs()->cardOpen;
    const bool project = STOrder::getSTOrder() != nullptr;
    // The holidays page depends on an option and not on a project. Of the other three, only 'CSWD'
    // stays open to a restricted worker.
    fMenuBar->Enable({ 'Hchg' }, free && HasOption(kOptionUseHolidays));
    fMenuBar->Enable({ 'CURL', 'CILL' }, free && project && !IsRestricted());
    fMenuBar->Enable({ 'CSWD' }, free && project);
}

void CalenderWin::SetMenuCCard()
{
    kit::Trace("CalenderWin::SetMenuCCard()\n");
    SetHdyMenu();
}

// For a new menu bar, which has every item enabled and none marked.
void CalenderWin::RestoreMenuState()
{
    // Comes first because it switches whole groups; the calls after it refine single items.
    SetMenuToFail(STOrder::getSTOrder() != nullptr);
    SetCalScala();
    MarkDisplayMode();
    SetMenuSortBy();
    SetOrderOptMenu();
    SetHdyMenu();
}
