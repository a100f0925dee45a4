#pragma once

#include "kit/support/SupportDefs.h"

#include <algorithm>
#include <memory>
#include <vector>

// Finds a record of a list by its ID without walking the list. What it remembers is checked before
// use, so the list and the IDs may change without telling it.
//
// Planning looks a worker up for every subjob, in no particular order of the workers, so the IDs and
// their indices lie side by side in one open-addressed table: a look-up reads one or two cache lines
// of it, where a node-based map would read a node of its own for every record.
class IndexByID {
public:
    // -1 when no record has the ID.
    template <typename Record> int32 Find(const std::vector<std::unique_ptr<Record>>& records, int32 id)
    {
        const int32 known = Lookup(id);
        if (known >= 0 && known < std::ssize(records) && records[known]->id == id)
            return known;
        if (std::ranges::find(records, id, &Record::id) == records.end())
            return -1;

        // The list has changed, so the other indices are probably out of date too. Of two records with
        // one ID, the first is found.
        Clear(records.size());
        for (int32 index = 0; index < std::ssize(records); ++index)
            Insert(records[index]->id, index);
        return Lookup(id);
    }

private:
    struct Slot {
        int32 id;
        int32 index; // kEmpty for a free slot
    };
    static constexpr int32 kEmpty = -1;

    int32 Lookup(int32 id) const;
    void Clear(size_t records);
    void Insert(int32 id, int32 index);
    size_t Home(int32 id) const;

    std::vector<Slot> fSlots; // a power of two, at least twice the records
};
