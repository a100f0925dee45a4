#pragma once

#include "kit/testing/AlertDriver.h"
#include "settings/Settings.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/TestProject.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

// The tests live in March 2010, which begins on a Monday.
constexpr const char* kMonday = "2010/03/01";

// A worker with the default week of 5 x 8 hours; `details` are further lines of the record.
std::string WorkerText(const std::string& name, int32 id, const std::string& details = "");
// Seven lines for a week with these hours from Monday to Friday.
std::string WeekText(const std::string& hours);

struct TestJob {
    int32 column = 0; // jobs of one column run side by side
    int32 workerID = 1;
    const char* hours = "8:00";
    int32 status = kSubjobOpen;
};

// An order whose deadline is its plan date.
std::string OrderText(const std::string& name, const std::string& planDate, const std::vector<TestJob>& jobs,
    int32 status = kOrderActive);

// A day with its hour rest: "03/05", or "03/05+4:00".
std::string ShortDay(const qj_calday& day);
// A subjob's begin day and end day: "03/04+4:00 - 03/05".
std::string Span(const ProzBalken& subjob);

// Starts with the default options and without any public holiday.
class ModelFixture : public testing::Test {
protected:
    ModelFixture();
    ~ModelFixture() override;

    // Closes the project before. Posts are recorded from StartApp on.
    void Open(const std::string& text, const char* today = kMonday);
    void StartApp() { fApp.emplace(); }
    void UseHolidays(const std::string& lines);

    STWorker& Workers() const { return *STWorker::getSTWorker(); }
    STOrder& Orders() const { return *STOrder::getSTOrder(); }
    Worker& FirstWorker() const { return *Workers().GetWorker(0); }
    Order& FirstOrder() const { return *Orders().GetOrder(0); }
    Order& OrderNamed(std::string_view name) const { return fProject->OrderNamed(name); }
    const LoadReport& Report() const { return fProject->Report(); }
    MessageLog& Posts() { return fApp->Posts(); }

    // In list order, joined by blanks.
    std::string WorkerNames() const;
    std::string OrderNames() const;
    std::string PlanDates() const;

    kit::AlertDriver fAlerts;

private:
    const int32 fOldOptions = prefsdata;
    const std::string fOldHolidays;
    std::optional<TestProject> fProject;
    std::optional<RecordingApp> fApp;
};
