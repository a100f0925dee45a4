/*
 * Reads the host and the base address for fetching exchange rates from a small text file, and
 * judges whether they can be handed to command-line tools. Read takes the values as they stand, so
 * IsUsable has to be asked before they are used.
 */
#include "settings/RateService.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"

#include <algorithm>

namespace {

// Never resolved, so that nothing leaves the machine before the user names a service.
constexpr const char* kDefaultHost = "rates.harvetone.invalid";
constexpr const char* kDefaultAddress = "https://rates.harvetone.invalid/";
constexpr size_t kMaxFileSize = 4096;

constexpr std::string_view kHostKey = "host=";
constexpr std::string_view kAddressKey = "address=";

// Built from the same keys that Read looks for, so reading this text back gives the defaults
// again.
std::string DefaultFile()
{
    return "# Where the finance window fetches exchange rates. ping must reach the host; wget then fetches\n"
           "# the address followed by \""
        + std::string(RateService::kPage) + "\".\n" + std::string(kHostKey) + kDefaultHost + "\n"
        + std::string(kAddressKey) + kDefaultAddress + "\n";
}

bool IsPlainWord(std::string_view text)
{
    // The byte is taken as unsigned so that those above 0x7f, as in UTF-8 names, count as larger
    // than a blank and pass.
    return !text.empty() && !text.starts_with('-')
        && std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte != 0x7f; });
}

}

RateService RateService::Read()
{
    RateService service { kDefaultHost, kDefaultAddress };
    const std::string path = SettingsFilePath(kFileName);
    if (path.empty())
        return service;

    std::string text;
    // Only a file that does not exist is created. Any other read error goes on to the parser, and
    // the user's file is not overwritten.
    if (kit::ReadWholeFile(path, text, kMaxFileSize) == B_ENTRY_NOT_FOUND) {
        if (kit::WriteFileAtomically(path, DefaultFile()) != B_OK)
            kit::Trace("'%s' not written\n", path.c_str());
        return service;
    }

    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = TakeLine(rest);
        // Keys must stand at the very start of a line, so a "#" line matches neither. If a key
        // occurs twice, the last line wins; "host=" with nothing after it empties the host, which
        // IsUsable then refuses.
        if (line.starts_with(kHostKey))
            service.host = line.substr(kHostKey.size());
        else if (line.starts_with(kAddressKey))
            service.address = line.substr(kAddressKey.size());
    }
    return service;
}

bool RateService::IsUsable() const
{
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    return IsPlainWord(host) && IsPlainWord(address) && web;
}
