#pragma once

#include <string>
#include <string_view>

namespace kit {

// The hidden files that the kit keeps among the user's.

// ".NAME.attr" beside the file NAME.
std::string AttributeFilePath(const std::string& filePath);

// A name in the file's folder that no other thread or process is using. It names the process and the file.
std::string ScratchFilePath(const std::string& filePath);

// A save that was cut short, as by a crash, leaves its scratch file behind. This removes those of the file that
// belong to this user and to a process that no longer runs.
void RemoveStaleScratchFiles(const std::string& filePath);

bool IsKitFileName(std::string_view name);

// For a file that was just made or removed: whatever attributes lie under its name belong to a file
// that is gone.
void DiscardAttributeFile(const std::string& filePath);

}
