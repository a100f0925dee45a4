#pragma once

#include <string>
#include <string_view>

class ProzBalken;

struct Cost {
    float amount = 0;
    std::string currency; // empty when nothing is charged
};

// The subjob's hours at its worker's hourly wage. An info field is a note and costs nothing.
Cost CostOfSubjob(const ProzBalken& subjob);

// The parts of a memo such as "Paint {12.5|EUR}". They point into the memo.
struct MemoParts {
    std::string_view text; // up to the last '{'
    std::string_view amount;
    std::string_view currency;
};

MemoParts SplitMemo(std::string_view memo);

// A memo without a cost part costs nothing.
Cost CostOfMemo(std::string_view memo);

// The amount in the currency `target`; 0 for an unknown currency. That is reported by an alert,
// during which other threads may change or delete any record.
float ConvertCost(const Cost& cost, const std::string& target);
