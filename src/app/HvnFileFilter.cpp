/*
 * Decides by mode bits for folders and links, and by type and name for other files.
 */
#include "app/HvnFileFilter.h"

#include "base/Edition.h"
#include "kit/storage/EntryRef.h"

bool HvnFileFilter::Filter(const entry_ref* ref, BNode*, struct stat* status, const char* mimeType)
{
    if (S_ISDIR(status->st_mode) || S_ISLNK(status->st_mode))
        return !IsHarveztone() && (status->st_mode & 0777) >= 0555;

    std::lock_guard guard(fMutex);
    // The null test must come first, since a string_view cannot be made from a null pointer.
    return mimeType && std::string_view(mimeType).starts_with("text")
        && ref->name.find(fExtension) != std::string::npos;
}

void HvnFileFilter::SetExtension(const std::string& extension)
{
    std::lock_guard guard(fMutex);
    fExtension = extension;
}
