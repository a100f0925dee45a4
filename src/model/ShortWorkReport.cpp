// The year's default hours and short-work hours of every worker, as a tab-separated table.

#include "base/Output.h"
#include "base/Paths.h"
#include "base/ReportFile.h"
#include "base/Text.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

namespace {

constexpr int32 kMonths = 12;

// The leading tab leaves room for the row labels, and the extra tab before "Sum" makes an empty
// column that WorkerLines repeats. Changing the tabs in one place shifts the columns against the
// other.
std::string HeaderLine()
{
    std::string line = "\n\t";
    for (int32 month = 0; month < kMonths; ++month)
        line += StringPrintf("%s\t", Tr(c_mons, month));
    return line + "\tSum\n";
}

std::string WorkerLines(const Worker& worker)
{
    std::string defaults = "Mon.H\t";
    std::string shortWork = "\nKurz.H\t";
    std::string percent = "\nPerc.\t";
    // Months count from 1 here, as entry 0 of each array holds the value for the "Sum" column. The
    // three rows grow side by side and are joined at the end.
    for (int32 month = 1; month <= kMonths; ++month) {
        defaults += " " + TInt2str(worker.monthHours[month]) + "\t";
        shortWork += "  " + TInt2str(worker.monthSwdHours[month]) + "\t";
        percent += StringPrintf("   %5.2f\t", worker.monthSwdPercent[month]);
    }
    defaults += "\t" + TInt2str(worker.monthHours[0]) + "\t";
    shortWork += "\t" + TInt2str(worker.monthSwdHours[0]) + "\t";
    percent += StringPrintf("\t   %5.2f\t", worker.monthSwdPercent[0]);
    return "\n" + worker.name + "\n" + defaults + shortWork + percent + "\n";
}

} // namespace

int32 STWorker::PrintKurzarbeitAsc(const char* path)
{
    const qj_calday today = Today();
    std::string text = HeaderLine();
    for (const auto& worker : fWorkers) {
        // Runs for the current year before WorkerLines reads the month values.
        worker->KuArStatistic(today.year, false);
        text += WorkerLines(*worker);
    }

    // On 7 March 2025 the name is KaList_20250307.txt; it is used only when the caller gives no
    // path.
    const std::string name = StringPrintf("KaList_%04d%02d%02d.txt", today.year, today.month, today.day);
    const std::string written = WriteReportFile(path ? path : PathBesideProgram("defs", name), text);
    // An empty result means that nothing was written, so no file is opened.
    if (written.empty())
        return 1;
    OpenFileWithTracker(written.c_str());
    return 0;
}
