/*
 * Creates a folder or takes the one that exists, then judges what is really there.
 */
#include "kit/support/PrivateFolder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

status_t MakePrivateFolder(const std::string& path)
{
    if (path.empty())
        return B_BAD_VALUE;
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return status_from_errno(errno);
    struct stat folder;
    // With stat() a link to a proper folder would pass; lstat() sees the link itself.
    if (lstat(path.c_str(), &folder) != 0)
        return status_from_errno(errno);
    const bool isPrivate
        = S_ISDIR(folder.st_mode) && folder.st_uid == geteuid() && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return isPrivate ? B_OK : B_FOLDER_NOT_PRIVATE;
}

}
