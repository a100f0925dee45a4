#pragma once

// The text of the holiday file.

#include "model/Holiday.h"

#include <string>
#include <string_view>
#include <vector>

// Lines that describe no holiday are passed over.
std::vector<Holiday> ParseHolidayList(std::string_view text);
std::string HolidayListText(const std::vector<Holiday>& holidays);

// The days of every year come first; holidays of the same day keep their order.
void SortByDate(std::vector<Holiday>& holidays);
