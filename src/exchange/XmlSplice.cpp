#include "exchange/XmlSplice.h"

#include "base/Alerts.h"
#include "base/FileTypes.h"
#include "base/Paths.h"
#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "exchange/XmlImport.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"
#include "model/ProjectDocument.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

#include <algorithm>
#include <filesystem>

namespace {

// Far beyond a small firm's project. Every record is compared with those before it, so a file with many
// more would hold up the program for minutes.
constexpr size_t kMaxFileSize = size_t { 16 } << 20;
constexpr size_t kMaxRecords = 10'000;

constexpr const char* kNoProjectAlert = "..open project first";

bool IsProjectOpen()
{
    return STWorker::getSTWorker() && STOrder::getSTOrder();
}

void OpenProject(const entry_ref& ref)
{
    BMessage request('OPEN');
    request.AddString("open", ref.name);
    request.AddInt32("_far_folder_", 1);
    request.AddString("open_prefs", ref.Path());
    PostToApp(request);
}

// "plan.xml" gives "plan_dragupdate".
std::string ImportedProjectName(std::string fileName)
{
    for (const std::string_view extension : { ".xml", ".XML" }) {
        if (const size_t place = fileName.rfind(extension); place != std::string::npos)
            fileName.replace(place, extension.size(), "_dragupdate");
    }
    return CutText(fileName, kMaxProjectNameLength);
}

// Nothing, after an alert that says why, unless the file is fit to import.
std::optional<ExchangeFile> ReadExchangeFile(const entry_ref& ref)
{
    const auto refuse = [](const std::string& reason) {
        AnyAlert(reason);
        return std::nullopt;
    };
    if (!IsNodeTypeOk(ref.Path(), "text/xml"))
        return refuse("not an XML-Filetyp..");
    if (ref.name.find(".xml") == std::string::npos)
        return refuse("not an XML-File..");

    std::string text;
    if (const status_t status = kit::ReadWholeFile(ref.Path(), text, kMaxFileSize); status != B_OK) {
        kit::Trace("No File for XML_Splice\n");
        return refuse(StringPrintf("'%s' cannot be imported:\n%s", ref.name.c_str(), kit::status_text(status)));
    }

    ExchangeFile file = ExchangeFile::Parse(text);
    kit::Trace("sc4pro '%d'\n sc4wko '%d'\n sc4hdy '%d'\n ", file.isProject, file.hasWorkerTag, file.hasHolidayTag);
    if (!file.missingTag.empty())
        return refuse(StringPrintf(" OOPS... \n missing %s TAG :(", file.missingTag.c_str()));
    if (file.workers.size() + file.orders.size() > kMaxRecords)
        return refuse(StringPrintf("'%s' holds more than %zu workers and orders", ref.name.c_str(), kMaxRecords));
    if (!file.hasDataList && !file.isProject && !file.hasWorkerTag && !file.hasHolidayTag)
        return refuse(StringPrintf("'%s' holds no workers, orders or holidays", ref.name.c_str()));
    return file;
}

// One line of the list for each field, however the field was written.
std::string OneLine(std::string text)
{
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

// Beside the import, as private as it is, or else in the temporary folder. Empty when it cannot be written.
std::string WriteRefusedOrders(const std::vector<XmlImport::RefusedOrder>& orders, const std::string& importPath)
{
    std::string text;
    for (const auto& [name, infoA, infoB] : orders)
        text += OneLine(name) + '\t' + OneLine(infoA) + '\t' + OneLine(infoB) + '\n';
    const std::string leaf = std::filesystem::path(importPath).stem().string() + "_refused.txt";
    const std::string beside = std::filesystem::path(importPath).replace_filename(leaf);
    if (kit::WriteCopyAtomically(beside, text, importPath) == B_OK)
        return beside;
    const std::string temporary = TemporaryFilePath(leaf);
    if (!temporary.empty() && kit::WriteFileAtomically(temporary, text, kTemporaryFileMode) == B_OK)
        return temporary;
    return {};
}

// The orders beyond those shown one by one are told in one alert, with a list of all of them.
void TellRefusedOrders(XmlImport& import, const std::string& importPath)
{
    if (import.refusedOrders.size() <= XmlImport::kRefusalsShown)
        return;
    std::string text
        = StringPrintf("%s %zu", Tr("Orders not added, as the project has them already:"), import.refusedOrders.size());
    if (const std::string list = WriteRefusedOrders(import.refusedOrders, importPath); !list.empty())
        text += StringPrintf("\n%s\n%s", Tr("The list of them is in:"), list.c_str());
    import.alerts.push_back(text);
}

void ImportProject(XmlImport& import, int32 mode, const std::string& importPath)
{
    if (mode == kImportEverything || mode == kImportWorkers)
        import.ScanForWorkers();
    if (mode == kImportEverything || mode == kImportOrders)
        import.ScanForJobs();
    TellRefusedOrders(import, importPath);
    import.alerts.push_back(StringPrintf(" %d Worker\n %d Order\n ..added", import.added_w, import.added_o));
}

void Import(XmlImport& import, const ExchangeFile& file, int32 mode, const std::string& importPath)
{
    if ((file.isProject || file.hasWorkerTag) && !IsProjectOpen()) {
        import.alerts.push_back(kNoProjectAlert);
    } else if (file.isProject) {
        ImportProject(import, mode, importPath);
    } else if (file.hasWorkerTag) {
        import.ScanForOffdays();
        import.alerts.push_back(StringPrintf(" Offdays by %d Worker updated", import.added_iu));
    }

    if (file.hasHolidayTag && !file.isProject) {
        import.ScanForHolidays();
        import.alerts.push_back(StringPrintf("added %d Holidays ", import.added_h));
    }
}

void TraceMissingLists()
{
    if (!STWorker::getSTWorker())
        kit::Trace("XML no ST_WORKER (break)\n");
    if (!STOrder::getSTOrder())
        kit::Trace("XML no ST_ORDER  (break)\n");
}

void TellWindows(const XmlImport& import, int32 mode)
{
    if (import.added_h > 0)
        PostToApp('HUPD');
    if (import.added_o > 0)
        PostToApp('OUPU');
    if (mode != kImportEverything || !IsProjectOpen())
        return;

    // The order and the worker window close, and the calendar rebuilds its rows.
    kit::Trace("XML[%d] 2000 3000 WBA , \n", mode);
    kit::Trace("XML %s \n", DEFS_WKO_IO.c_str());
    for (const uint32 code : { '2000', '3000', 'WB_A' })
        PostToApp(code);
}

}

void XML_Splice(const BMessage* message, int32 mode)
{
    entry_ref ref;
    if (!message || message->FindRef("refs", &ref) != B_OK)
        return;
    kit::Trace("XML_Splice: '%s' [modus %d]\n", ref.Path().c_str(), mode);
    if (IsNodeTypeOk(ref.Path(), kProjectFileType)) {
        OpenProject(ref);
        return;
    }
    const auto file = ReadExchangeFile(ref);
    if (!file)
        return;

    const ProjectLock lock;
    TraceMissingLists();
    XmlImport import(*file);
    Import(import, *file, mode, ref.Path());

    // Before the alerts: while one is up, another project may be opened.
    if (mode == kImportEverything && file->isProject && IsProjectOpen()) {
        RenameDocument(ImportedProjectName(ref.name));
        // The calendar's title names the file that Save writes.
        PostToApp('Oyes');
    }

    for (const std::string& text : import.alerts)
        AnyAlert(text);
    kit::Trace("\nend XML_Splice  [f=%d]\n", file->isProject);
    TellWindows(import, mode);
}
