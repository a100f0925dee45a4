#include "app/StartScripts.h"
#include "app/WQApp.h"
#include "base/Clock.h"
#include "base/Datum.h"
#include "base/Edition.h"
#include "base/Icons.h"
#include "base/ProgramIdentity.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "kit/app/Clipboard.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Spawn.h"
#include "reports/BirthdayPage.h"
#include "settings/Labels.h"
#include "widgets/CalCard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view kCalendarOption = "-calendar";

// A script that runs "-birthdays" learns from the exit status and standard error whether there is a page.
int WriteBirthdayPage()
{
    if (Scan4Birthday(false))
        return EXIT_SUCCESS;
    std::fprintf(stderr, "%s %s\n", Tr("No birthday page was written:"), BirthdayPagePath().c_str());
    return EXIT_FAILURE;
}

int RunApplication(int argc, char** argv)
{
    WQApp application;
    application.SetArguments(argc, argv);
    for (int i = 1; i < argc; ++i) {
        ProjectLock lock;
        const std::string_view argument = argv[i];
        if (argument == "-birthdays")
            return WriteBirthdayPage();
        if (argument == kCalendarOption) {
            // The card should open above the calendar window.
            ProjectLock::Pause(200'000);
            OpenCalCard(kCalCardStandalone);
        }
    }
    application.Run();
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv)
{
    UseProgramIdentity();
#ifdef HARVEZTONE
    SetEdition(Edition::Harveztone);
#endif
    // The trace lines are the program's log: they should reach a file or a pipe as things happen.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // For tests and demonstrations: HARVETONE_TODAY=2026/12/28 stops the clock on that day.
    if (const char* day = std::getenv("HARVETONE_TODAY"))
        SetFixedTime(Datum(day).Time());

    path2app = kit::DirectoryPath(B_PROGRAM_DIRECTORY) + "/" + entry_ref(kit::ExecutablePath()).name;
    BuildOwnScripts(kit::ExecutablePath());

    UseApplicationIcon();
    const int status = RunApplication(argc, argv);

    // The standalone date card ends the program before its date can have been pasted anywhere.
    if (std::find(argv + 1, argv + argc, kCalendarOption) != argv + argc)
        be_clipboard->Persist();
    // A run that a signal ended says so, as a shell expects.
    return status != EXIT_SUCCESS ? status : BApplication::ExitStatus();
}
