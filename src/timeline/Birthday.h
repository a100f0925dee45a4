#pragma once

#include "base/CalDay.h"

#include <optional>
#include <string_view>

// The month and day, with the year kEveryYear, of a date of birth written as DD.MM.YYYY, YYYY-MM-DD or
// MM/DD/YYYY. A text that may be read both ways has its day first.
std::optional<qj_calday> ParseBirthday(std::string_view text);

// The first time on or after `from` that a day of every year comes round.
qj_calday NextAnniversary(qj_calday day, const qj_calday& from);
