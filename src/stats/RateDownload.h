#pragma once

#include <string>

// The download of a rate page by the outside programs ping and wget, which are started from an argument vector,
// never through a shell, and waited for: their exit status decides. Both calls block the caller.
class RateDownload {
public:
    // Whether wget is on the PATH.
    static bool ToolIsInstalled();

    // Whether ping has an answer from the host.
    static bool HostAnswers(const std::string& host);

    // Fetches the page into a new temporary file that only the user may read, and answers its path; empty when the
    // page could not be fetched. wget gives up on a silent network after 4 seconds. The caller removes the file.
    static std::string FetchPage(const std::string& address);
};
