#pragma once

#include <string>

class CalView;

// The timeline's scale, month columns, rows, knobs and deadline markers as text, one to a line.
// The caller holds the window's lock and the project lock.
std::string DumpLayout(const CalView& timeline);
