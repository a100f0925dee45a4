#pragma once

// The format of the currency file: one line per currency, "EUR/USD  1.35000  US-Dollar", with a
// leading '+' for a favourite, and remarks that begin with ';'.

#include "model/Wechselkurs.h"

#include <string_view>
#include <vector>

// A line that names no currency is kept as a remark, so that saving the list does not lose it.
std::vector<Wechselkurs> ParseMoneyList(std::string_view text);

std::string MoneyListText(const std::vector<Wechselkurs>& entries);
