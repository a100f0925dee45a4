#pragma once

#include <string>

// Writes birthday.sh and calendar.sh beside the program (see path2app) when they are missing.
// programPath is the executable that they start.
void BuildOwnScripts(const std::string& programPath);
