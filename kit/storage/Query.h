#pragma once

#include "kit/storage/EntryRef.h"
#include "kit/storage/Volume.h"

#include <string>
#include <vector>

class BEntry;

// Finds files by name. The walk leaves out hidden folders and links to folders, and goes only a few
// levels deep, so that a large home folder does not stall the caller.
class BQuery {
public:
    status_t SetVolume(const BVolume* volume);

    // The one form understood is name=='pattern', with * and ? as wildcards, in single or double
    // quotes and with any blanks and parentheses around it. Fetch refuses others with B_BAD_VALUE.
    status_t SetPredicate(const char* predicate);

    status_t Fetch();

    // Both answer B_ENTRY_NOT_FOUND after the last result.
    status_t GetNextEntry(BEntry* entry, bool traverse = false);
    status_t GetNextRef(entry_ref* ref);

private:
    BVolume fVolume;
    std::string fPredicate;
    std::vector<std::string> fResults;
    size_t fNext = 0;
};
