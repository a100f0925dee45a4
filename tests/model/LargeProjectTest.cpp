// A generated project of 300 workers and 3000 orders, as the benchmarks plan it, must come out of the
// load's check, the optimiser passes and their undo exactly as it always has. The texts are too long to
// keep, so the test keeps their SHA-256: any change to how the planning counts shows as a new digest.

#include "base/Text.h"
#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>

namespace {

// FIPS 180-4.
class Sha256 {
public:
    // Computes the digest at once, so Hex() has nothing left to do but print. The message is
    // padded with one byte 0x80, zeros and its length in bits to a multiple of 64 bytes. Three
    // bytes become 4 with the marker, 56 with zeros and 64 with the length: one block. A message
    // of 56 bytes no longer has room for the length and takes two blocks.
    explicit Sha256(std::string_view bytes)
    {
        std::string padded(bytes);
        padded += '\x80';
        while (padded.size() % 64 != 56)
            padded += '\0';
        // The length is that of the message without padding, widened before the multiplication so
        // that a 32-bit size_t can't overflow.
        const uint64 bits = uint64 { bytes.size() } * 8;
        // The standard wants the length with its highest byte first, whatever the byte order of
        // the machine.
        for (int shift = 56; shift >= 0; shift -= 8)
            padded += static_cast<char>(bits >> shift);
        for (size_t block = 0; block < padded.size(); block += 64)
            Compress(reinterpret_cast<const uint8*>(padded.data() + block));
    }

    // Writes the eight state words as 64 hex digits. The zero padding in %08x matters: without it
    // a word below 0x10000000 would shorten the digest. The ninth char of the buffer holds the
    // terminator.
    std::string Hex() const
    {
        std::string hex;
        for (uint32 word : fState) {
            char eight[9];
            snprintf(eight, sizeof eight, "%08x", word);
            hex += eight;
        }
        return hex;
    }

private:
    // Mixes one block of 64 bytes into fState. Each call starts from the state that the block
    // before it left, so blocks must come in message order.
    void Compress(const uint8* block)
    {
        static constexpr std::array<uint32, 64> kRounds { 0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b,
            0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
            0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc,
            0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1,
            0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
            0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814,
            0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2 };

        std::array<uint32, 64> schedule {};
        // Words are read with the highest byte first: the bytes 61 62 63 80 (hex) give 0x61626380.
        // Reading them as uint8 keeps bytes from 0x80 up from being sign-extended into the upper
        // bits.
        for (int i = 0; i < 16; ++i)
            schedule[i] = uint32 { block[4 * i] } << 24 | uint32 { block[4 * i + 1] } << 16
                | uint32 { block[4 * i + 2] } << 8 | block[4 * i + 3];
        // The other 48 words are derived from the words 16, 15, 7 and 2 places back, so they must
        // be filled in rising order. The sums rely on unsigned wraparound modulo 2^32.
        for (int i = 16; i < 64; ++i) {
            const uint32 early = schedule[i - 15], late = schedule[i - 2];
            schedule[i] = schedule[i - 16] + (std::rotr(early, 7) ^ std::rotr(early, 18) ^ (early >> 3))
                + schedule[i - 7] + (std::rotr(late, 17) ^ std::rotr(late, 19) ^ (late >> 10));
        }

        // The binding copies the array. The rounds change the copies while fState keeps the values
        // that are added back at the end.
        auto [a, b, c, d, e, f, g, h] = fState;
        for (int i = 0; i < 64; ++i) {
            const uint32 first = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g))
                + kRounds[i] + schedule[i];
            const uint32 second
                = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // Each variable takes the old value of its neighbour, so the assignments must run from
            // h up to a. Both sums are worked out before, as they need the values from the start
            // of the round.
            h = g;
            g = f;
            f = e;
            e = d + first;
            d = c;
            c = b;
            b = a;
            a = first + second;
        }
        const std::array<uint32, 8> results { a, b, c, d, e, f, g, h };
        for (int i = 0; i < 8; ++i)
            fState[i] += results[i];
    }

    // The starting state set by the standard. Member initialisers run before the constructor's
    // body, so it is in place when the first block is compressed, although it is declared last.
    std::array<uint32, 8> fState { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab,
        0x5be0cd19 };
};

// The saved file holds only the plan dates; the days that each subjob takes are what the timeline shows.
std::string PlannedDays(const STOrder& orders)
{
    std::string text;
    for (const auto& order : orders.Orders()) {
        text += StringPrintf("%s %d %d %d %d %d %d\n", order->name.c_str(), order->status, order->plannable,
            order->late, order->allHours, order->openHours, order->moveDays);
        for (const auto& subjob : order->subjobs) {
            // The hour rest follows the plus as a plain number, so a rest of 4:00 appears as +400.
            text += StringPrintf(" %d %d %d %s+%d %s+%d\n", subjob->refID, subjob->prio, subjob->level,
                CDay2str(subjob->beginDay).c_str(), subjob->beginDay.hhmm, CDay2str(subjob->endDay).c_str(),
                subjob->endDay.hhmm);
        }
    }
    return text;
}

TEST(LargeProjectTest, PlanningGivesTheSameResults)
{
    // The steps build on each other: each works on the project as the step before left it, so
    // their order is part of the expected values. Both undo steps must give the saved text of the
    // load again. The planned days have their own digest because they can differ where the saved
    // text doesn't, as after the undo of F2.
    const struct {
        const char* step;
        void (*press)(STOrder&);
        const char* savedBytes;
        const char* plannedDays;
    } steps[] = {
        { "load", [](STOrder&) {}, "13433e266c68138db11c2a18c16ed4eab04ef1a1ec13730943f49e33bdf19b09",
            "04829c2532890a46f5938ac382193569960b48cef006761eb52e3aac253c5730" },
        { "F2", [](STOrder& orders) { orders.OptimiertToLeftDay(kGapBetweenOrders); },
            "eef1fecc9ee1efeb4ab7e910ff15da4570786ec10cf18f9c773d769a7ab7139a",
            "a6f4c15e7f5a5f88ff4afe7a25e7c6a8a6f55acdb4540ac18ef6a262e4a84d00" },
        { "undo after F2", [](STOrder& orders) { orders.RestorePDL(); },
            "13433e266c68138db11c2a18c16ed4eab04ef1a1ec13730943f49e33bdf19b09",
            "ae4a2729b07f1b49440b4004b7715775f172526e99610edfef1417510c516529" },
        { "F1", [](STOrder& orders) { orders.OptimiertDiffTimesA(); },
            "a930cfab9099ed7fac1e15e3718da0c7c4c392c231c790e9857e1a7a3ed0be5d",
            "4d83e5d49b43a2d560724eb646fc5028da1a9ce75f6ba9197a5f1d700bb30574" },
        { "undo after F1", [](STOrder& orders) { orders.RestorePDL(); },
            "13433e266c68138db11c2a18c16ed4eab04ef1a1ec13730943f49e33bdf19b09",
            "04829c2532890a46f5938ac382193569960b48cef006761eb52e3aac253c5730" },
    };

    const TestProject project(ProjectSize { .workers = 300, .orders = 3000 });
    for (const auto& step : steps) {
        // Names the step in a failure message, since the checks of all five steps share the same
        // lines.
        SCOPED_TRACE(step.step);
        step.press(project.Orders());
        // ProjectText() is what SaveProject writes; saving itself would commit the optimised dates.
        EXPECT_EQ(Sha256(ProjectText()).Hex(), step.savedBytes);
        EXPECT_EQ(Sha256(PlannedDays(project.Orders())).Hex(), step.plannedDays);
    }

    const std::string path = SandboxPath("Large.hvn");
    // The last step was an undo, so the file must match the digest of the load. The assertion
    // stops the test before it reads a file that wasn't written.
    ASSERT_EQ(SaveProject(path), B_OK);
    EXPECT_EQ(Sha256(FileContents(path)).Hex(), steps[0].savedBytes);
}

} // namespace
