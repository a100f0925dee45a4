#pragma once

// A format line is a short text of one-character codes with which the user chooses the fields of a
// cost text. In every group 'B' is a line break and 'T' a tab.

#include <string>
#include <string_view>

class Order;
class ProzBalken;
class Worker;

// One piece per code, in the order of the codes. An unknown code X shows as "[o?X]", "[pb?X]",
// "[w?X]" or "[m?X]".
std::string FormatOrder(std::string_view formatLine, const Order& order);
std::string FormatSubjob(std::string_view formatLine, const ProzBalken& subjob);
std::string FormatWorker(std::string_view formatLine, const Worker& worker);
std::string FormatMemo(std::string_view formatLine, std::string_view memo);
