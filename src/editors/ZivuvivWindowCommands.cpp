// The worker window's commands on the shown worker: its names, flag and region, deleting it, saving it as a
// template and filling it from a People file.

#include "editors/ZivuvivWindow.h"

#include "base/Alerts.h"
#include "base/Paths.h"
#include "base/Post.h"
#include "base/Text.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Trace.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

#include <string_view>

namespace {

constexpr std::string_view kTemplateExtension = ".wtp";
// A group name this short is no cost centre.
constexpr size_t kShortestCostCentre = 5;

}

// Takes over what is typed in the three text fields, also when the user has not pressed Enter.
void ZivuvivWindow::InputWNames()
{
    Worker* worker = ShownWorker();
    if (!worker)
        return;
    if (fName->Text() != worker->name)
        worker->NewWName(fName->Text());
    if (fAlias->Text() != worker->alias) {
        worker->NewWAlia(fAlias->Text());
        ShowPeopleState(*worker);
    }
    if (fCostCentre->Text() != worker->kostNr)
        worker->NewWKstl(fCostCentre->Text(), true);
}

void ZivuvivWindow::SetStressless()
{
    ShownWorker()->multiuse = fStressless->Value() == B_CONTROL_ON;
    BMessage notice('WBRA');
    notice.AddInt32("xworker", fShownIndex);
    PostToApp(notice);
}

void ZivuvivWindow::SetRegion(const BMessage* message)
{
    if (const int32 region = message->GetInt32("IFlag", 0); region != 0)
        ShownWorker()->NewRegion(static_cast<uint32>(region), true);
}

// The worker goes with its week and its days, so the user is asked first.
void ZivuvivWindow::DeleteThisWorker()
{
    STWorker* workers = STWorker::getSTWorker();
    Worker* worker = ShownWorker();
    if (!fDetailsEditing || !workers || !worker)
        return;
    if (workers->GetWMax() == 0) {
        AnyAlert(Tr(w_labs, 31));
        return;
    }
    if (worker->HasOpenJobs()) {
        AnyAlert(Tr(w_labs, 30));
        return;
    }
    const std::string question = worker->name + "\n\n" + Tr("Delete this worker?");
    if (AskQuestion(question, Tr("Cancel"), Tr("Delete")) != 1)
        return;

    // The question let go of the project lock: everything may have changed meanwhile.
    workers = STWorker::getSTWorker();
    worker = ShownWorker();
    if (!workers || !worker || workers->GetWMax() == 0 || worker->HasOpenJobs())
        return;
    workers->DeleteSingleWorker(workers->FindWorkerNrOverID(worker->id));

    fShown = nullptr;
    fShownIndex = kNoneShown;
    if ((workers = STWorker::getSTWorker()))
        ZeigeWorker(workers->GetWMax());
}

void ZivuvivWindow::SaveTemplate(const BMessage* message, int32 index)
{
    std::string name = message->GetString("name", "");
    if (name.ends_with(kTemplateExtension))
        name.resize(name.size() - kTemplateExtension.size());
    // A template stays in the templates folder, whatever the name says.
    name = ReplaceAll(name, "/", "-");
    message->PrintToStream();
    const std::string path = PathBesideProgram("templates", name, kTemplateExtension);
    kit::Trace("wst: [%s]\n[%s]\n", name.c_str(), path.c_str());

    const STWorker* workers = STWorker::getSTWorker();
    if (name.empty() || !workers || workers->GetWMax() < 0)
        return;
    if (workers->GetWorker(index)->SaveAsTempl(path) != 0)
        AnyAlert(std::string(Tr("The template could not be written:")) + "\n" + path);
    PostToApp('SCTM');
}

void ZivuvivWindow::SetFromPeople(Worker* worker, const BMessage* message)
{
    if (!fDetailsEditing)
        return;
    if (!message->HasString("people")) {
        kit::Trace("people not found \n");
        return;
    }
    if (!message->HasString("mail")) {
        kit::Trace("mail   not found \n");
        return;
    }
    if (!message->HasString("group"))
        kit::Trace("group  not found \n");

    const std::string name = message->GetString("people");
    const std::string mail = message->GetString("mail");
    const std::string group = message->GetString("group", "");
    const STWorker* workers = STWorker::getSTWorker();
    if (workers->ExistWorker(name, mail) == 2) {
        AnyAlert(name + " \n" + mail + " \n" + "\n\t..is always in Vuroriduz-List !");
        return;
    }
    worker->NewWName(name);
    worker->NewWAlia(mail);
    if (group.size() >= kShortestCostCentre)
        worker->NewWKstl(group, true);

    fShownIndex = kNoneShown;
    ZeigeWorker(w_ptr);
}
