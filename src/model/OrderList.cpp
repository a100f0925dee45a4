// The plain-text list of all orders with their subjobs.

#include "base/Output.h"
#include "base/Paths.h"
#include "base/ReportFile.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

// Appends one line to the text and writes no file itself. Without a worker list, or with a row
// that has no worker, the text stays as it was and the subjob is missing from the list.
void ProzBalken::PrintAscToFile(std::string& out) const
{
    const STWorker* workers = STWorker::getSTWorker();
    if (workers == nullptr)
        return;

    const Worker* rowWorker = workers->GetWorker(workerIndex);
    if (rowWorker == nullptr) {
        kit::Trace("ProzBalken::PrintToFile Bad worker %d\n", workerIndex);
        return;
    }
    out += StringPrintf("\t[%s]\t%s\t[%s]\n", Tr(pb_lab, status), rowWorker->name.c_str(), TInt2str(hours).c_str());
}

// Returns 1 when the list was written and opened, 0 when there is no file. A null path selects a
// file beside the program.
int32 STOrder::PrintListAsc(const char* path) const
{
    std::string text;
    // The preference that hides orders in the HTML table is not consulted here, so hidden orders
    // are listed too.
    for (const auto& order : fOrders) {
        text += StringPrintf("\n%s\t DL:%s  PT:%s\t%s\n", order->name.c_str(), order->deadline.c_str(),
            order->planDate.c_str(), Tr(o_stat, order->status));
        for (const auto& subjob : order->subjobs)
            subjob->PrintAscToFile(text);
    }

    const std::string written = WriteReportFile(path ? path : PathBesideProgram("defs", "PrintList", ".txt"), text);
    if (written.empty())
        return 0;

    kit::Trace(" STOrder-PrintList-END  [%zu|%s]\n", fOrders.size(), written.c_str());
    OpenFileWithTracker(written.c_str());
    return 1;
}
