#include "kit/storage/PositionIO.h"

ssize_t BPositionIO::Read(void* buffer, size_t size)
{
    const ssize_t count = ReadAt(m_position, buffer, size);
    if (count > 0)
        m_position += count;
    return count;
}

ssize_t BPositionIO::Write(const void* buffer, size_t size)
{
    const ssize_t count = WriteAt(m_position, buffer, size);
    if (count > 0)
        m_position += count;
    return count;
}

off_t BPositionIO::Seek(off_t offset, int whence)
{
    off_t base = whence == SEEK_CUR ? m_position : 0;
    if (whence == SEEK_END) {
        if (const status_t status = GetSize(&base); status != B_OK)
            return status;
    }
    if (base + offset < 0)
        return B_BAD_VALUE;
    m_position = base + offset;
    return m_position;
}
