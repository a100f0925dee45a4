#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <vector>

// What a query searches. Linux has no file index to ask, so a volume is a few folders to walk.
class BVolume {
public:
    BVolume() = default;
    explicit BVolume(std::vector<std::string> roots)
        : m_roots(std::move(roots))
    {
    }

    status_t InitCheck() const { return m_roots.empty() ? B_NO_INIT : B_OK; }
    const std::vector<std::string>& Roots() const { return m_roots; }

private:
    std::vector<std::string> m_roots;
};
