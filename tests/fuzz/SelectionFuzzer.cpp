// What another client puts into a selection: the list of targets and the pieces of an INCR transfer. The input is
// the targets' length and bytes, then pieces of a type byte, a length byte and the bytes.

#include "kit/backend/x11/X11Selection.h"
#include "kit/support/Utf8.h"

#include <cstdlib>

namespace {

// None, STRING, and an atom such as UTF8_STRING.
constexpr Atom kTypes[] = { None, XA_STRING, 301 };

// Small, so that the fuzzer reaches the end of a transfer that is too large.
constexpr size_t kLimit = 1000;

std::string_view Take(std::string_view& input, size_t count)
{
    const std::string_view taken = input.substr(0, count);
    input.remove_prefix(taken.size());
    return taken;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty())
        return 0;
    const kit::X11Connection::Property targets { XA_ATOM, std::string(Take(input, static_cast<uint8_t>(input[0]))) };
    if (targets.Atoms().size() != targets.bytes.size() / sizeof(Atom))
        std::abort();

    kit::IncrementalContents contents(kLimit);
    size_t total = 0;
    bool ended = false;
    while (input.size() >= 2 && !ended) {
        const Atom type = kTypes[static_cast<uint8_t>(input[0]) % std::size(kTypes)];
        const size_t length = static_cast<uint8_t>(input[1]);
        input.remove_prefix(2);
        const kit::X11Connection::Property piece { type, std::string(Take(input, length)) };
        total += type == None ? 0 : piece.bytes.size();
        ended = !contents.Add(piece);
    }
    const auto whole = contents.Result();
    if (whole && (whole->bytes.size() != total || total > kLimit))
        std::abort();
    if (whole && whole->type == XA_STRING) {
        const std::string converted = kit::SelectionText(*whole);
        std::string_view text = converted;
        while (!text.empty()) {
            if (kit::TakeUtf8Character(text) == kit::kReplacementCharacter)
                std::abort();
        }
    }
    return 0;
}
