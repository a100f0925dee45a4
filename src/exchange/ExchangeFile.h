#pragma once

#include "base/CalDay.h"
#include "kit/interface/Rect.h"
#include "model/Holiday.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What an XML exchange file holds. The whole file is read into this form before the project is
// touched, so that a damaged one changes nothing.
struct ExchangeFile {
    struct Weekday {
        TInt start = 0;
        TInt hours = 0;
        TInt breakTime = 0;
    };

    // In a file that is no project, only the name and the two lists of days are filled.
    struct WorkerElement {
        std::string name;
        std::string alias;
        std::string costCenter;
        int32 id = 0;
        bool multiuse = false;
        uint32 region = 0;
        uint8 maxHdy = 0;
        std::array<Weekday, 7> week;
        std::vector<qj_calday> offDays;
        std::vector<qj_calday> illDays;
    };

    struct SubjobElement {
        BRect frame;
        int32 workerID = 0;
        std::string workerName;
        uint8 status = 0;
        TInt hours = 0;
        int32 prio = 0;
        std::string text;
    };

    struct OrderElement {
        std::string name;
        std::string infoA;
        std::string infoB;
        std::string deadline;
        std::string planDate;
        bool oneed = false;
        int32 status = 0;
        int32 type = 0;
        std::vector<SubjobElement> subjobs;
        std::vector<std::string> links;
    };

    static ExchangeFile Parse(std::string_view text);

    // The first closing tag that is missing; empty for a sound file.
    std::string missingTag;

    bool hasDataList = false;
    bool isProject = false;
    bool hasWorkerTag = false;
    bool hasHolidayTag = false;

    std::vector<WorkerElement> workers;
    std::vector<OrderElement> orders; // only of a project
    std::vector<Holiday> holidays; // not of a project
};
