/*
 * Takes a message through three handlers in turn, and the first that knows the code ends the
 * search: Forward hands it unchanged to windows, HandleProjectMessage runs the commands on lists,
 * files and panels, and HandleWindowMessage opens, activates and closes windows. The windows are
 * known by their messengers in fWindows, which SendToClass and WithWindow look up by class.
 * SendCode goes straight to one window, whereas a posted code comes back through the same handlers
 * later. The handlers run with the project lock held, and WithWindow gives it up while it works on
 * a window.
 */
#include "app/WQApp.h"

#include "app/HelpPage.h"
#include "base/Alerts.h"
#include "base/FourCharCode.h"
#include "base/Output.h"
#include "base/Pivotrix.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "config/ConfWin.h"
#include "config/ConfigCard.h"
#include "editors/OEditWin.h"
#include "editors/OrderWindow.h"
#include "editors/ZivuvivWindow.h"
#include "kit/interface/Alert.h"
#include "kit/support/Trace.h"
#include "model/ProjectDocument.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "reports/BirthdayPage.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "stats/MnyWin.h"
#include "stats/TartWin.h"
#include "timeline/CalenderWin.h"
#include "timeline/HideWin.h"

#include <span>

namespace {

// A code may stand under several windows and then goes to each. Since Forward runs first, a code
// listed in a route does not reach the handlers after it. SendToClass also takes the table as its
// list of known classes, so a new window needs a route here.
struct Route {
    WQApp::WindowClass window;
    std::vector<uint32> codes;
};

// The codes that pass through unchanged.
const Route kRoutes[] = {
    { WQApp::kWorkerWindow,
        { '3000', '3123', 'DAYT', 'DAYa', 'DAYm', 'DAYp', 'DAYs', 'GRWW', 'GrWW', 'L4PE', 'W2dt', 'WD_1', 'WD_2',
            'WD_3', 'WD_4', 'WD_5', 'WD_6', 'WD_8', 'WD_9', 'WNA_', 'WOPR', 'WSAM', 'WUI!', 'WUI+', 'WUI-', 'WUIx',
            'WUIz', 'W_ID', 'CCAC' } },
    { WQApp::kOrderWindow,
        { '2000', '2123', 'GROW', 'GrOW', 'MTbe', 'MTmy', 'O2dt', 'OADW', 'OA_U', 'OBWD', 'OCHK', 'ODel', 'OFWD',
            'OMai', 'ONA_', 'ORPR', 'OSAM', 'OSUM', 'OTID', 'OTIW', 'OUIx', 'OUPU', 'OxSS', 'PBIF', 'PBRU', 'eMem' } },
    { WQApp::kCalendarWindow,
        { '1235', 'AMOD', 'CBUP', 'CFKS', 'CILL', 'CMMO', 'CSWD', 'CURL', 'CVMO', 'CVPR', 'CaWH', 'DATA', 'DAdi',
            'DHdi', 'DJdi', 'DLMO', 'FixS', 'FiyS', 'Hrog', 'LMOD', 'MIMG', 'MOVX', 'O+TE', 'OSRT', 'SCLF', 'SCTM',
            'VICU', 'W+TE', 'WBKN', 'WBRA', 'WBRO', 'WBSO', 'WB_A', 'WdIS', 'XMOD', '_PRW', 'sA_0', 'sA_1', 'sA_3',
            'sA_5', 'sA_6', 'CCAC' } },
    { WQApp::kFinanceWindow, { '5000', 'MN_x', 'MNwi', 'MNwk', 'MT__' } },
    { WQApp::kStatisticsWindow, { '4123', 'TIMG', 'TUPD', 'WB_A', 'WBRA' } },
    { WQApp::kPreferencesWindow, { '6000', 'SW_U', 'SW_b', 'SW_p', 'SW_x' } },
    { WQApp::kDetailsWindow, { '8000', 'EPTR' } },
    { WQApp::kHideMaskWindow, { '9000', 'Hres' } },
    { WQApp::kCardWindow, { 'CCCU' } },
};

// The card's pages send these to the card itself; should one reach the application, it goes no further.
constexpr uint32 kCardPageCodes[] = { 'HD1k', 'HD2k', 'HFLG', 'HGM1', 'HGM2', 'HGM3', 'HGMO', 'KADU', 'KMDA', 'KMDB',
    'KMVW', 'KUDS', 'Kone', 'Ktwo', 'XADU', 'XMDA', 'XMDB', 'XMVW', 'XUDS', 'Xone', 'Xtwo', 'YADU', 'YMDA', 'YRXU',
    'YUDS', 'Yone', 'ZADU', 'ZMDA', 'ZMDB', 'ZMVW', 'ZUDS', 'Zone', 'Ztwo' };

// Each code here has its case in DoWithOrder, so a new command needs both. 'HUPD' has a case there
// but is left out, as it concerns the workers and the calendar too.
constexpr uint32 kOrderCommands[] = { 'o-DL', 'o_DL', 'o+DL', 'RPDL', 'OOF-', 'OOF+', 'OP|<', 'OPTO', 'OPTS', 'OPTC',
    'OPTD', 'OPTE', 'OPRH', 'OPRL', 'OMRK', 'OMK+', 'OMK-', 'OLCO', 'OCHA', 'O+TF', 'OsPD', 'OsDD', 'OADD', 'C2PR' };
constexpr uint32 kWorkerCommands[] = { 'WM2O', 'WADD', 'W+TF' };
constexpr uint32 kPanelCommands[] = { 'fpOP', 'fSSA', 'fwLT', 'foLT', 'fwST', 'foST', 'f_LT' };

// Turns a position and a size into edges: 100, 50, 300, 200 gives a frame from (100, 50) to (400,
// 250).
BRect FrameAt(float x, float y, float width, float height)
{
    return { x, y, x + width, y + height };
}

// The desktop had nothing to open a file with, so the user learns where it lies. The application goes on meanwhile.
void TellWhereTheFileLies(const std::string& path)
{
    const std::string text
        = std::string(Tr("No program could open this file. You can open it yourself:")) + "\n" + path;
    auto* alert
        = new BAlert("-----aA-----", text.c_str(), kOkButton, nullptr, nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT);
    alert->Go(nullptr);
}

}

void WQApp::MessageReceived(BMessage* message)
{
    if (Forward(message) || HandleProjectMessage(message) || HandleWindowMessage(message))
        return;

    switch (message->what) {
    case 'help':
        FindSomeReadMe();
        break;
    case '_QJT':
        FromPivotrix(message);
        break;
    case '8889':
        OpenFileWithTracker(BirthdayPagePath().c_str(), 1);
        break;
    case kOpeningFailed:
        TellWhereTheFileLies(message->GetString("path", ""));
        break;
    case 'qjCL':
    case 'YNAM':
    case 'HVNc':
        break;
    default:
        kit::Trace("Default WQ-App: '%s'\n", long2asc(message->what).c_str());
        BApplication::MessageReceived(message);
    }
}

// Does not stop at the first hit: 'WB_A' goes to the calendar and the statistics window, 'CCAC' to
// the worker window and the calendar. The answer is true even if those windows are closed, so the
// code is not tried elsewhere.
bool WQApp::Forward(const BMessage* message)
{
    bool forwarded = false;
    for (const Route& route : kRoutes) {
        if (!IsOneOf(message->what, route.codes))
            continue;
        SendToClass(route.window, message);
        forwarded = true;
    }
    return forwarded;
}

bool WQApp::HandleProjectMessage(const BMessage* message)
{
    if (IsOneOf(message->what, kOrderCommands)) {
        if (ord_exist)
            DoWithOrder(message);
        return true;
    }
    if (IsOneOf(message->what, kWorkerCommands)) {
        if (ord_exist)
            DoWithWorker(message);
        return true;
    }
    if (IsOneOf(message->what, kCardPageCodes))
        return true;
    if (IsOneOf(message->what, kPanelCommands)) {
        FilePanelStuff(message);
        return true;
    }

    switch (message->what) {
    case 'OPEN':
        if (!wko_exist)
            SendCode(kCalendarWindow, 'LMOD');
        OpenProjekt(message);
        break;
    case 'SAS_':
        SaveWithName(message);
        break;
    case 'S_DA':
        SaveProjekt(message);
        break;
    case 'X_OW':
        CloseProject();
        break;
    case 'WQCC':
        CloseEverything();
        break;
    case 'NewN':
        GetNameForNewFile(BMessage('NNA_'));
        break;
    case 'NwOT':
        GetNameForNewFile(BMessage('ONA_'));
        break;
    case 'NwWT':
        GetNameForNewFile(BMessage('WNA_'));
        break;
    // A notice may arrive after the next list was made or deleted, so the flags follow the lists themselves.
    case 'Oyes':
    case 'O_no':
        ord_exist = STOrder::getSTOrder();
        // These two codes must stay out of kRoutes, or Forward would take them and the flag above
        // would no longer be set.
        SendToClass(kCalendarWindow, message);
        SendToClass(kFinanceWindow, message);
        break;
    case 'Wyes':
    case 'W_no':
        wko_exist = STWorker::getSTWorker();
        break;
    case 'HUPD':
        // No flag is asked, as both methods look for their list themselves. Workers are checked
        // before orders, and the calendar hears of it last.
        DoWithWorker(message);
        DoWithOrder(message);
        SendToClass(kCalendarWindow, message);
        break;
    case 'WCST':
        DoWithWorker(message);
        break;
    case 'Hrel':
        DoWithHolidays(message);
        break;
    default:
        return false;
    }
    return true;
}

bool WQApp::HandleWindowMessage(const BMessage* message)
{
    switch (message->what) {
    case 'PREF':
        ActivateOrOpen(kPreferencesWindow, [] { return ConfWin::getConfWin(Prefs::getSTPrefs()->c_win_rect); });
        break;
    case 'TART':
        ActivateOrOpen(kStatisticsWindow,
            [] { return TartWin::getTartWin(FrameAt(SWin_X, SWin_Y, SWin_W, SWin_H), BMessage('_TW_')); });
        break;
    case 'WQMO':
        ActivateOrOpen(kFinanceWindow, [] { return MnyWin::getMnyWin(FrameAt(MWin_X, MWin_Y, MWin_W, MWin_H)); });
        break;
    case 'WQWO':
        ShowEditor(kWorkerWindow);
        break;
    case 'WQOO':
        ShowEditor(kOrderWindow);
        break;
    case 'H000':
        ActivateOrOpen(kHideMaskWindow, [] { return HideWin::getHideWin(BRect(100, 100, 400, 400)); });
        break;
    case 'E000':
        ActivateOrOpen(kDetailsWindow, [] { return OEditWin::getOwnEditWin(BRect(100, 100, 300, 300)); });
        // The slot is filled by now, so the message also reaches a window that was opened just
        // before.
        SendToClass(kDetailsWindow, message);
        break;
    case 'WQCO':
        WithWindow(kCalendarWindow, [](BWindow& window) { window.Activate(); });
        break;
    case '4000':
    case 'T_CW':
        SendCode(kStatisticsWindow, B_QUIT_REQUESTED);
        break;
    case 'TARC':
    case 'WQWC':
    case 'WQOC':
    case 'WQMC':
    case 'WQPC':
        break;
    case 'WQEC':
        kit::Trace("oeWin=NULL\n");
        break;
    case 'WQHI':
        kit::Trace("hiWin=NULL\n");
        break;
    case 'WQTO':
    case 'WQTC':
        Prefs::getSTPrefs()->cardOpen = message->what == 'WQTO';
        // The card is not opened through ActivateOrOpen, so its slot follows its notices. After
        // 'WQTC' it holds an empty messenger, and codes for the card come to nothing.
        fWindows[kCardWindow] = message->what == 'WQTO' ? ConfigCard::OpenCard() : BMessenger();
        break;
    case B_LOCALE_CHANGED:
    case 'sMLC':
        SendCode(kWorkerWindow, '3000');
        SendCode(kOrderWindow, '2000');
        // This code must go straight to the window: posted to the application, '4000' would make
        // it ask the statistics window to quit.
        SendCode(kStatisticsWindow, '4000');
        SendCode(kFinanceWindow, '5000');
        SendCode(kPreferencesWindow, '6000');
        break;
    case 'WDel':
        SendCode(kCalendarWindow, 'AMOD');
        SendToClass(kWorkerWindow, message);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        if (ord_exist)
            SendToClass(kCalendarWindow, message);
        break;
    default:
        return false;
    }
    return true;
}

// Class 5 stands for 3. A class without a route, such as 7, is only traced. A window that was
// never opened gets an empty slot in fWindows, and sending to that does nothing.
void WQApp::SendToClass(int32 windowClass, const BMessage* message)
{
    if (windowClass == kCalendarWindowAlias)
        windowClass = kCalendarWindow;
    if (std::ranges::find(kRoutes, windowClass, &Route::window) == std::end(kRoutes))
        kit::Trace("SendToClass: witch? %d \n", windowClass);
    else
        fWindows[windowClass].SendMessage(message);
}

void WQApp::SendCode(WindowClass windowClass, uint32 what)
{
    const BMessage message(what);
    SendToClass(windowClass, &message);
}

// The window may go away while the project lock is released, so LockTarget has to confirm that it
// is still there. The action runs without the project lock and must not count on records staying
// as they were.
bool WQApp::WithWindow(WindowClass windowClass, const std::function<void(BWindow&)>& action)
{
    const BMessenger slot = fWindows[windowClass];
    if (!slot.IsValid())
        return false;
    ProjectLock::Released released;
    if (!slot.LockTarget())
        return false;
    auto* window = static_cast<BWindow*>(slot.Target());
    action(*window);
    // After QuitWindow's action the window is gone and its messenger invalid, so the pointer must
    // not be used again. The answer is still true, because the window was there.
    if (slot.IsValid())
        window->Unlock();
    return true;
}

// WithWindow has taken the project lock back by the time open() runs. The messenger stored here is
// what makes the next call activate the window instead of opening it again.
void WQApp::ActivateOrOpen(WindowClass windowClass, const std::function<BWindow*()>& open)
{
    if (!WithWindow(windowClass, [](BWindow& window) { window.Activate(); }))
        fWindows[windowClass] = BMessenger(open());
}

// The worker window and the order window take turns in being active.
void WQApp::ShowEditor(WindowClass editor)
{
    if (fWindows[editor].IsValid())
        WithWindow(
            editor == kWorkerWindow ? kOrderWindow : kWorkerWindow, [](BWindow& other) { other.Activate(false); });

    ActivateOrOpen(editor, [editor] {
        BWindow* window;
        if (editor == kWorkerWindow)
            window = new ZivuvivWindow(FrameAt(WWin_X, WWin_Y, WWin_W, WWin_H));
        else
            window = new OrderWindow(FrameAt(OWin_X, OWin_Y, OWin_W, OWin_H));
        window->Show();
        return window;
    });
}

// Quit ends the window at once, without the question that B_QUIT_REQUESTED would put to it. On
// return the window is gone, so the caller can go on to delete the list behind it.
void WQApp::QuitWindow(WindowClass windowClass)
{
    WithWindow(windowClass, [](BWindow& window) { window.Quit(); });
}

void WQApp::RetitleCalendar()
{
    WithWindow(kCalendarWindow, [](BWindow& window) { static_cast<CalenderWin&>(window).SetCalTitle(); });
}

void WQApp::CloseProject()
{
    // Nothing has been closed at this point, so a refusal keeps the lists and windows, and only
    // the calendar is told.
    if (!SettleUnsavedChanges()) {
        SendCode(kCalendarWindow, 'Oyes');
        SendCode(kCalendarWindow, 'WB_A');
        return;
    }
    SendCode(kCalendarWindow, 'CaWH');
    // Posted, so the statistics window is asked to quit only after this method has returned.
    PostMessage('T_CW');
    CloseOrder();
    CloseWorker();
    SendCode(kCalendarWindow, 'LMOD');
    SendCode(kCalendarWindow, 'VICU');
    RetitleCalendar();
}

// The quit requests are only sent, so an editor may still be open when the lists are to go.
// CloseOrder and CloseWorker therefore quit the editors themselves before deleting. The
// application's own quit is posted last and handled after all this.
void WQApp::CloseEverything()
{
    for (WindowClass window : { kPreferencesWindow, kFinanceWindow, kStatisticsWindow, kOrderWindow, kWorkerWindow })
        SendCode(window, B_QUIT_REQUESTED);
    SendCode(kHideMaskWindow, '9000');
    // The calendar window is closing for good, so it is too late to offer Cancel.
    RescueUnsavedChanges();
    CloseOrder();
    CloseWorker();
    PostMessage(B_QUIT_REQUESTED);
}
