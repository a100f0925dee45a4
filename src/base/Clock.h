#pragma once

#include <ctime>
#include <optional>

// The current time. All program code asks here (or through Today()), so that a plan can be
// reproduced for a given day.
time_t Now();

// Makes Now() answer the given time; nothing returns it to the system clock.
void SetFixedTime(std::optional<time_t> time);
