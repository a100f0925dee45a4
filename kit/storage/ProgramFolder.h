#pragma once

#include <string>

namespace kit {

// Answers `executableFolder` when it is writable and holds the resources, as in a build tree.
// Otherwise answers `dataFolder`, after copying into it, once per process, the resources it lacks: from the
// executable's folder, else from the installed resources or those of the source tree that the program's identity
// names.
std::string ChooseProgramFolder(const std::string& executableFolder, const std::string& dataFolder);

}
