/*
 * Starts child processes with posix_spawnp() and learns how they ended from waitpid(). Spawn()
 * sets up arguments and descriptors for both ways of starting. StartProgram() leaves the waiting
 * to a detached thread, while RunProgram() waits itself and reads the output afterwards.
 */
#include "kit/support/Spawn.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kit {

namespace {

using Stream = std::unique_ptr<FILE, int (*)(FILE*)>;

// Files in memory stand in for pipes: neither side can block the other, and there is no SIGPIPE to handle.
Stream MemoryFile(std::string_view contents)
{
    Stream file(fdopen(memfd_create("stream", MFD_CLOEXEC), "w+"), fclose);
    // Empty contents are not written, since fwrite() answers 0 for an item of size 0, which would
    // look like a failure.
    if (!file || (!contents.empty() && fwrite(contents.data(), contents.size(), 1, file.get()) != 1))
        return { nullptr, fclose };
    // Flushes the text to the descriptor and sets its offset, which the child will share, back to
    // the start.
    rewind(file.get());
    return file;
}

status_t Spawn(const Arguments& arguments, FILE* input, FILE* output, pid_t& child)
{
    if (arguments.empty())
        return B_BAD_VALUE;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The vector of a spawned program must end with a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input)
        posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    // Comes after the redirections, which still need the higher descriptors as their source.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? status_from_errno(error) : B_OK;
}

bool ExitsCleanly(pid_t child)
{
    int status = 0;
    // The wait is repeated when a signal interrupts it. A child that a signal killed counts as
    // failed.
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}

status_t StartProgram(const Arguments& arguments, team_id* started, std::function<void(bool exitedCleanly)> ended)
{
    pid_t child;
    if (status_t status = Spawn(arguments, nullptr, nullptr, child); status != B_OK)
        return status;
    // Somebody has to collect the exit status, or the child stays in the process table.
    std::thread([child, ended = std::move(ended)] {
        const bool exitedCleanly = ExitsCleanly(child);
        if (ended)
            ended(exitedCleanly);
    }).detach();
    // The child may have ended by now, so `ended` can be called before *started is set.
    if (started)
        *started = child;
    return B_OK;
}

status_t RunProgram(const Arguments& arguments, std::string_view input, std::string* output)
{
    const Stream in = MemoryFile(input);
    const Stream out = MemoryFile({});
    if (!in || !out)
        return B_NO_MEMORY;

    pid_t child;
    if (status_t status = Spawn(arguments, in.get(), output ? out.get() : nullptr, child); status != B_OK)
        return status;
    const bool succeeded = ExitsCleanly(child);

    // Output is collected from a failed program too.
    if (output) {
        output->clear();
        rewind(out.get());
        char block[4096];
        while (size_t size = fread(block, 1, sizeof block, out.get()))
            output->append(block, size);
    }
    return succeeded ? B_OK : B_ERROR;
}

std::string ExecutablePath()
{
    std::error_code ignored;
    // The path is empty when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

}
