#include "kit/storage/MallocIO.h"

BMallocIO::BMallocIO(std::string bytes)
    : m_bytes(std::move(bytes))
{
}

ssize_t BMallocIO::ReadAt(off_t position, void* buffer, size_t size)
{
    if (position < 0)
        return B_BAD_VALUE;
    if (static_cast<size_t>(position) >= m_bytes.size())
        return 0;
    return static_cast<ssize_t>(m_bytes.copy(static_cast<char*>(buffer), size, position));
}

ssize_t BMallocIO::WriteAt(off_t position, const void* buffer, size_t size)
{
    if (position < 0)
        return B_BAD_VALUE;
    if (static_cast<size_t>(position) > m_bytes.size())
        m_bytes.resize(position);
    m_bytes.replace(position, size, static_cast<const char*>(buffer), size);
    return static_cast<ssize_t>(size);
}

status_t BMallocIO::GetSize(off_t* size) const
{
    *size = static_cast<off_t>(m_bytes.size());
    return B_OK;
}

status_t BMallocIO::SetSize(off_t size)
{
    if (size < 0)
        return B_BAD_VALUE;
    m_bytes.resize(size);
    return B_OK;
}
