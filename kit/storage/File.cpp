/*
 * Opens a regular file and reads, writes and resizes it through its descriptor. SetTo opens first,
 * then sets the BNode part by path, and only then takes over the descriptor and mode that the
 * other methods use. ReadAt and WriteAt get their position from the caller and leave the
 * descriptor's own offset alone.
 */
#include "kit/storage/File.h"

#include "kit/storage/KitFiles.h"
#include "kit/storage/Path.h"

#include <cerrno>

using kit::DiscardAttributeFile;
using kit::FileDescriptor;
using kit::OpenRegularFile;
using kit::status_from_errno;
using kit::WriteFully;

status_t BFile::SetTo(const char* path, uint32 openMode)
{
    if (!path)
        return Fail(B_BAD_VALUE);

    // B_OPEN_AT_END only sets the first position, whereas O_APPEND would send every write to the end.
    const bool existed = access(path, F_OK) == 0;
    // The descriptor is held locally, so it closes by itself when a later step fails.
    FileDescriptor descriptor;
    status_t status = OpenRegularFile(path, static_cast<int>(openMode & ~B_OPEN_AT_END), descriptor);
    // This follows the opening because the opening may be what creates the file.
    if (status == B_OK)
        status = BNode::SetTo(path);
    if (status != B_OK)
        return Fail(status);

    if (!existed)
        DiscardAttributeFile(Path());
    fDescriptor = std::move(descriptor);
    fOpenMode = openMode;
    Seek(0, openMode & B_OPEN_AT_END ? SEEK_END : SEEK_SET);
    return B_OK;
}

status_t BFile::SetTo(const entry_ref* ref, uint32 openMode)
{
    return SetTo(BPath(ref).Path(), openMode);
}

status_t BFile::SetTo(const BEntry* entry, uint32 openMode)
{
    return SetTo(BPath(entry).Path(), openMode);
}

void BFile::Unset()
{
    BNode::Unset();
    // The assignment swaps in an empty descriptor, and the old one closes with the temporary.
    fDescriptor = FileDescriptor();
}

bool BFile::IsReadable() const
{
    // The access mode is a value under a mask, not a set of flags: B_READ_ONLY is 0 and can't be
    // tested as a bit.
    return fDescriptor.IsOpen() && (fOpenMode & O_ACCMODE) != B_WRITE_ONLY;
}

bool BFile::IsWritable() const
{
    return fDescriptor.IsOpen() && (fOpenMode & O_ACCMODE) != B_READ_ONLY;
}

ssize_t BFile::ReadAt(off_t position, void* buffer, size_t size)
{
    // The count may be less than `size`, and is 0 at the end of the file.
    const ssize_t count = TEMP_FAILURE_RETRY(pread(fDescriptor.Get(), buffer, size, position));
    return count < 0 ? status_from_errno(errno) : count;
}

ssize_t BFile::WriteAt(off_t position, const void* buffer, size_t size)
{
    const status_t status = WriteFully(fDescriptor, position, { static_cast<const char*>(buffer), size });
    // Either everything was written or an error is returned; a partial count is not reported.
    return status == B_OK ? static_cast<ssize_t>(size) : status;
}

status_t BFile::GetSize(off_t* size) const
{
    struct stat status;
    // Asking the descriptor gives the right size even after the file was renamed or removed.
    if (fstat(fDescriptor.Get(), &status) != 0)
        return status_from_errno(errno);
    *size = status.st_size;
    return B_OK;
}

status_t BFile::SetSize(off_t size)
{
    // A file that grows is filled with zero bytes.
    return ftruncate(fDescriptor.Get(), size) == 0 ? B_OK : status_from_errno(errno);
}
