#pragma once

#include <string>

// Where the finance window's download button fetches exchange rates: the host that ping must reach first, and the
// base address, to which "service/exchange.html" is appended for wget. Both are kept in the file "rate_service" of
// the settings folder, one "host=" and one "address=" line, which is written with the defaults when it is missing.
struct RateService {
    static constexpr const char* kFileName = "rate_service";
    static constexpr const char* kPage = "service/exchange.html";

    std::string host;
    std::string address;

    // The settings, or the defaults for a missing file or line. The defaults name no real service.
    static RateService Read();

    // False for a host or an address that ping or wget could take for an option, that holds blanks or control
    // characters, or for an address that is not http or https.
    bool IsUsable() const;
    std::string PageAddress() const { return address + kPage; }
};
