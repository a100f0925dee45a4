#pragma once

#include "kit/support/SupportDefs.h"

#include <cstdio>
#include <sys/types.h>

// A sequence of bytes with a current position. Reads and writes answer the number of bytes moved,
// or a negative status.
class BPositionIO {
public:
    virtual ~BPositionIO() = default;

    virtual ssize_t ReadAt(off_t position, void* buffer, size_t size) = 0;
    virtual ssize_t WriteAt(off_t position, const void* buffer, size_t size) = 0;
    virtual status_t GetSize(off_t* size) const = 0;
    virtual status_t SetSize(off_t size) = 0;

    ssize_t Read(void* buffer, size_t size);
    ssize_t Write(const void* buffer, size_t size);

    // `whence` is SEEK_SET, SEEK_CUR or SEEK_END. Answers the new position, or a negative status.
    off_t Seek(off_t offset, int whence);
    off_t Position() const { return fPosition; }

private:
    off_t fPosition = 0;
};
