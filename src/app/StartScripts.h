#pragma once

#include <string>

// Writes birthday.sh and calendar.sh into the folder of programPath when they are missing.
void BuildOwnScripts(const std::string& programPath);
