#include "kit/storage/KitFiles.h"

#include <atomic>
#include <unistd.h>

namespace kit {

namespace {

constexpr std::string_view kAttributeSuffix = ".attr";
constexpr std::string_view kScratchPrefix = ".kit-saving-";

// With its final slash; empty for a bare name.
std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.rfind('/') + 1);
}

}

std::string AttributeFilePath(const std::string& filePath)
{
    const std::string folder = FolderOf(filePath);
    return (folder + '.' + filePath.substr(folder.size())).append(kAttributeSuffix);
}

std::string ScratchFilePath(const std::string& filePath)
{
    static std::atomic<unsigned> counter;
    return FolderOf(filePath).append(kScratchPrefix) + std::to_string(getpid()) + '-' + std::to_string(counter++);
}

bool IsKitFileName(std::string_view name)
{
    return (name.starts_with('.') && name.ends_with(kAttributeSuffix)) || name.starts_with(kScratchPrefix);
}

void DiscardAttributeFile(const std::string& filePath)
{
    unlink(AttributeFilePath(filePath).c_str());
}

}
