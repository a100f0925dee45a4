#pragma once

#include "kit/storage/Volume.h"

class BVolumeRoster {
public:
    // The program's folder, its folder in the user's data folder, and the home folder.
    status_t GetBootVolume(BVolume* volume) const;
};
