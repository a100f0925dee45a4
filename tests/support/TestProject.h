#pragma once

#include "model/ProjectGenerator.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "tests/support/FixedClock.h"

#include <map>
#include <string>
#include <string_view>

// The day on which the sample project is in full swing.
constexpr const char* kSampleProjectDay = "2026/12/28";

std::string SampleProjectPath();

// Deletes both lists, if a project is open.
void CloseProject();

// Keeps a project open, without the application object, and the clock stopped on `today`.
//
//     TestProject project; // resources/examples/Joinery.hvn
//     TestProject project(ProjectSize { .workers = 20, .orders = 200 });
//     TestProject project("[ITW][Ann][ann@example.org][Shop][1]\n...", "2010/03/01");
//
// It takes the project lock only to open and close. Make a RecordingApp first to see its posts.
class TestProject {
public:
    TestProject();
    explicit TestProject(const ProjectSize& size);
    explicit TestProject(std::string_view text, std::string_view today = kSampleProjectDay);
    ~TestProject();

    STWorker& Workers() const { return *STWorker::getSTWorker(); }
    STOrder& Orders() const { return *STOrder::getSTOrder(); }
    // Both abort the test program when there is no such record.
    Worker& WorkerNamed(std::string_view name) const;
    Order& OrderNamed(std::string_view name) const;

    const LoadReport& Report() const { return fReport; }

private:
    FixedClock fClock;
    LoadReport fReport;
};

// The plan dates in a project file by order name. No project may be open.
std::map<std::string, std::string> PlanDatesIn(const std::string& path);
