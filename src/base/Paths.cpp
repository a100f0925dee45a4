/*
 * Builds paths from the program's own file or from the user's settings and temporary folders.
 * Those beside the program depend on path2app, which must be set first. Settings and temporary
 * paths come back empty when their folder cannot be used, so callers have to test for that.
 */
#include "base/Paths.h"

#include "base/Edition.h"
#include "base/ProjectGlobals.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFolderMode = 0755;

bool IsFolder(const std::string& path)
{
    // With an error code the call does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}

std::string BuildPath(std::string_view file, std::string_view folder, std::string_view name, std::string_view extension)
{
    std::string path(file);
    // The last slash is kept: "/apps/Harvetone" becomes "/apps/".
    if (const size_t slash = path.rfind('/'); slash != path.npos)
        path.erase(slash + 1);
    else
        kit::Trace(" [%s] [%zu] [%c] not found! \n", path.c_str(), path.size(), '/');

    if (!folder.empty())
        path.append(folder).append("/");
    return path.append(name).append(extension);
}

std::string PathBesideProgram(std::string_view folder, std::string_view name, std::string_view extension)
{
    return BuildPath(path2app, folder, name, extension);
}

std::string GetPathHVN(std::string_view folder, std::string_view name, std::string_view extension)
{
    if (folder.empty()) {
        kit::Trace(" :: missing ord\n");
        return {};
    }

    // A level that cannot be made shows when the caller opens the file.
    std::string path = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    // Starting at 1 skips the root's slash. "/a/b/" makes "/a" and then "/a/b"; for a level that
    // exists mkdir merely fails.
    for (size_t slash = path.find('/', 1); slash != path.npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), kFolderMode);
    return path.append(name).append(extension);
}

std::string SettingsFilePath(std::string_view name)
{
    const std::string folder
        = kit::DirectoryPath(B_USER_SETTINGS_DIRECTORY) + (IsHarveztone() ? "/HVN" : "/HHarvetone");
    const std::string path = GetPathHVN(folder, name);
    // Checked only after GetPathHVN has tried to make the folder, because that function does not
    // report a failed mkdir.
    return IsFolder(folder) ? path : std::string();
}

std::string TemporaryFilePath(std::string_view name)
{
    std::string folder;
    if (const status_t status = kit::UseTemporaryFolder(folder); status != B_OK) {
        kit::Trace("'%s': %s\n", folder.c_str(), kit::status_text(status));
        return {};
    }
    return folder + "/" + std::string(name);
}

bool IfExist(const std::string& path)
{
    return access(path.c_str(), R_OK) == 0;
}

void MakeProgramFolders()
{
    for (const char* name : { "templates", "defs" }) {
        // The name goes in as the last part, not as the folder, so the path has no trailing slash:
        // "/apps/templates".
        const std::string folder = PathBesideProgram({}, name);
        if (IsFolder(folder))
            kit::Trace(" ../%s OK\n", name);
        else if (mkdir(folder.c_str(), kFolderMode) == 0)
            kit::Trace("mkdir");
        else
            kit::Trace("mkdir %s: %s\n", folder.c_str(), strerror(errno));
    }
}
