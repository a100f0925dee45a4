#pragma once

#include <string>

// Answers `executableFolder` when it is writable and holds the resources, as in a build tree.
// Otherwise answers `dataFolder`, after copying into it, once per process, the resources it lacks.
std::string ChooseProgramFolder(const std::string& executableFolder, const std::string& dataFolder);
