#include "stats/RateDownload.h"

#include "base/Paths.h"
#include "kit/support/Spawn.h"
#include "kit/support/Trace.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kSuffix = ".html";

}

bool RateDownload::ToolIsInstalled()
{
    const char* path = std::getenv("PATH");
    for (std::string_view folders = path ? path : ""; !folders.empty();) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        folders.remove_prefix(std::min(folder.size() + 1, folders.size()));
        if (!folder.empty() && access((std::string(folder) + "/wget").c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

bool RateDownload::HostAnswers(const std::string& host)
{
    return kit::RunProgram({ "ping", "-c1", host }) == B_OK;
}

// A name of its own in the shared temporary folder, made by mkstemps with mode 0600, so that nobody can plant a
// link there or change the page before it is read.
std::string RateDownload::FetchPage(const std::string& address)
{
    std::string path = TemporaryFilePath("get_this_XXXXXX" + std::string(kSuffix));
    const int file = mkstemps(path.data(), kSuffix.size());
    if (file < 0) {
        kit::Trace(" ==no temporary file for the download\n");
        return {};
    }
    close(file);

    kit::Trace(" ==Probe: %s\n ==", path.c_str());
    if (kit::RunProgram({ "wget", "-O", path, "-T4", address }) == B_OK)
        return path;
    unlink(path.c_str());
    return {};
}
