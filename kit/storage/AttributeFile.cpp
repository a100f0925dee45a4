/*
 * Keeps the attributes of a file in a second file beside it. Loading turns that file's bytes into
 * a map through ParseAttributes, and storing goes back through FlattenAttributes and an atomic
 * rename. Editing locks the folder before the read and keeps the lock past the write, because a
 * change made in between would be lost. Loading takes no lock, since the rename shows it either
 * the old file or the new one.
 */
#include "kit/storage/AttributeFile.h"

#include "kit/storage/AtomicFile.h"
#include "kit/storage/FileDescriptor.h"
#include "kit/storage/KitFiles.h"
#include "kit/storage/Node.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/file.h>

namespace kit {

namespace {

constexpr std::string_view kSignature = "KITATTR1\n";
constexpr size_t kNumberSize = 4;

std::optional<uint32> TakeNumber(std::string_view& bytes)
{
    if (bytes.size() < kNumberSize)
        return std::nullopt;
    uint32 number = 0;
    // The cast to uint8 keeps a byte above 127 from spreading its sign into the higher bits. The
    // bytes 2, 1, 0, 0 give 258.
    for (size_t i = 0; i < kNumberSize; ++i)
        number |= uint32 { static_cast<uint8>(bytes[i]) } << (8 * i);
    bytes.remove_prefix(kNumberSize);
    return number;
}

std::optional<std::string> TakeText(std::string_view& bytes)
{
    const auto length = TakeNumber(bytes);
    // Checked before the copy, so that a damaged length cannot reach past the bytes that are left.
    if (!length || *length > bytes.size())
        return std::nullopt;
    std::string text(bytes.substr(0, *length));
    bytes.remove_prefix(*length);
    return text;
}

void PutNumber(std::string& bytes, size_t number)
{
    for (size_t i = 0; i < kNumberSize; ++i)
        bytes += static_cast<char>(number >> (8 * i));
}

void PutText(std::string& bytes, std::string_view text)
{
    PutNumber(bytes, text.size());
    bytes += text;
}

// Once per file: the preferences alone are read key by key, dozens of times in a row.
void ReportDamage(const std::string& path)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::lock_guard lock(mutex);
    if (reported.insert(path).second)
        std::fprintf(stderr, "%s: damaged attribute file, ignored\n", path.c_str());
}

// B_BAD_DATA for a damaged file.
status_t ReadAttributeFile(const std::string& path, AttributeMap& attributes)
{
    attributes.clear();
    std::string bytes;
    const status_t status = ReadWholeFile(path, bytes);
    // The attribute file's name is longer than the file's own and can exceed the limit. No such
    // file can exist then, which reads as no attributes.
    if (status == B_ENTRY_NOT_FOUND || status == B_NAME_TOO_LONG)
        return B_OK;
    if (status != B_OK)
        return status;

    auto parsed = ParseAttributes(bytes);
    if (!parsed) {
        ReportDamage(path);
        return B_BAD_DATA;
    }
    attributes = std::move(*parsed);
    return B_OK;
}

// The attribute file itself is replaced at every write, so the lock is taken on its folder.
FileDescriptor LockFolderOf(const std::string& path)
{
    // The "." gives a folder to open even when the path is a bare name.
    const std::string folderPath = std::filesystem::path(path).replace_filename(".");
    FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        TEMP_FAILURE_RETRY(flock(folder.Get(), LOCK_EX));
    // The lock lasts only while this descriptor is open, so the caller has to hold on to it.
    return folder;
}

// Attributes are as private as their file.
mode_t AttributeFileMode(const std::string& filePath)
{
    // Zeroed, so that a failed stat leaves the owner's permissions alone: 0600.
    struct stat status { };
    stat(filePath.c_str(), &status);
    // Execute bits go, and the owner may write even if the file itself is read-only, because
    // WriteFileAtomically refuses to replace a write-protected file. Both 0755 and 0444 become
    // 0644.
    return (status.st_mode & 0666) | S_IRUSR | S_IWUSR;
}

}

bool IsValidAttributeName(std::string_view name)
{
    return !name.empty() && name.size() < B_ATTR_NAME_LENGTH && name.find('\0') == std::string_view::npos;
}

std::optional<AttributeMap> ParseAttributes(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        return std::nullopt;
    bytes.remove_prefix(kSignature.size());
    const auto count = TakeNumber(bytes);
    if (!count)
        return std::nullopt;

    AttributeMap attributes;
    for (uint32 i = 0; i < *count; ++i) {
        auto name = TakeText(bytes);
        const auto type = TakeNumber(bytes);
        auto value = TakeText(bytes);
        if (!name || !type || !value || !IsValidAttributeName(*name))
            return std::nullopt;
        // Of two entries with the same name, the later one stays.
        attributes[std::move(*name)] = { *type, std::move(*value) };
    }
    if (!bytes.empty())
        return std::nullopt;
    return attributes;
}

std::string FlattenAttributes(const AttributeMap& attributes)
{
    std::string bytes(kSignature);
    PutNumber(bytes, attributes.size());
    for (const auto& [name, attribute] : attributes) {
        PutText(bytes, name);
        PutNumber(bytes, attribute.type);
        PutText(bytes, attribute.value);
    }
    return bytes;
}

status_t LoadAttributes(const std::string& filePath, AttributeMap& attributes)
{
    const status_t status = ReadAttributeFile(AttributeFilePath(filePath), attributes);
    return status == B_BAD_DATA ? B_OK : status;
}

status_t EditAttributes(const std::string& filePath, const std::function<status_t(AttributeMap&)>& edit)
{
    const std::string path = AttributeFilePath(filePath);
    // `edit` runs under this lock, so it must not call EditAttributes for a file in the same
    // folder: that call would wait for this one forever.
    const FileDescriptor lock = LockFolderOf(path);

    AttributeMap stored;
    const status_t loaded = ReadAttributeFile(path, stored);
    if (loaded != B_OK && loaded != B_BAD_DATA)
        return loaded;

    AttributeMap edited = stored;
    // An edit that changes nothing writes nothing, and leaves a damaged file where it is.
    if (const status_t status = edit(edited); status != B_OK || edited == stored)
        return status;

    // The damaged file has to move away before the write below takes its name.
    if (loaded == B_BAD_DATA && rename(path.c_str(), AttributeFilePath(filePath + ".damaged").c_str()) != 0)
        return status_from_errno(errno);
    // `stored` differs from `edited` and so was not empty, which means that there is a file to
    // remove.
    if (edited.empty())
        return unlink(path.c_str()) == 0 ? B_OK : status_from_errno(errno);
    return WriteFileAtomically(path, FlattenAttributes(edited), AttributeFileMode(filePath));
}

}
