/*
 * Splits a URI list into lines and keeps the absolute paths of file URIs that name this machine.
 * Comments, web addresses and empty lines drop out because LocalPath() finds no path in them.
 */
#include "kit/backend/UriList.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <unistd.h>

namespace kit {

namespace {

bool IsThisMachine(std::string_view host)
{
    // The extra byte stays zero, as gethostname() may cut a long name without ending it.
    char name[HOST_NAME_MAX + 1] = {};
    return host.empty() || host == "localhost" || (gethostname(name, HOST_NAME_MAX) == 0 && host == name);
}

// A percent sign that begins no escape stands for itself: not every program escapes its paths.
std::string Unescaped(std::string_view text)
{
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must be there and be hexadecimal: "%20" becomes a space, while "%4" and
        // "%zz" stay as they are.
        const bool isEscape = text[at] == '%' && at + 2 < text.size()
            && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        result += isEscape ? static_cast<char>(byte) : text[at];
        at += isEscape ? 2 : 0;
    }
    return result;
}

std::optional<std::string> LocalPath(std::string_view uri)
{
    constexpr std::string_view kScheme = "file:";
    if (!uri.starts_with(kScheme))
        return std::nullopt;
    uri.remove_prefix(kScheme.size());
    if (uri.starts_with("//")) {
        // With no slash after the host, the path is empty and is refused below.
        const size_t pathStart = std::min(uri.find('/', 2), uri.size());
        if (!IsThisMachine(uri.substr(2, pathStart - 2)))
            return std::nullopt;
        uri.remove_prefix(pathStart);
    }

    std::string path = Unescaped(uri);
    // Checked after unescaping, since "%00" yields a zero byte that would cut the path short in C
    // calls.
    if (!path.starts_with('/') || path.find('\0') != std::string::npos)
        return std::nullopt;
    return path;
}

}

std::vector<std::string> LocalPathsOfUriList(std::string_view list)
{
    // The length is given because the zero byte would otherwise end the literal.
    constexpr std::string_view kLineEnds("\r\n\0", 3);
    std::vector<std::string> paths;
    while (!list.empty()) {
        const size_t length = std::min(list.find_first_of(kLineEnds), list.size());
        if (std::optional<std::string> path = LocalPath(list.substr(0, length)))
            paths.push_back(std::move(*path));
        list.remove_prefix(std::min(length + 1, list.size()));
    }
    return paths;
}

}
