#pragma once

#include <sys/stat.h>

class BNode;
struct entry_ref;

// Decides what a file panel lists. It is asked in the panel's thread, or with the panel's window locked.
class BRefFilter {
public:
    virtual ~BRefFilter() = default;

    // For a symbolic link, the status and the type are those of what it points to.
    virtual bool Filter(const entry_ref* ref, BNode* node, struct stat* status, const char* mimeType) = 0;
};
