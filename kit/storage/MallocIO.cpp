/*
 * Reads and writes a string as if it were a file, growing it when a write goes past the end.
 */
#include "kit/storage/MallocIO.h"

BMallocIO::BMallocIO(std::string bytes)
    : fBytes(std::move(bytes))
{
}

ssize_t BMallocIO::ReadAt(off_t position, void* buffer, size_t size)
{
    if (position < 0)
        return B_BAD_VALUE;
    if (static_cast<size_t>(position) >= fBytes.size())
        return 0;
    // copy stops at the end of the text, so the count can be less than `size`.
    return static_cast<ssize_t>(fBytes.copy(static_cast<char*>(buffer), size, position));
}

ssize_t BMallocIO::WriteAt(off_t position, const void* buffer, size_t size)
{
    if (position < 0)
        return B_BAD_VALUE;
    // Writing 2 bytes at 5 into 3 bytes first fills 3 and 4 with zeros.
    if (static_cast<size_t>(position) > fBytes.size())
        fBytes.resize(position);
    // replace overwrites what exists and appends the rest.
    fBytes.replace(position, size, static_cast<const char*>(buffer), size);
    return static_cast<ssize_t>(size);
}

status_t BMallocIO::GetSize(off_t* size) const
{
    *size = static_cast<off_t>(fBytes.size());
    return B_OK;
}

status_t BMallocIO::SetSize(off_t size)
{
    if (size < 0)
        return B_BAD_VALUE;
    fBytes.resize(size);
    return B_OK;
}
