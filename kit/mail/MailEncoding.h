#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The addresses of a comma-separated list of "name@host" and "Full Name <name@host>", without the full
// names; none when any of them is something else.
std::optional<std::vector<std::string>> ParseMailAddresses(std::string_view list);

// A subject as it stands in the header: unchanged when it is short, plain ASCII, else as encoded words
// (RFC 2047). Line breaks become blanks.
std::string EncodeSubject(std::string_view subject);

// RFC 2045, with line feeds as line ends.
std::string EncodeQuotedPrintable(std::string_view text);

}
