/*
 * Translates errno values into the kit's status codes, and those into English texts. Both
 * functions search one table from the top and take the first match.
 */
#include "kit/support/SupportDefs.h"

#include <cerrno>

namespace kit {

namespace {

struct Status {
    status_t code;
    int error; // 0 where the C library has no counterpart.
    const char* text;
};

// Two errno values can share a code, as EACCES and EPERM do, and then need a row each. Their texts
// agree, because status_text() stops at the first row.
constexpr Status kStatuses[] = {
    { B_OK, 0, "No error" },
    { B_BAD_VALUE, EINVAL, "Invalid value" },
    { B_BAD_TYPE, 0, "Wrong type" },
    { B_BAD_INDEX, 0, "Index out of range" },
    { B_BAD_DATA, 0, "Damaged data" },
    { B_NAME_NOT_FOUND, 0, "Name not found" },
    { B_NO_INIT, EBADF, "Not initialised" },
    { B_NO_MEMORY, ENOMEM, "Out of memory" },
    { B_TIMED_OUT, ETIMEDOUT, "Timed out" },
    { B_BAD_PORT_ID, 0, "The receiver is gone" },
    { B_BAD_TEAM_ID, ESRCH, "The program is not running" },
    { B_CANCELED, ECANCELED, "Cancelled" },
    { B_NOT_SUPPORTED, ENOTSUP, "Not supported" },
    { B_IO_ERROR, EIO, "Input/output error" },
    { B_PERMISSION_DENIED, EACCES, "Permission denied" },
    { B_PERMISSION_DENIED, EPERM, "Permission denied" },
    { B_ENTRY_NOT_FOUND, ENOENT, "No such file or folder" },
    { B_FILE_EXISTS, EEXIST, "The file exists" },
    { B_NOT_A_DIRECTORY, ENOTDIR, "Not a folder" },
    { B_IS_A_DIRECTORY, EISDIR, "It is a folder" },
    { B_DIRECTORY_NOT_EMPTY, ENOTEMPTY, "The folder is not empty" },
    { B_NAME_TOO_LONG, ENAMETOOLONG, "The name is too long" },
    { B_DEVICE_FULL, ENOSPC, "The disk is full" },
    { B_DEVICE_FULL, EDQUOT, "The disk is full" },
    { B_READ_ONLY_DEVICE, EROFS, "The disk is read-only" },
    { B_FILE_TOO_LARGE, EFBIG, "The file is too large" },
    { B_FOREIGN_LINK, 0, "It is a link that another user made in a folder that others may write" },
    { B_FOLDER_NOT_PRIVATE, 0, "The folder belongs to another user, or others may enter it" },
};

}

status_t status_from_errno(int error)
{
    for (const Status& status : kStatuses) {
        // Rows without a counterpart hold 0, and so does the row of B_OK. Without the first test,
        // an error of 0 would be reported as success.
        if (error != 0 && status.error == error)
            return status.code;
    }
    // An errno value that has no row, such as EPIPE, ends here.
    return B_ERROR;
}

const char* status_text(status_t code)
{
    for (const Status& status : kStatuses) {
        if (status.code == code)
            return status.text;
    }
    // B_ERROR has no row of its own, so it gets this text as well.
    return "General error";
}

}
