#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// Writes a report to path or, when that fails, under the same name to the user's RAM disk
// ($XDG_RUNTIME_DIR). Answers where it went; empty, after an alert, when neither can be written.
std::string WriteReportFile(const std::string& path, std::string_view text, mode_t mode = 0644);

// Appends to a file, which is made when missing, by writing it anew. False when it cannot be read or written.
bool AppendToFileAtomically(const char* path, std::string_view addition);
