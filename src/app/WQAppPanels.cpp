/*
 * Turns a request into an open or save panel, driven by one table that pairs each request with the
 * code the panel sends back. That code reaches the application as a message of its own: 'OPEN' and
 * 'SAS_' lead to the project commands, 'W+TF' and 'O+TF' to the worker and order commands, while
 * 'WNA_' and 'ONA_' are forwarded to the editor windows. One open panel and one save panel are
 * kept and fitted out anew for each request.
 */
#include "app/WQApp.h"

#include "base/CalDay.h"
#include "base/Paths.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/Window.h"
#include "kit/tracker/FilePanel.h"
#include "model/ProjectDocument.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

namespace {

struct PanelSetup {
    uint32 request;
    file_panel_mode mode;
    uint32 reply;
    std::string_view extension;
    LabelText title;
};

constexpr PanelSetup kSetups[] = {
    { 'fpOP', B_OPEN_PANEL, 'OPEN', kProjectExtension, "Open" },
    { 'fSSA', B_SAVE_PANEL, 'SAS_', kProjectExtension, "Projectname:" },
    { 'fwLT', B_OPEN_PANEL, 'W+TF', ".wtp", "Add WTemplate" },
    { 'foLT', B_OPEN_PANEL, 'O+TF', ".otp", "Add OTemplate" },
    { 'fwST', B_SAVE_PANEL, 'WNA_', ".wtp", "Workertemplate Name:" },
    { 'foST', B_SAVE_PANEL, 'ONA_', ".otp", "Ordertemplate Name:" },
};

// A template is named after the selected worker or the marked order; with none, "newname" is
// proposed. On March 5, 2027 a project gets "Proj_20270305".
std::string ProposedName(uint32 request)
{
    const STWorker* workers = STWorker::getSTWorker();
    const STOrder* orders = STOrder::getSTOrder();
    const Worker* worker = workers ? workers->selected.Get() : nullptr;
    const Order* order = orders ? orders->GetOrder(orders->markedIndex) : nullptr;

    if (const qj_calday today = Today(); request == 'fSSA')
        return StringPrintf("Proj_%02d%02d%02d", today.year, today.month, today.day);
    if (request == 'fwST' && worker)
        return StringPrintf("%s_%02dh", worker->name.c_str(), worker->weekHours);
    if (request == 'foST' && order)
        return StringPrintf("%s_%dh", order->name.c_str(), order->allHours);
    return "newname";
}

}

void WQApp::FilePanelStuff(const BMessage* request)
{
    const PanelSetup* setup = std::ranges::find(kSetups, request->what, &PanelSetup::request);
    if (setup == std::end(kSetups))
        return;
    const std::string folder
        = setup->extension == kProjectExtension ? ProjectsFolder() : PathBesideProgram("templates");
    // Order numbers such as "12/2027" are common, but no file can be called so.
    const std::string name = ReplaceAll(ProposedName(request->what), "/", "-");

    // The name has to be read from the records before this point, as they may change once the lock
    // is released.
    ProjectLock::Released released;
    std::unique_ptr<BFilePanel>& panel = setup->mode == B_OPEN_PANEL ? fOpenPanel : fSavePanel;
    if (!panel)
        panel = std::make_unique<BFilePanel>(setup->mode, &be_app_messenger, nullptr, 0, false);

    const BMessage reply(setup->reply);
    panel->SetMessage(&reply);
    // Both panels share this filter and outlive the request, so everything that differs between
    // requests is set again here.
    fFileFilter.SetExtension(std::string(setup->extension));
    panel->SetRefFilter(&fFileFilter);
    panel->SetPanelDirectory(folder.c_str());
    if (setup->mode == B_SAVE_PANEL)
        panel->SetSaveText(name.c_str());
    panel->SetButtonLabel(B_DEFAULT_BUTTON, setup->mode == B_SAVE_PANEL ? Tr("Save") : Tr("Open"));
    panel->SetButtonLabel(B_CANCEL_BUTTON, Tr("Cancel"));
    panel->Window()->SetTitle(Tr(setup->title));
    panel->Show();
}
