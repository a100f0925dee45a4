/*
 * Runs programs for the tests, either to their end or in the background with both output streams
 * going to one file in the sandbox. IsRunning() reaps the child and keeps its status. Signal(),
 * Wait() and the destructor all go through it.
 */
#include "tests/support/Process.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

std::string OutputOf(const kit::Arguments& arguments, std::string_view input)
{
    std::string output;
    EXPECT_EQ(kit::RunProgram(arguments, input, &output), B_OK) << testing::PrintToString(arguments) << "\n" << output;
    return output;
}

Process::Process(const kit::Arguments& arguments)
    : fLog(SandboxPath("output-XXXXXX"))
{
    std::vector<char*> argv(arguments.size() + 1);
    for (size_t i = 0; i < arguments.size(); ++i)
        argv[i] = const_cast<char*>(arguments[i].c_str());
    const int log = mkostemp(fLog.data(), O_CLOEXEC | O_APPEND);

    fId = fork();
    if (fId == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers copied from the test
        // process, one of which deletes the sandbox.
        _exit(127);
    }
    close(log);
    // With a status set, Signal() never calls kill with -1, which would reach every process that
    // this one may signal.
    if (fId < 0)
        fStatus = 127;
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int number)
{
    if (IsRunning())
        kill(fId, number);
}

bool Process::IsRunning()
{
    // A child can be reaped only once, so the first result is kept. Exit code 3 gives 3, and
    // SIGKILL gives 128 + 9 = 137.
    if (int status; !fStatus && waitpid(fId, &status, WNOHANG) == fId)
        fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !fStatus;
}

int Process::Wait()
{
    return WaitUntil([this] { return !IsRunning(); }) ? *fStatus : -1;
}

std::string Process::Output() const
{
    return FileContents(fLog);
}
