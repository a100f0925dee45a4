/*
 * Fills a volume with three folders found by DirectoryPath() and answers B_OK every time.
 */
#include "kit/storage/VolumeRoster.h"

#include "kit/storage/FindDirectory.h"

using kit::DirectoryPath;

status_t BVolumeRoster::GetBootVolume(BVolume* volume) const
{
    *volume = BVolume({ DirectoryPath(B_PROGRAM_DIRECTORY), DirectoryPath(B_PROGRAM_DATA_DIRECTORY),
        DirectoryPath(B_USER_DIRECTORY) });
    return B_OK;
}
