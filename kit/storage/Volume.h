#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <vector>

// What a query searches. Linux has no file index to ask, so a volume is a few folders to walk.
class BVolume {
public:
    BVolume() = default;
    explicit BVolume(std::vector<std::string> roots)
        : fRoots(std::move(roots))
    {
    }

    status_t InitCheck() const { return fRoots.empty() ? B_NO_INIT : B_OK; }
    const std::vector<std::string>& Roots() const { return fRoots; }

private:
    std::vector<std::string> fRoots;
};
