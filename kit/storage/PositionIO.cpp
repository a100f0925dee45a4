#include "kit/storage/PositionIO.h"

ssize_t BPositionIO::Read(void* buffer, size_t size)
{
    const ssize_t count = ReadAt(fPosition, buffer, size);
    if (count > 0)
        fPosition += count;
    return count;
}

ssize_t BPositionIO::Write(const void* buffer, size_t size)
{
    const ssize_t count = WriteAt(fPosition, buffer, size);
    if (count > 0)
        fPosition += count;
    return count;
}

off_t BPositionIO::Seek(off_t offset, int whence)
{
    off_t base = whence == SEEK_CUR ? fPosition : 0;
    if (whence == SEEK_END) {
        if (const status_t status = GetSize(&base); status != B_OK)
            return status;
    }
    if (base + offset < 0)
        return B_BAD_VALUE;
    fPosition = base + offset;
    return fPosition;
}
