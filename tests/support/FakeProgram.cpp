/*
 * Writes a shell script under the program's name into the sandbox's bin folder. The script appends
 * its arguments and input to files beside itself, and the methods read those files back.
 */
#include "tests/support/FakeProgram.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// fPath is declared before fHidden, so the old content is read from the right path, and before
// PutFile overwrites it.
FakeProgram::FakeProgram(const std::string& name, int exitStatus, bool readsInput)
    : fPath(SandboxPath("bin/" + name))
    , fHidden(FileContents(fPath))
{
    // Every argument ends with a zero byte, and every call with a byte 1.
    PutFile(fPath,
        std::string("#!/bin/sh\n") + (readsInput ? "cat >> \"$0.input\"\n" : "")
            + "{ for a; do printf '%s\\0' \"$a\"; done; printf '\\1'; } >> \"$0.calls\"\nexit "
            + std::to_string(exitStatus) + "\n");
    fs::permissions(fPath, fs::perms::owner_all);
}

FakeProgram::~FakeProgram()
{
    fs::remove(fPath + ".calls");
    fs::remove(fPath + ".input");
    // Empty means that there was nothing to put back.
    if (fHidden.empty())
        fs::remove(fPath);
    else
        PutFile(fPath, fHidden);
}

std::vector<std::vector<std::string>> FakeProgram::Calls() const
{
    std::vector<std::vector<std::string>> calls;
    std::vector<std::string> arguments;
    std::string argument;
    // A call with "a" and "b" is recorded as a, 0, b, 0, 1. Arguments not yet followed by the byte
    // 1 belong to an unfinished call and are left out.
    for (char c : FileContents(fPath + ".calls")) {
        if (c == '\1')
            calls.push_back(std::exchange(arguments, {}));
        else if (c == '\0')
            arguments.push_back(std::exchange(argument, {}));
        else
            argument += c;
    }
    return calls;
}

std::vector<std::string> FakeProgram::WaitForCall(size_t index) const
{
    if (WaitUntil([&] { return Calls().size() > index; }))
        return Calls()[index];
    ADD_FAILURE() << fPath << " was not called";
    return {};
}

std::string FakeProgram::Input() const
{
    return FileContents(fPath + ".input");
}
