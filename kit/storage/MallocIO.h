/*
 * Offers a string through the same interface as a file, so code for BPositionIO can work without a
 * disk.
 */
#pragma once

#include "kit/storage/PositionIO.h"

#include <string>

// A stream kept in memory.
class BMallocIO : public BPositionIO {
public:
    explicit BMallocIO(std::string bytes = {});

    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
    status_t GetSize(off_t* size) const override;
    status_t SetSize(off_t size) override;

    // Refers to the live contents, which later writes change.
    const std::string& Bytes() const { return fBytes; }

private:
    std::string fBytes;
};
