#pragma once

#include <string>
#include <vector>

namespace kit {

// What the kit needs to know of the program that it serves. The program hands it over first thing in main(), before
// it uses anything else of the kit; so do the tests and the tools.
struct ProgramIdentity {
    struct FileType {
        std::string extension; // without the point
        std::string type;
    };

    // Names the program's data folder and its entry in the desktop's menu.
    std::string name;
    // The environment variable that keeps the program off the display when it says "headless"; empty for none.
    std::string displayVariable;
    // The types of the program's own files, by their extensions.
    std::vector<FileType> fileTypes;
    // Where an installed program's resources lie, and where they lie in the source tree; see ChooseProgramFolder().
    std::string installedResources;
    std::string buildResources;

    // The identity last set; until then, one named after the executable, with nothing else.
    static const ProgramIdentity& Current();
};

void SetProgramIdentity(ProgramIdentity identity);

}
