#include "kit/storage/AtomicFile.h"

#include "kit/storage/FileDescriptor.h"
#include "kit/storage/KitFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <tuple>

namespace kit {

namespace {

constexpr mode_t kPermissionBits = 0777;

// In a folder such as /tmp anyone can put a link or a file under the name that we are about to use.
bool IsPlantedByAnotherUser(const std::string& path)
{
    struct stat file;
    struct stat folder;
    const std::string folderPath = std::filesystem::path(path).replace_filename(".");
    return lstat(path.c_str(), &file) == 0 && file.st_uid != geteuid() && stat(folderPath.c_str(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

std::string FollowLinks(const std::string& path)
{
    std::error_code error;
    const std::string resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved;
}

status_t CheckReplaceable(const std::string& path, const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? B_IS_A_DIRECTORY : B_BAD_VALUE;
    return access(path.c_str(), W_OK) == 0 ? B_OK : status_from_errno(errno);
}

// Keeps a file that a group shares open to that group. Only root may also keep the owner.
void CopyOwnership(const FileDescriptor& file, const struct stat& old)
{
    if (fchown(file.Get(), old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(file.Get(), static_cast<uid_t>(-1), old.st_gid);
    fchmod(file.Get(), old.st_mode & kPermissionBits);
}

status_t CreateScratchFile(const std::string& target, mode_t mode, std::string& path, FileDescriptor& file)
{
    do {
        path = ScratchFilePath(target);
        file = FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    } while (!file.IsOpen() && errno == EEXIST);
    return file.IsOpen() ? B_OK : status_from_errno(errno);
}

}

status_t ReadWholeFile(const std::string& path, std::string& contents, size_t limit)
{
    contents.clear();
    FileDescriptor file;
    if (const status_t status = OpenRegularFile(path.c_str(), O_RDONLY, file); status != B_OK)
        return status;
    struct stat status;
    if (fstat(file.Get(), &status) != 0)
        return status_from_errno(errno);
    if (static_cast<size_t>(status.st_size) > limit)
        return B_FILE_TOO_LARGE;

    std::string bytes;
    bytes.reserve(status.st_size);
    char buffer[32768];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), buffer, sizeof buffer))) {
        if (count < 0)
            return status_from_errno(errno);
        if (bytes.append(buffer, count).size() > limit)
            return B_FILE_TOO_LARGE;
    }
    contents = std::move(bytes);
    return B_OK;
}

status_t WriteFileAtomically(const std::string& path, std::string_view contents, mode_t mode)
{
    if (path.empty())
        return B_BAD_VALUE;
    if (IsPlantedByAnotherUser(path))
        return B_PERMISSION_DENIED;

    const std::string target = FollowLinks(path);
    struct stat old;
    const bool replaces = stat(target.c_str(), &old) == 0;
    status_t status = replaces ? CheckReplaceable(target, old) : B_OK;

    std::string scratchPath;
    FileDescriptor scratch;
    if (status == B_OK)
        status = CreateScratchFile(target, replaces ? S_IRUSR | S_IWUSR : mode, scratchPath, scratch);
    if (status != B_OK)
        return status;

    if (replaces)
        CopyOwnership(scratch, old);
    status = WriteFully(scratch, 0, contents);
    if (status == B_OK && (fsync(scratch.Get()) != 0 || rename(scratchPath.c_str(), target.c_str()) != 0))
        status = status_from_errno(errno);

    if (status != B_OK)
        unlink(scratchPath.c_str());
    else if (!replaces)
        DiscardAttributeFile(target);
    return status;
}

}
