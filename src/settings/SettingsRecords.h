#pragma once

// The format of the binary settings file: little-endian numbers and length-prefixed texts in a
// fixed order, beginning with the program's version.

#include <string>
#include <string_view>

// The settings globals as the bytes of a settings file.
std::string SettingsRecords();

// Takes the settings over from such bytes; false, with nothing taken over, for another version.
// A record that is missing, cut short or senseless leaves its setting as it is.
bool ReadSettingsRecords(std::string_view bytes);
