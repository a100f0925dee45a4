/*
 * Joins a node, reached by its path, with a stream of bytes, reached by an open descriptor. SetTo
 * must succeed before the stream methods are of use, and Unset gives up both sides.
 */
#pragma once

#include "kit/storage/FileDescriptor.h"
#include "kit/storage/Node.h"
#include "kit/storage/PositionIO.h"

#include <fcntl.h>

// Apart from B_OPEN_AT_END, these go to open() as they are, so they combine with |.
enum : uint32 {
    B_READ_ONLY = O_RDONLY,
    B_WRITE_ONLY = O_WRONLY,
    B_READ_WRITE = O_RDWR,
    // Has a defined effect only together with B_CREATE_FILE.
    B_FAIL_IF_EXISTS = O_EXCL,
    B_CREATE_FILE = O_CREAT,
    B_ERASE_FILE = O_TRUNC,
    B_OPEN_AT_END = O_APPEND,
};

// An open regular file; new files get mode 0644. It is written in place: to replace a file that the
// user cares about, use WriteFileAtomically.
class BFile : public BNode, public BPositionIO {
public:
    BFile() = default;
    // A constructor can't return the status; ask InitCheck afterwards.
    BFile(const char* path, uint32 openMode) { SetTo(path, openMode); }
    BFile(const entry_ref* ref, uint32 openMode) { SetTo(ref, openMode); }
    BFile(const BEntry* entry, uint32 openMode) { SetTo(entry, openMode); }

    status_t SetTo(const char* path, uint32 openMode);
    status_t SetTo(const entry_ref* ref, uint32 openMode);
    status_t SetTo(const BEntry* entry, uint32 openMode);
    void Unset() override;

    bool IsReadable() const;
    bool IsWritable() const;

    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
    status_t GetSize(off_t* size) const override;
    status_t SetSize(off_t size) override;

private:
    kit::FileDescriptor fDescriptor;
    // Means something only while fDescriptor is open.
    uint32 fOpenMode = B_READ_ONLY;
};
