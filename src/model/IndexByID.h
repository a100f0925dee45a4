#pragma once

#include "kit/support/SupportDefs.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

// Finds a record of a list by its ID without walking the list. What it remembers is checked before
// use, so the list and the IDs may change without telling it.
class IndexByID {
public:
    // -1 when no record has the ID.
    template <typename Record> int32 Find(const std::vector<std::unique_ptr<Record>>& records, int32 id)
    {
        const auto known = fIndices.find(id);
        if (known != fIndices.end() && known->second < std::ssize(records) && records[known->second]->id == id)
            return known->second;
        if (std::ranges::find(records, id, &Record::id) == records.end())
            return -1;

        // The list has changed, so the other indices are probably out of date too.
        fIndices.clear();
        for (int32 index = 0; index < std::ssize(records); ++index)
            fIndices.try_emplace(records[index]->id, index);
        return fIndices[id];
    }

private:
    std::unordered_map<int32, int32> fIndices;
};
