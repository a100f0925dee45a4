#pragma once

#include <string>

// The saved code of the chosen language. With write it saves value and returns it; without, it
// returns the saved code, or value when none is saved.
std::string AskStrSetting(const std::string& programName, const std::string& value, bool write);
