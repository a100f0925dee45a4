#pragma once

#include "kit/tracker/RefFilter.h"

#include <mutex>
#include <string>

// Lets a file panel list folders and the text files whose name holds one extension.
class HvnFileFilter : public BRefFilter {
public:
    bool Filter(const entry_ref*, BNode*, struct stat*, const char* mimeType) override;
    void SetExtension(const std::string&);

private:
    std::mutex fMutex; // The panels ask from their own threads.
    std::string fExtension = "*.*";
};
