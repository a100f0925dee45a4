#pragma once

#include "model/LoadReport.h"
#include "model/Worker.h"

#include <memory>
#include <string_view>
#include <vector>

// The workers in the text of a project, list or template file whose records begin with `tag`, with
// their day tables built. A worker without a usable ID of its own has the ID 0. What cannot be read
// keeps its default and is noted in the report.
std::vector<std::unique_ptr<Worker>> ReadWorkers(std::string_view text, std::string_view tag, LoadReport& report);
