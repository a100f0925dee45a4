#include "kit/storage/AtomicFile.h"

#include "kit/storage/FileDescriptor.h"
#include "kit/storage/KitFiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace kit {

namespace {

constexpr mode_t kPermissionBits = 0777;
// As many as the kernel follows in one path.
constexpr int kMaxLinks = 40;

bool OthersMayWrite(const struct stat& folder)
{
    return folder.st_mode & (S_IWGRP | S_IWOTH);
}

// In a folder such as /tmp anyone can put a file under the name that we are about to use.
bool IsPlantedByAnotherUser(const std::string& path)
{
    struct stat file;
    struct stat folder;
    const std::string folderPath = std::filesystem::path(path).replace_filename(".");
    return lstat(path.c_str(), &file) == 0 && file.st_uid != geteuid() && stat(folderPath.c_str(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

// Appends the names of a path so that its first name comes last, where the walk takes the next one.
void PushNames(std::string_view path, std::vector<std::string>& names)
{
    std::vector<std::string> parts;
    for (size_t begin = 0; begin < path.size();) {
        const size_t end = std::min(path.find('/', begin), path.size());
        if (end > begin)
            parts.emplace_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    names.insert(names.end(), parts.rbegin(), parts.rend());
}

std::string ReadLink(const std::string& path)
{
    std::error_code error;
    return std::filesystem::read_symlink(path, error).string();
}

status_t CheckReplaceable(const std::string& path, const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? B_IS_A_DIRECTORY : B_BAD_VALUE;
    // The kernel lets root write any file, but a file without any write permission is not meant to change.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return B_PERMISSION_DENIED;
    return access(path.c_str(), W_OK) == 0 ? B_OK : status_from_errno(errno);
}

// Keeps a file that a group shares open to that group. Only root may also keep the owner. Where the group cannot be
// kept, the file is in a group of the writer's own, which must not see what the old group saw.
void CopyOwnership(const FileDescriptor& file, const struct stat& old)
{
    mode_t mode = old.st_mode & kPermissionBits;
    if (fchown(file.Get(), old.st_uid, old.st_gid) != 0 && fchown(file.Get(), static_cast<uid_t>(-1), old.st_gid) != 0)
        mode &= ~S_IRWXG;
    fchmod(file.Get(), mode);
}

status_t CreateScratchFile(const std::string& target, mode_t mode, std::string& path, FileDescriptor& file)
{
    do {
        path = ScratchFilePath(target);
        file = FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    } while (!file.IsOpen() && errno == EEXIST);
    return file.IsOpen() ? B_OK : status_from_errno(errno);
}

// `model` gives a new file the permissions and the group of another one.
status_t WriteFile(const std::string& path, std::string_view contents, mode_t mode, const struct stat* model)
{
    if (path.empty())
        return B_BAD_VALUE;
    std::string target;
    if (const status_t status = ResolveTrustedLinks(path, target); status != B_OK)
        return status;
    if (IsPlantedByAnotherUser(target))
        return B_PERMISSION_DENIED;

    struct stat old;
    const bool replaces = stat(target.c_str(), &old) == 0;
    status_t status = replaces ? CheckReplaceable(target, old) : B_OK;

    std::string scratchPath;
    FileDescriptor scratch;
    if (status == B_OK) {
        RemoveStaleScratchFiles(target);
        status = CreateScratchFile(target, replaces || model ? S_IRUSR | S_IWUSR : mode, scratchPath, scratch);
    }
    if (status != B_OK)
        return status;

    if (replaces || model)
        CopyOwnership(scratch, replaces ? old : *model);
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

status_t ResolveTrustedLinks(const std::string& path, std::string& resolved)
{
    std::error_code error;
    std::vector<std::string> names;
    PushNames(path.starts_with('/') ? path : std::filesystem::current_path(error).string() + '/' + path, names);

    // `walked` has no links, so that ".." leads to the folder that holds it.
    std::string walked;
    for (int links = 0; !names.empty();) {
        const std::string name = std::move(names.back());
        names.pop_back();
        if (name == ".")
            continue;
        if (name == "..") {
            walked.resize(walked.empty() ? 0 : walked.rfind('/'));
            continue;
        }
        const std::string next = walked + '/' + name;
        struct stat entry;
        struct stat folder;
        if (lstat(next.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            walked = next;
            continue;
        }
        if (++links > kMaxLinks)
            return status_from_errno(ELOOP);
        if (entry.st_uid != geteuid() && stat(walked.empty() ? "/" : walked.c_str(), &folder) == 0
            && OthersMayWrite(folder))
            return B_FOREIGN_LINK;

        const std::string target = ReadLink(next);
        if (target.empty())
            return B_ENTRY_NOT_FOUND;
        if (target.starts_with('/'))
            walked.clear();
        PushNames(target, names);
    }
    resolved = walked.empty() ? "/" : walked;
    return B_OK;
}

status_t WriteFileAtomically(const std::string& path, std::string_view contents, mode_t mode)
{
    return WriteFile(path, contents, mode, nullptr);
}

status_t WriteCopyAtomically(const std::string& path, std::string_view contents, const std::string& original)
{
    struct stat model;
    const bool hasModel = stat(original.c_str(), &model) == 0 && S_ISREG(model.st_mode);
    return WriteFile(path, contents, 0644, hasModel ? &model : nullptr);
}

}
