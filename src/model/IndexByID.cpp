/*
 * An open-addressed hash table with linear probing; it must be cleared to size before the first
 * insertion.
 */
#include "model/IndexByID.h"

#include <bit>

namespace {

constexpr size_t kFewestSlots = 16;
// Fibonacci hashing spreads IDs that follow one another.
constexpr uint32 kGoldenRatio = 0x9E3779B9u;

} // namespace

size_t IndexByID::Home(int32 id) const
{
    // Keeps the top bits of the product: 16 slots give a shift of 28, so ID 1 lands in slot 9.
    const int shift = 32 - std::countr_zero(fSlots.size());
    return (static_cast<uint32>(id) * kGoldenRatio) >> shift & (fSlots.size() - 1);
}

int32 IndexByID::Lookup(int32 id) const
{
    if (fSlots.empty())
        return kEmpty;
    // Ends because at least half of the slots stay free.
    for (size_t slot = Home(id);; slot = (slot + 1) & (fSlots.size() - 1)) {
        if (fSlots[slot].index == kEmpty || fSlots[slot].id == id)
            return fSlots[slot].index;
    }
}

void IndexByID::Clear(size_t records)
{
    // Nine records get 32 slots, none get 16.
    fSlots.assign(std::max(kFewestSlots, std::bit_ceil(2 * records)), Slot { 0, kEmpty });
}

void IndexByID::Insert(int32 id, int32 index)
{
    for (size_t slot = Home(id);; slot = (slot + 1) & (fSlots.size() - 1)) {
        if (fSlots[slot].index == kEmpty) {
            fSlots[slot] = { id, index };
            return;
        }
        // The earlier record keeps the ID.
        if (fSlots[slot].id == id)
            return;
    }
}
