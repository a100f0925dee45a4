#pragma once

#include "model/LoadReport.h"
#include "model/Order.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OrderSection {
    std::vector<std::unique_ptr<Order>> orders; // in the file's order, not yet checked
    std::optional<std::string> netAddress;
    std::optional<int32> monthsShown;
    bool ownColors = false;
};

// A template may be added many times, so its subjobs must not keep the RefIDs it was saved with.
enum class RefIDs { Stored, New };

// Reads the text of a project, list or template file whose order records begin with `tag`. What
// cannot be read keeps its default and is noted in the report.
OrderSection ReadOrders(std::string_view text, std::string_view tag, RefIDs refIDs, LoadReport& report);
