/*
 * Works out the program's folders from environment variables, the account database and the
 * program's name. DirectoryPath chooses by constant, and the program's data folders build on the
 * user's data folder, which in turn builds on the home folder. find_directory wraps this for BPath
 * callers and can make the folder, while the temporary folder goes through UseTemporaryFolder,
 * which makes and checks it.
 */
#include "kit/storage/FindDirectory.h"

#include "kit/storage/Directory.h"
#include "kit/storage/Path.h"
#include "kit/storage/ProgramFolder.h"
#include "kit/support/PrivateFolder.h"
#include "kit/support/ProgramIdentity.h"
#include "kit/support/Spawn.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace kit {

namespace {

// By the XDG rules, empty and relative values count as unset.
std::string FolderFromEnvironment(const char* variable, const std::string& fallback)
{
    const char* value = std::getenv(variable);
    // A value such as "data" would depend on the working folder, so the fallback is used instead.
    return BPath(value && *value == '/' ? value : fallback.c_str()).Path();
}

std::string AccountHome()
{
    passwd account;
    passwd* found = nullptr;
    char buffer[4096];
    // `found` stays null when the user has no entry or the lookup fails, and its strings point
    // into `buffer`. The result must therefore be copied before returning.
    getpwuid_r(geteuid(), &account, buffer, sizeof buffer, &found);
    return found ? found->pw_dir : "/";
}

std::string Home()
{
    const std::string home = FolderFromEnvironment("HOME", "");
    // HOME comes first, so that a user can redirect it; the account database is only the second
    // choice.
    return home.empty() ? AccountHome() : home;
}

std::string ProgramDataFolder()
{
    return DirectoryPath(B_USER_DATA_DIRECTORY) + "/" + ProgramIdentity::Current().name;
}

std::string AccountName()
{
    passwd account;
    passwd* found = nullptr;
    char buffer[4096];
    getpwuid_r(geteuid(), &account, buffer, sizeof buffer, &found);
    // The name becomes part of a folder name, where a slash would start another level. The user
    // number, such as "1000", serves instead.
    return found && *found->pw_name && !std::strchr(found->pw_name, '/') ? found->pw_name : std::to_string(geteuid());
}

// The user's runtime folder is the user's alone; a shared temporary folder gets a folder named for the user.
std::string TemporaryFolder()
{
    std::string name = ProgramIdentity::Current().name;
    // tolower is undefined for negative values, which a plain char can have; hence unsigned char.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return BPath(runtime).Path() + ("/" + name);
    // A program "Paint" run by "ann" gets "/tmp/paint-ann" when TMPDIR is not set.
    return FolderFromEnvironment("TMPDIR", "/tmp") + "/" + name + "-" + AccountName();
}

}

std::string DirectoryPath(directory_which which)
{
    switch (which) {
    case B_USER_DIRECTORY:
        return Home();
    case B_USER_SETTINGS_DIRECTORY:
        return FolderFromEnvironment("XDG_CONFIG_HOME", Home() + "/.config");
    case B_USER_DATA_DIRECTORY:
        return FolderFromEnvironment("XDG_DATA_HOME", Home() + "/.local/share");
    case B_SYSTEM_TEMP_DIRECTORY:
        return TemporaryFolder();
    case B_PROGRAM_DIRECTORY:
        return ChooseProgramFolder(std::filesystem::path(ExecutablePath()).parent_path(), ProgramDataFolder());
    case B_PROGRAM_DATA_DIRECTORY:
        return ProgramDataFolder();
    case B_SHARED_PROJECTS_DIRECTORY:
        return ProgramDataFolder() + "/shared";
    }
    // Reached only with a value outside the enumeration.
    return {};
}

status_t UseTemporaryFolder(std::string& path)
{
    // The path is filled in even when the folder turns out to be unusable, so the status must be
    // checked.
    path = DirectoryPath(B_SYSTEM_TEMP_DIRECTORY);
    return MakePrivateFolder(path);
}

}

status_t find_directory(directory_which which, BPath* path, bool create)
{
    const status_t status = path->SetTo(kit::DirectoryPath(which).c_str());
    // The temporary folder is made and checked whatever `create` says, because its path may be
    // used only after that check.
    if (status == B_OK && which == B_SYSTEM_TEMP_DIRECTORY) {
        std::string folder;
        return kit::UseTemporaryFolder(folder);
    }
    return status == B_OK && create ? create_directory(path->Path()) : status;
}
