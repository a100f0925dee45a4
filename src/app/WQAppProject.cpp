/*
 * Carries out the commands that open, save, close and change the project. The worker and order
 * lists are reached through getters that answer null when there is no list, and the flags
 * wko_exist and ord_exist mirror that for the router. A command works on a list directly and then
 * tells the windows, either with SendCode to a single window or with PostMessage, which sends the
 * code through the router after the current command. Questions to the user and calls into a window
 * release the project lock, so record pointers must be fetched again afterwards.
 */
#include "app/WQApp.h"

#include "base/Alerts.h"
#include "base/FourCharCode.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "config/ConfigCard.h"
#include "kit/interface/Alert.h"
#include "kit/support/Trace.h"
#include "model/ProjectDocument.h"
#include "model/ProjectNames.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Notices.h"
#include "settings/Settings.h"

#include <unistd.h>

namespace {

constexpr int32 kMinGap = 1;
constexpr int32 kMaxGap = 14;

bool AcceptAsFileName(const std::string& name)
{
    if (IsProjectFileName(name))
        return true;
    AnyAlert(Tr("A project name cannot be empty, begin with a point or contain a slash."));
    return false;
}

// Answers true without asking when the path is that of the open project or when nothing is found
// there. AskQuestion would not do here, as it gives Escape to the first button, which is Replace.
bool AcceptReplacing(const std::string& path)
{
    if (path == ProjectPath() || access(path.c_str(), F_OK) != 0)
        return true;

    // As in the panel's own question, Cancel is the default: the Enter that confirmed the name may come twice.
    enum { kReplace, kCancel };
    const std::string question = path + "\n\n" + Tr("This file exists already. Replace it?");
    ProjectLock::Released released;
    auto* alert
        = new BAlert("", question.c_str(), Tr(" Replace "), Tr("Cancel"), nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT);
    alert->SetShortcut(kCancel, B_ESCAPE);
    // The enum follows the buttons from left to right, so any answer but 0 leaves the file alone.
    return alert->Go() == kReplace;
}

}

// The request names the project by a "refs" entry or by an "open" string, which wins as the name;
// a path in "open_prefs" takes the place of the ref's. Only when there is no path at all is one
// built in the projects folder, and only then must the name pass as a file name.
void WQApp::OpenProjekt(const BMessage* request)
{
    entry_ref ref;
    request->FindRef("refs", &ref);
    if (!request->HasString("open") && ref.name.empty()) {
        kit::Trace("Err Filename - no ref\n");
        return;
    }
    if (STWorker::getSTWorker()) {
        kit::Trace(" CANT APPEND.. \n");
        AnyAlert("Close Project first..", "OK");
        return;
    }

    const std::string name = ProjectNameOf(request->GetString("open", ref.name.c_str()));
    std::string path = ref.Path();
    request->FindString("open_prefs", &path);
    if (path.empty()) {
        if (!AcceptAsFileName(name))
            return;
        path = ProjectsFolder() + name + kProjectExtension;
    }
    if (!OpenDocument(path, name))
        return;

    // The router drops order and worker commands while ord_exist is false, so the flags are set
    // before anything is posted.
    ord_exist = wko_exist = true;
    PostMessage('WB_A');
    RetitleCalendar();
}

void WQApp::SaveProjekt(const BMessage*)
{
    if (!STWorker::getSTWorker()) {
        kit::Trace("App no Worker\n");
        return;
    }
    if (!SaveDocument())
        return;
    RetitleCalendar();
    PostMessage('SCLF');
}

void WQApp::SaveWithName(const BMessage* request)
{
    std::string typed;
    if (request->FindString("name", &typed) != B_OK && request->FindString("save_as", &typed) != B_OK) {
        kit::Trace("Err Filename\n");
        return;
    }
    if (!wko_exist || !ord_exist) {
        kit::Trace(wko_exist ? "no 0 return\n" : "no w return\n");
        return;
    }
    const std::string name = ProjectNameOf(typed);
    if (!AcceptAsFileName(name))
        return;

    entry_ref folder;
    const bool fromPanel = request->FindRef("directory", &folder) == B_OK;
    // If the panel reports a name typed without the extension, leaf differs from it and
    // AcceptReplacing is called. A request without a folder always goes through it.
    const std::string leaf = name + kProjectExtension;
    const std::string path = entry_ref((fromPanel ? folder.Path() : ProjectsFolder()) + "/" + leaf).Path();
    // The panel has asked about the very name that was typed, but not about one completed here.
    if (!(fromPanel && typed == leaf) && !AcceptReplacing(path))
        return;
    if (!SaveDocumentAs(path, name))
        return;

    // The editors are closed at once and built anew when the posted 'WQWO' and 'WQOO' come round,
    // the order window last. They open even if they were closed before the save.
    QuitWindow(kOrderWindow);
    QuitWindow(kWorkerWindow);
    RetitleCalendar();
    // The finance window names the project too.
    SendCode(kFinanceWindow, 'Oyes');
    for (uint32 code : { 'SCLF', 'WQWO', 'WQOO', 'WB_A' })
        PostMessage(code);
}

// The window goes first, so that it does not outlive the list it works on. QuitWindow releases the
// project lock, which is why the list is fetched only after it. CloseProject and CloseEverything
// call CloseWorker next, so ForgetDocument runs twice in a row.
void WQApp::CloseOrder()
{
    QuitWindow(kOrderWindow);
    SendCode(kFinanceWindow, '5000');
    ForgetDocument();
    if (STOrder* orders = STOrder::getSTOrder()) {
        orders->DeleteMe();
        DEFS_ORD_IO = "_";
    }
    ord_exist = false;
}

void WQApp::CloseWorker()
{
    QuitWindow(kWorkerWindow);
    ForgetDocument();
    if (STWorker* workers = STWorker::getSTWorker())
        workers->DeleteMe();
    wko_exist = false;
}

void WQApp::GetNameForNewFile(BMessage request)
{
    BPoint corner;
    WithWindow(kCalendarWindow, [&](BWindow& calendar) { corner = calendar.Frame().LeftTop(); });
    corner += BPoint(80, 80);
    if (request.what == 'NNA_')
        request.AddRect("_wsize", BRect(corner.x, corner.y, 300, 128));
    ConfigCard::getConfigCard(
        BRect(corner.x, corner.y, -1, -1), "", &request, ConfigCard::kNamePage, BRect(0, 0, 260, 88))
        ->Show();
}

void WQApp::DoWithOrder(const BMessage* message)
{
    STOrder* orders = STOrder::getSTOrder();
    if (!orders) {
        ord_exist = false;
        kit::Trace("DoWithOrder %s CANCELD\n", long2asc(message->what).c_str());
        return;
    }

    switch (message->what) {
    case 'C2PR':
        if (orders->lastSort == kNotSorted)
            kit::Trace("oops - restore priority \n");
        // The command changes to the other order: after a sort by plan date it posts 'OsDD', which
        // calls Sort2DeadDatum, and in every other case, an unsorted list included, 'OsPD'.
        PostMessage(orders->lastSort == kSortedByPlanDate ? 'OsDD' : 'OsPD');
        break;
    case 'OOF+':
        // ChangeMinimumGap checks no bounds, so the test stands here: 13 becomes 14, and 14 stays.
        if (orders->minimumGap < kMaxGap)
            ChangeMinimumGap(+1);
        break;
    case 'OOF-':
        if (orders->minimumGap > kMinGap)
            ChangeMinimumGap(-1);
        break;
    case 'OADD':
        // The window opens first, so that the notice naming the new order finds it.
        PostMessage('WQOO');
        orders->AddOrder();
        break;
    case 'O+TF':
        orders->AddOrderTemplate(message);
        break;
    case 'o_DL':
        orders->AllSameDeadline(kDeadlineForAll);
        break;
    case 'o-DL':
        orders->AllSameDeadline(kDeadlineAsMinimum);
        break;
    case 'o+DL':
        orders->AllSameDeadline(kDeadlineAsMaximum);
        break;
    case 'OCHA':
    case 'HUPD':
        orders->CheckAllOrders();
        SendCode(kCalendarWindow, 'WB_A');
        break;
    case 'OsDD':
    case 'OsPD':
        message->what == 'OsDD' ? orders->Sort2DeadDatum() : orders->Sort2PlanDatum();
        // Sent to the calendar alone, since a posted 'WB_A' would go to the statistics window too;
        // that one gets 'TUPD' instead.
        SendCode(kCalendarWindow, 'WB_A');
        PostMessage('TUPD');
        break;
    case 'OMK+':
        orders->MarkedMoveDay(kMoveEarlier);
        break;
    case 'OMK-':
        orders->MarkedMoveDay(kMoveLater);
        break;
    case 'OMRK':
        orders->MarkOrderX(message);
        break;
    case 'OPRL':
        orders->PrintListAsc();
        break;
    case 'OPRH':
        orders->UserDefOut(htm_form);
        break;
    case 'OPTS':
        orders->ScanOrderTimes();
        break;
    case 'OPTE':
        orders->OptimiertToLeftDay(kGapBetweenOrders);
        break;
    case 'OPTO':
        orders->OptimiertDiffTimesA();
        break;
    case 'OPTC':
        orders->OptimiertDiffTimesC();
        break;
    case 'OPTD':
        orders->OptimiertDiffTimesD(true);
        break;
    case 'OP|<':
        orders->OptimiertDiffTimesR();
        break;
    case 'RPDL':
        orders->RestorePDL();
        break;
    case 'OLCO':
        orders->SetLiveColors();
        break;
    default:
        kit::Trace("WQ-App::DoWithOrder? '%s'\n", long2asc(message->what).c_str());
    }
}

// The caller must have made sure that there is an order list. List and preferences take the same
// value, and the posted 'SW_U' is forwarded to the preferences window.
void WQApp::ChangeMinimumGap(int32 days)
{
    const int32 gap = STOrder::getSTOrder()->minimumGap += days;
    Prefs::getSTPrefs()->min_ord_offset = gap;
    PostMessage('SW_U');
    ToInfoPopper(Tr("min. Offset between Orders: ") + std::to_string(gap), kNoticeParameter, true);
}

void WQApp::DoWithWorker(const BMessage* message)
{
    STWorker* workers = STWorker::getSTWorker();
    if (!workers) {
        wko_exist = false;
        kit::Trace("DoWithWorker %s CANCELD\n", long2asc(message->what).c_str());
        return;
    }

    switch (message->what) {
    case 'HUPD':
        // The calendar needs no code from here, as HandleProjectMessage passes 'HUPD' on to it.
        workers->CheckAllWorkers();
        break;
    case 'WADD':
        workers->AddWorker();
        SendCode(kCalendarWindow, 'WB_A');
        break;
    case 'W+TF':
        workers->AddWorkerTemplate(message);
        SendCode(kCalendarWindow, 'WB_A');
        break;
    case 'WM2O':
        workers->MoveToOtherPlace(message);
        break;
    case 'WCST':
        workers->PrintKurzarbeitAsc();
        break;
    default:
        kit::Trace("WQ-App::DoWithWorker? '%s'\n", long2asc(message->what).c_str());
    }
}

void WQApp::DoWithHolidays(const BMessage* message)
{
    if (message->what != 'Hrel') {
        kit::Trace("WQ-App::DoWithHolidays? '%s'\n", long2asc(message->what).c_str());
        return;
    }

    // The project lock is held throughout, so no window sees the moment without a list.
    STHolidays::getSTHolidays()->DeleteMe();
    // Called for its effect alone: it makes the new list before workers and orders are checked
    // again.
    STHolidays::getSTHolidays();
    if (STWorker* workers = STWorker::getSTWorker())
        workers->CheckAllWorkers();
    if (STOrder* orders = STOrder::getSTOrder())
        orders->CheckAllOrders();
    // All three reach the calendar window; 'WBRA' goes to the statistics window as well.
    for (uint32 code : { 'WBRA', 'CVMO', 'Hrog' })
        PostMessage(code);
}
