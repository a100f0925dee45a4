#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <vector>

// What reading a project, list or template file came to.
struct LoadReport {
    struct Problem {
        int32 line; // counted from 1; 0 for the file as a whole
        std::string text;
    };

    // Nothing was read: the file is unreadable, or is no project (B_BAD_DATA). A missing file is
    // no failure; it stands for a new project.
    bool Failed() const { return status != B_OK; }
    bool IsClean() const { return !Failed() && problems.empty(); }

    void AddProblem(int32 line, std::string text);

    // For the user: the failure, or the first few problems. Empty when the report is clean.
    std::string Describe() const;

    std::string path;
    status_t status = B_OK;
    bool missing = false;
    std::vector<Problem> problems; // what was skipped or replaced by a default
};
