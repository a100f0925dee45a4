/*
 * Builds two small shell scripts that start the program with a switch, and writes each one only
 * where no file of that name exists. The text is made first, with paths quoted for the shell, and
 * then handed to the common writer.
 */
#include "app/StartScripts.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"
#include "reports/BirthdayPage.h"

namespace {

constexpr mode_t kScriptMode = 0755;

// Inside single quotes the shell leaves everything but the quote itself alone, so each quote
// closes the word, adds an escaped one and reopens it: it's becomes 'it'\''s'.
std::string ShellWord(const std::string& text)
{
    return "'" + ReplaceAll(text, "'", "'\\''") + "'";
}

// The script waits for the program: the page must be written before it is opened.
std::string BirthdayScript(const std::string& programPath)
{
    return StringPrintf("#!/bin/sh\n"
                        "#echo -e \" build Birthday.html \"\n"
                        "%s -birthdays\n"
                        "xdg-open %s &\n"
                        "#echo -e \" Birthday end \"\n\n",
        ShellWord(programPath).c_str(), ShellWord(BirthdayPagePath()).c_str());
}

std::string CalendarScript(const std::string& programPath)
{
    return StringPrintf("#!/bin/sh\n"
                        "#echo -e \" start calendar.sh \"\n"
                        "%s -calendar\n"
                        "#echo -e \" calendar end \"\n\n",
        ShellWord(programPath).c_str());
}

void WriteWhenMissing(const char* name, const std::string& script)
{
    const std::string path = PathBesideProgram({}, name);
    // An existing script is left alone, so changes made to it survive, but it also keeps an old
    // program path after a move.
    if (IfExist(path)) {
        kit::Trace(" %s exist ", name);
        return;
    }

    kit::Trace("'%s' ", path.c_str());
    kit::Trace(kit::WriteFileAtomically(path, script, kScriptMode) == B_OK ? " build\n" : " can't write\n");
}

}

void BuildOwnScripts(const std::string& programPath)
{
    kit::Trace("BuildOwnScripts:\n");
    WriteWhenMissing("birthday.sh", BirthdayScript(programPath));
    WriteWhenMissing("calendar.sh", CalendarScript(programPath));
    kit::Trace("\n");
}
