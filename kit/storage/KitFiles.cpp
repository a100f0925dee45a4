/*
 * Names, recognises and cleans up the hidden files that lie beside the user's files. Attribute
 * names follow from the file name alone, while scratch names also carry the process and a counter.
 * RemoveStaleScratchFiles takes such names apart again to learn whether their writer still runs,
 * so ScratchFilePath and WriterOf must agree on the format.
 */
#include "kit/storage/KitFiles.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// IsKitFileName hides names by these two texts, and AttributeFilePath and WriterOf depend on them
// too.
constexpr std::string_view kAttributeSuffix = ".attr";
constexpr std::string_view kScratchPrefix = ".kit-saving-";
// Leaves room in a name of 255 bytes for the prefix and the numbers.
constexpr size_t kMaxScratchLeaf = 200;

// With its final slash; empty for a bare name.
std::string FolderOf(const std::string& path)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which yields the empty text.
    return path.substr(0, path.rfind('/') + 1);
}

std::string ScratchLeaf(const std::string& filePath)
{
    return filePath.substr(FolderOf(filePath).size(), kMaxScratchLeaf);
}

// Reads the number at the start of `text` up to `separator`, and moves past both.
bool ReadNumber(std::string_view& text, char separator, long long& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number that ends the text is refused too, since a separator must follow it.
    if (error != std::errc() || end == text.data() || end == text.data() + text.size() || *end != separator)
        return false;
    text.remove_prefix(end - text.data() + 1);
    return true;
}

// The process that wrote a scratch file of `leaf`, from the name ".kit-saving-PID-COUNTER-LEAF"; 0 for another name.
pid_t WriterOf(std::string_view name, std::string_view leaf)
{
    long long pid = 0;
    long long counter = 0;
    if (!name.starts_with(kScratchPrefix))
        return 0;
    name.remove_prefix(kScratchPrefix.size());
    // With the leaf "a.txt", ".kit-saving-812-3-a.txt" gives 812. The whole rest must equal the
    // leaf, so scratch files of other files don't match.
    if (!ReadNumber(name, '-', pid) || !ReadNumber(name, '-', counter) || name != leaf || pid <= 0)
        return 0;
    return static_cast<pid_t>(pid);
}

bool IsRunning(pid_t process)
{
    // Signal 0 only tests for the process. An error other than ESRCH, such as a lack of
    // permission, means that it exists.
    return kill(process, 0) == 0 || errno != ESRCH;
}

}

std::string AttributeFilePath(const std::string& filePath)
{
    const std::string folder = FolderOf(filePath);
    // "/a/b.txt" becomes "/a/.b.txt.attr".
    return (folder + '.' + filePath.substr(folder.size())).append(kAttributeSuffix);
}

std::string ScratchFilePath(const std::string& filePath)
{
    // The counter is shared by all threads and atomic, so no two calls get the same number until
    // it wraps.
    static std::atomic<unsigned> counter;
    return FolderOf(filePath).append(kScratchPrefix) + std::to_string(getpid()) + '-' + std::to_string(counter++) + '-'
        + ScratchLeaf(filePath);
}

void RemoveStaleScratchFiles(const std::string& filePath)
{
    const std::string folder = FolderOf(filePath);
    const std::string leaf = ScratchLeaf(filePath);
    std::error_code error;
    // An error turns the iterator into the end iterator, which ends the loop quietly.
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        const pid_t writer = WriterOf(name, leaf);
        struct stat file;
        // This process's own files are spared, as another thread may be saving right now.
        if (writer == 0 || writer == getpid() || IsRunning(writer))
            continue;
        // lstat does not follow links, so a link under such a name is left alone.
        if (lstat(entry->path().c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == geteuid())
            unlink(entry->path().c_str());
    }
}

bool IsKitFileName(std::string_view name)
{
    return (name.starts_with('.') && name.ends_with(kAttributeSuffix)) || name.starts_with(kScratchPrefix);
}

void DiscardAttributeFile(const std::string& filePath)
{
    // The result is ignored because most often there is no such file.
    unlink(AttributeFilePath(filePath).c_str());
}

}
