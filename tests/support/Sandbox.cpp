/*
 * Builds a temporary folder tree and changes the process environment so that programs and settings
 * code work inside it. The path helpers join a relative name to the sandbox, the source tree or
 * the folder of built programs. EnterSandbox() has to come before SandboxPath() and HomePath(),
 * because the root is an unfilled template until then.
 */
#include "tests/support/Sandbox.h"

#include "base/ProgramIdentity.h"
#include "base/ProjectGlobals.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// mkdtemp writes the real name over the X's, so this has to be a writable array.
char gRoot[] = "/tmp/harvetone-test-XXXXXX";

void RemoveSandbox()
{
    // With an error code, a file that cannot be deleted does not throw out of the exit handler,
    // which would terminate the process.
    std::error_code ignored;
    fs::remove_all(gRoot, ignored);
}

std::string Join(const std::string& folder, const std::string& relative)
{
    return relative.empty() ? folder : folder + "/" + relative;
}

void SetFolder(const char* variable, const std::string& relative)
{
    fs::create_directories(SandboxPath(relative));
    setenv(variable, SandboxPath(relative).c_str(), 1);
}

// Hides an installed program behind one that fails.
void Mask(const std::string& program)
{
    // The script must be executable, or the search along PATH would pass over it and find the real
    // program.
    fs::permissions(PutFile(SandboxPath("bin/" + program), "#!/bin/sh\nexit 1\n"), fs::perms::owner_all);
}

bool Enter()
{
    UseProgramIdentity();
    if (!mkdtemp(gRoot))
        std::abort();
    // Registered only once the folder exists, so the handler never sees the bare template.
    std::atexit(RemoveSandbox);

    SetFolder("HOME", "home");
    SetFolder("XDG_CONFIG_HOME", "home/.config");
    SetFolder("XDG_DATA_HOME", "home/.local/share");
    SetFolder("XDG_RUNTIME_DIR", "run");
    SetFolder("TMPDIR", "tmp");
    setenv("HARVETONE_DISPLAY", "headless", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    for (const char* variable : { "DISPLAY", "LC_ALL", "LC_MESSAGES", "LANGUAGE" })
        unsetenv(variable);

    fs::copy(SourcePath("resources"), SandboxPath("program"), fs::copy_options::recursive);
    path2app = SandboxPath("program/harvetone");

    fs::create_directories(SandboxPath("bin"));
    for (const char* program : { "xdg-open", "lp", "sendmail", "notify-send" }) {
        // A program that is not installed gets no script, so code that looks for it still finds it
        // absent.
        if (fs::exists(fs::path("/usr/bin") / program) || fs::exists(fs::path("/usr/sbin") / program))
            Mask(program);
    }
    // The sandbox's bin comes first and so hides the programs of the same name in /usr/bin.
    setenv("PATH", (SandboxPath("bin") + ":/usr/bin:/bin").c_str(), 1);
    return true;
}

}

void EnterSandbox()
{
    // The initialiser of a static runs once, so further calls change nothing.
    [[maybe_unused]] static const bool entered = Enter();
}

std::string SandboxPath(const std::string& relative)
{
    return Join(gRoot, relative);
}

std::string HomePath(const std::string& relative)
{
    return Join(SandboxPath("home"), relative);
}

std::string SourcePath(const std::string& relative)
{
    return Join(SOURCE_FOLDER, relative);
}

std::string ProgramPath(const std::string& name)
{
    return Join(PROGRAM_FOLDER, name);
}

std::string FileContents(const std::string& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::string PutFile(const std::string& path, std::string_view contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}
