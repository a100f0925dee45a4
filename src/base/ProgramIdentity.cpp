#include "base/ProgramIdentity.h"

#include "base/FileTypes.h"
#include "kit/support/ProgramIdentity.h"

void UseProgramIdentity()
{
    kit::SetProgramIdentity({
        .name = PROGRAM_NAME,
        .displayVariable = "HARVETONE_DISPLAY",
        // Projects and templates are recognised by their extensions before any type is installed.
        .fileTypes = { { "hvn", kProjectFileType }, { "wqo", kProjectFileType }, { "wqw", kProjectFileType },
            { "wtp", "text/plain" }, { "otp", "text/plain" } },
        .installedResources = INSTALLED_RESOURCES,
        .buildResources = BUILD_RESOURCES,
    });
}
