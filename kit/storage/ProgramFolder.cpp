#include "kit/storage/ProgramFolder.h"

#include "kit/storage/KitFiles.h"
#include "kit/storage/Node.h"
#include "kit/support/ProgramIdentity.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>

namespace kit {

namespace fs = std::filesystem;

namespace {

bool HoldsResources(const std::string& folder)
{
    return BNode((folder + "/Language").c_str()).IsDirectory();
}

// By way of a scratch file, because a half-copied resource would never be copied again.
void CopyFile(const fs::path& source, const fs::path& target, std::error_code& error)
{
    const fs::path scratch = ScratchFilePath(target);
    fs::copy_file(source, scratch, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::permissions(scratch, fs::perms::owner_write, fs::perm_options::add, error);
    if (!error)
        fs::rename(scratch, target, error);
    if (error)
        unlink(scratch.c_str());
}

std::error_code CopyMissingFiles(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(target, error);
    if (error)
        return error;

    for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path copy = target / entry->path().lexically_relative(source);
        if (entry->is_directory(error))
            fs::create_directory(copy, error);
        else if (!fs::exists(copy, error))
            CopyFile(entry->path(), copy, error);
        if (error)
            break;
    }
    return error;
}

std::string ResourceFolder(const std::string& executableFolder)
{
    if (HoldsResources(executableFolder))
        return executableFolder;
    const ProgramIdentity& program = ProgramIdentity::Current();
    return HoldsResources(program.installedResources) ? program.installedResources : program.buildResources;
}

}

std::string ChooseProgramFolder(const std::string& executableFolder, const std::string& dataFolder)
{
    if (access(executableFolder.c_str(), W_OK) == 0 && HoldsResources(executableFolder))
        return executableFolder;

    static std::mutex mutex;
    static std::set<std::string> seeded;
    const std::lock_guard lock(mutex);
    if (seeded.insert(dataFolder).second) {
        const std::error_code error = CopyMissingFiles(ResourceFolder(executableFolder), dataFolder);
        if (error)
            std::fprintf(stderr, "%s: cannot copy the resources: %s\n", dataFolder.c_str(), error.message().c_str());
    }
    return dataFolder;
}

}
