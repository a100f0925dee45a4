#pragma once

#include "kit/support/SupportDefs.h"

#include <string_view>
#include <unistd.h>
#include <utility>

namespace kit {

// Owns a file descriptor, which may be the -1 of a failed call.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1)
        : fDescriptor(descriptor)
    {
    }

    FileDescriptor(FileDescriptor&& other) noexcept
        : fDescriptor(std::exchange(other.fDescriptor, -1))
    {
    }

    FileDescriptor& operator=(FileDescriptor other) noexcept
    {
        std::swap(fDescriptor, other.fDescriptor);
        return *this;
    }

    ~FileDescriptor()
    {
        if (IsOpen())
            close(fDescriptor);
    }

    bool IsOpen() const { return fDescriptor >= 0; }
    int Get() const { return fDescriptor; }

private:
    int fDescriptor;
};

// Opens a regular file; folders, devices and pipes are refused, the last without waiting for a peer.
status_t OpenRegularFile(const char* path, int flags, FileDescriptor& file);

// Writes all the bytes, however many calls that takes.
status_t WriteFully(const FileDescriptor& file, off_t position, std::string_view bytes);

}
