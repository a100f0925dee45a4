#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Walks over the lists read records that lie scattered in memory, where the processor's own guesses do
// not find them; these ask it to fetch them while the walk is still busy with those before.

inline constexpr size_t kCacheLine = 64;

inline void PrefetchLines(const void* start, size_t lines)
{
    for (size_t line = 0; line < lines; ++line)
        __builtin_prefetch(static_cast<const char*>(start) + line * kCacheLine);
}

// The first `lines` of the record `distance` places after `index`, if the list goes on that far.
template <typename Record>
void PrefetchRecordAhead(
    const std::vector<std::unique_ptr<Record>>& records, size_t index, size_t distance, size_t lines)
{
    if (index + distance < records.size())
        PrefetchLines(records[index + distance].get(), lines);
}
