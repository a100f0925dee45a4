#include "app/WQApp.h"

#include "base/Alerts.h"
#include "base/FileTypes.h"
#include "base/ProgramBeep.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/backend/Backend.h"
#include "kit/interface/Alert.h"
#include "kit/tracker/FilePanel.h"
#include "model/ProjectDocument.h"
#include "model/STMoney.h"
#include "model/STWorker.h"
#include "settings/Prefs.h"
#include "settings/STLabel.h"
#include "settings/Settings.h"
#include "timeline/CalenderWin.h"

namespace {

// At a logout the display often goes before the signal comes.
void KeepWorkWithoutDisplay()
{
    ProjectLock lock;
    RescueUnsavedChanges();
    Setsettings();
}

}

WQApp::WQApp()
    : BApplication(kAppSignature)
{
    ProjectLock lock;
    if (!Getsettings()) {
        Setsettings();
        Getsettings();
    }
    add_system_beep_event(kBeepEvent);
    Prefs::getSTPrefs();
    STMoney::getSTMoney();
    STLabel::getSTLabel();
    ord_exist = wko_exist = false;
    kit::Backend::SetLossHandler(KeepWorkWithoutDisplay);

    auto* calendar = new CalenderWin(BRect(CWin_X, CWin_Y, CWin_X + CWin_W, CWin_Y + CWin_H));
    fWindows[kCalendarWindow] = BMessenger(calendar);
    ProjectLock::Released released;
    calendar->Show();
}

WQApp::~WQApp()
{
    // The windows go first: they use the lists and labels to the last, and leave their frames in the settings.
    fOpenPanel.reset();
    fSavePanel.reset();
    QuitOtherLoopers();

    ProjectLock lock;
    Setsettings();
    CloseOrder();
    CloseWorker();
    STMoney::getSTMoney()->DeleteMe();
    STLabel::getSTLabel()->DeleteMe();
}

void WQApp::DispatchMessage(BMessage* message, BHandler* handler)
{
    ProjectLock lock;
    BApplication::DispatchMessage(message, handler);
}

bool WQApp::QuitRequested()
{
    // A project is still open here when the request comes from a signal or from the date card. After a signal
    // nobody may be there to answer a question.
    const BMessage* request = CurrentMessage();
    if (request && request->HasInt32("signal"))
        RescueUnsavedChanges();
    else if (!SettleUnsavedChanges())
        return false;
    CloseOrder();
    CloseWorker();
    return true;
}

void WQApp::RefsReceived(BMessage* message)
{
    entry_ref ref;
    if (message->FindRef("refs", &ref) != B_OK)
        return;
    // OpenProjekt turns the file down, whatever its type, while a project is open.
    if (!STWorker::getSTWorker() && !IsNodeTypeOk(ref.Path(), kProjectFileType)) {
        AnyAlert("RR not a HVN-Project", "oops..");
        return;
    }

    BMessage request(B_SIMPLE_DATA);
    request.AddRef("refs", &ref);
    request.AddString("open_prefs", ref.Path());
    request.AddString("open", ref.name);
    OpenProjekt(&request);
}

void WQApp::AboutRequested()
{
    const std::string text
        = StringPrintf(" Harvetone %s\n \n Plans the work of a small firm's staff over a calendar.", kProgramVersion);
    ProjectLock::Released released;
    (new BAlert("About Harvetone", text.c_str(), "Close", nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))->Go();
}
