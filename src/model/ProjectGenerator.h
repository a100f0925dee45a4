#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

struct ProjectSize {
    int32 workers = 75; // at least 1
    int32 orders = 750;
    int32 subjobsPerOrder = 4;
    uint32 seed = 1;
};

// The text of a made-up project file whose orders are spread over the months from today on.
// The same size on the same day gives the same text.
std::string GenerateProject(const ProjectSize& size);
