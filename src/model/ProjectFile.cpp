/*
 * Turns project text into the worker and order lists, and the lists back into text. Both load
 * functions end in Load, which surveys the text before it touches a list and then reads the
 * workers and the orders. ProjectText is what gets written; ProjectContent is a second form that
 * serves for comparison.
 */
#include "model/ProjectFile.h"

#include "base/FileTypes.h"
#include "base/ProjectGlobals.h"
#include "model/RecordFile.h"
#include "model/STOrder.h"
#include "model/STWorker.h"

#include <algorithm>

namespace {

// Tells a project from some other file, and notes the lines that neither section will read.
void Survey(std::string_view text, LoadReport& report)
{
    bool hasRecords = false;
    // Held back until the whole text has been seen: a file that turns out to be no project gets
    // the one status instead of a problem for each line.
    std::vector<int32> strayLines;
    RecordLines lines(text);
    while (const auto line = lines.Next()) {
        if (line->tag == kTagProjectWorker || line->tag == kTagProjectOrder)
            hasRecords = true;
        else if (line->tag.empty() || line->tag == kTagListItem)
            strayLines.push_back(line->number);
    }

    // Text without a single worker or order record is refused. Empty text passes, as a new
    // project.
    if (!hasRecords && !text.empty()) {
        report.status = B_BAD_DATA;
        return;
    }
    report.missing = text.empty();
    for (int32 line : strayLines)
        report.AddProblem(line, "is no record and was skipped");
}

void Load(std::string_view text, const std::string& name, LoadReport& report)
{
    Survey(text, report);
    if (report.Failed())
        return;

    // Workers come before orders, because a subjob looks up its worker as soon as it is
    // constructed. The real name is set only after both lists have been read and checked.
    DEFS_WKO_IO = DEFS_ORD_IO = kUnnamedProject;
    STWorker* workers = STWorker::getSTWorker();
    workers->ReadSection(text, kTagProjectWorker, report);
    workers->CheckAllWorkers();

    STOrder* orders = STOrder::getSTOrder();
    orders->ReadSection(text, kTagProjectOrder, report);
    orders->CheckAllOrders();

    DEFS_WKO_IO = DEFS_ORD_IO = name;
    workers->SetNewProjectName(name);
    orders->SetNewProjectName(name);
}

std::string WorkerSection()
{
    std::string text;
    if (const STWorker* workers = STWorker::getSTWorker())
        workers->WriteSection(text, kTagProjectWorker);
    return text;
}

} // namespace

LoadReport LoadProject(const std::string& path, const std::string& name)
{
    std::string text;
    LoadReport report = ReadRecordFile(path, text);
    if (!report.Failed())
        Load(text, name, report);
    return report;
}

LoadReport LoadProjectText(std::string_view text, const std::string& name)
{
    LoadReport report;
    report.path = name;
    Load(text, name, report);
    return report;
}

std::string ProjectText()
{
    std::string text = WorkerSection();
    if (const STOrder* orders = STOrder::getSTOrder())
        orders->WriteSection(text, kTagProjectOrder);
    return text;
}

std::string ProjectContent()
{
    std::string text = WorkerSection();
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return text;

    std::vector<const Order*> byID;
    for (const auto& order : orders->Orders())
        byID.push_back(order.get());
    // Sorted by ID, so that moving an order in the list is no change: orders listed as 3, 1, 2
    // give the same text as 1, 2, 3.
    std::ranges::sort(byID, {}, &Order::id);
    for (const Order* order : byID)
        order->SaveAsASC(text, kTagProjectOrder, true);
    return text;
}

status_t SaveProject(const std::string& path, const std::string& original)
{
    STOrder* orders = STOrder::getSTOrder();
    // Without the lists ProjectText would be empty or partial, and writing it would replace a good
    // file.
    if (!orders || !STWorker::getSTWorker())
        return B_NO_INIT;

    const status_t status = WriteRecordCopy(path, ProjectText(), kProjectFileType, original);
    if (status == B_OK)
        orders->CommitPlanDates();
    return status;
}
