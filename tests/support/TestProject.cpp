/*
 * Loads a project text, be it the sample, a generated one or the test's own, into the global lists
 * of workers and orders. A TestProject holds only the clock and the load report and reaches the
 * lists through their singletons. For that reason only one project can be open at a time, and the
 * destructor closes whichever one is open.
 */
#include "tests/support/TestProject.h"

#include "base/ProjectLock.h"
#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"

#include <cstdio>
#include <cstdlib>

namespace {

LoadReport Open(std::string_view text, const std::string& name)
{
    ProjectLock lock;
    return LoadProjectText(text, name);
}

template <typename Record> Record& Named(const std::vector<std::unique_ptr<Record>>& records, std::string_view name)
{
    for (const auto& record : records) {
        if (record->name == name)
            return *record;
    }
    // The caller gets a reference, which cannot express "not found", so a wrong name ends the
    // program with a message.
    fprintf(stderr, "The test project has no '%s'.\n", std::string(name).c_str());
    abort();
}

} // namespace

std::string SampleProjectPath()
{
    return SourcePath("resources/examples/Joinery.hvn");
}

// The clock is declared before the report, so the date already stands still while the text is
// loaded.
TestProject::TestProject()
    : fClock(kSampleProjectDay)
    , fReport(Open(FileContents(SampleProjectPath()), "Joinery"))
{
}

TestProject::TestProject(const ProjectSize& size)
    : fClock(kSampleProjectDay)
    , fReport(Open(GenerateProject(size), "Generated"))
{
}

TestProject::TestProject(std::string_view text, std::string_view today)
    : fClock(today)
    , fReport(Open(text, "Test"))
{
}

TestProject::~TestProject()
{
    CloseProject();
}

Worker& TestProject::WorkerNamed(std::string_view name) const
{
    return Named(Workers().Workers(), name);
}

Order& TestProject::OrderNamed(std::string_view name) const
{
    return Named(Orders().Orders(), name);
}

void CloseProject()
{
    ProjectLock lock;
    // Either list may be gone already, as when a test closes the project itself before the
    // destructor does.
    if (STOrder* orders = STOrder::getSTOrder())
        orders->DeleteMe();
    if (STWorker* workers = STWorker::getSTWorker())
        workers->DeleteMe();
}

std::map<std::string, std::string> PlanDatesIn(const std::string& path)
{
    const TestProject project(FileContents(path));
    std::map<std::string, std::string> dates;
    // The dates are copied because the project closes on return. If two orders share a name, the
    // later one wins.
    for (const auto& order : project.Orders().Orders())
        dates[order->name] = order->planDate;
    return dates;
}
