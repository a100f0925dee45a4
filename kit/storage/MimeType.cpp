/*
 * Stores what is known about file types and passes it on to the desktop. Setters write attributes
 * to a type's record, which CreateRecord makes when needed; getters read them through Text,
 * without any cache, so separate BMimeType objects for one type see the same data. Install then
 * registers the type, its icons and, where it fits, the running application. GuessMimeType goes
 * the other way, from a file name to a type.
 */
#include "kit/storage/MimeType.h"

#include "kit/app/Application.h"
#include "kit/app/Message.h"
#include "kit/app/Roster.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/Directory.h"
#include "kit/storage/File.h"
#include "kit/storage/FindDirectory.h"
#include "kit/storage/GenericIcons.h"
#include "kit/storage/NodeInfo.h"
#include "kit/storage/Path.h"
#include "kit/storage/Registration.h"
#include "kit/support/ProgramIdentity.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <strings.h>

// The database is a folder with an empty file "group/name" for each type, whose attributes hold the
// type's properties.

namespace {

constexpr const char* kShortDescription = "META:S:DESC";
constexpr const char* kLongDescription = "META:L:DESC";
constexpr const char* kPreferredApp = "META:PREF_APP";
constexpr const char* kExtensions = "META:EXTENS"; // separated by blanks
// The name of the BMessage field that carries extensions, one string for each.
constexpr const char* kExtensionsField = "extensions";

struct KnownExtension {
    const char* extension;
    const char* type;
};

// These, and the program's own file types, are recognised before any type was installed.
constexpr KnownExtension kKnownExtensions[] = {
    { "txt", "text/plain" },
    { "csv", "text/csv" },
    { "xml", "text/xml" },
    { "htm", "text/html" },
    { "html", "text/html" },
    { "png", "image/png" },
    { "jpg", "image/jpeg" },
    { "jpeg", "image/jpeg" },
    { "gif", "image/gif" },
    { "tga", "image/x-tga" },
    { "pdf", "application/pdf" },
};

std::string DatabaseFolder()
{
    return kit::DirectoryPath(B_PROGRAM_DATA_DIRECTORY) + "/filetypes";
}

// Such a word is harmless as a file name and in the desktop's files.
bool IsPlainWord(std::string_view word)
{
    const auto isPlain = [](unsigned char c) {
        // The test for ASCII comes first, because isalnum may accept higher bytes in some locales.
        return (c < 0x80 && std::isalnum(c)) || std::string_view(".+-_").find(c) != std::string_view::npos;
    };
    // Refusing a leading point rules out "." and "..", which would lead to other folders, as well
    // as hidden names.
    return !word.empty() && word.front() != '.' && std::ranges::all_of(word, isPlain);
}

}

BMimeType::BMimeType(const char* type)
    : fType(type ? type : "")
{
}

status_t BMimeType::InitCheck() const
{
    const size_t slash = fType.find('/');
    // Only the first slash divides the type. In "a/b/c" the second word is "b/c", which fails
    // because a slash is not plain.
    const bool valid = slash != std::string::npos && fType.size() < B_MIME_TYPE_LENGTH
        && IsPlainWord(fType.substr(0, slash)) && IsPlainWord(fType.substr(slash + 1));
    return valid ? B_OK : B_BAD_VALUE;
}

bool BMimeType::IsInstalled() const
{
    // The record alone decides this, so a type counts as installed once a setter has made it, even
    // before Install is called.
    return BNode(RecordPath().c_str()).IsFile();
}

status_t BMimeType::Install()
{
    // The long description is preferred, and the short one stands in when it is empty.
    const std::string description = Text(Text(kLongDescription).empty() ? kShortDescription : kLongDescription);
    // Each step runs only if those before it succeeded; what they did is not undone after a
    // failure.
    status_t status = CreateRecord();
    if (status == B_OK)
        status = kit::RegisterFileType(fType, description, Extensions());
    if (status == B_OK)
        status = PublishIcon(B_MINI_ICON);
    if (status == B_OK)
        status = PublishIcon(B_LARGE_ICON);
    return status == B_OK ? PublishRunningApplication() : status;
}

status_t BMimeType::GetShortDescription(char* description) const
{
    return kit::CopyMimeText(Text(kShortDescription), description);
}

status_t BMimeType::SetShortDescription(const char* description)
{
    return SetText(kShortDescription, description);
}

status_t BMimeType::GetLongDescription(char* description) const
{
    return kit::CopyMimeText(Text(kLongDescription), description);
}

status_t BMimeType::SetLongDescription(const char* description)
{
    return SetText(kLongDescription, description);
}

status_t BMimeType::GetPreferredApp(char* signature) const
{
    return kit::CopyMimeText(Text(kPreferredApp), signature);
}

status_t BMimeType::SetPreferredApp(const char* signature)
{
    return SetText(kPreferredApp, signature);
}

status_t BMimeType::GetFileExtensions(BMessage* extensions) const
{
    // Strings left from an earlier use of the message would otherwise mix with this type's.
    extensions->RemoveName(kExtensionsField);
    for (const std::string& extension : Extensions())
        extensions->AddString(kExtensionsField, extension.c_str());
    return IsInstalled() ? B_OK : B_ENTRY_NOT_FOUND;
}

status_t BMimeType::SetFileExtensions(const BMessage* extensions)
{
    std::string list;
    const char* extension = nullptr;
    for (int32 i = 0; extensions->FindString(kExtensionsField, i, &extension) == B_OK; ++i) {
        // A blank inside an extension would split it in two when the list is read back. One bad
        // word rejects the whole list, and nothing is stored.
        if (!IsPlainWord(extension))
            return B_BAD_VALUE;
        // "jpg" and "jpeg" are stored as "jpg jpeg "; the last blank does no harm when Extensions
        // splits the text.
        list.append(extension).append(" ");
    }
    return SetText(kExtensions, list);
}

status_t BMimeType::GetIcon(BBitmap* icon, icon_size size) const
{
    // Folders have an icon even when no record exists. It fills the bitmap at the bitmap's own
    // size, and `size` is not used.
    if (icon && fType == B_DIRECTORY_MIME_TYPE) {
        kit::DrawFolderIcon(*icon);
        return B_OK;
    }
    BNode record(RecordPath().c_str());
    return record.InitCheck() == B_OK ? BNodeInfo(&record).GetIcon(icon, size) : record.InitCheck();
}

status_t BMimeType::SetIcon(const BBitmap* icon, icon_size size)
{
    // The icon is kept with the record, so the record has to exist first.
    if (const status_t status = CreateRecord(); status != B_OK)
        return status;
    BNode record(RecordPath().c_str());
    return BNodeInfo(&record).SetIcon(icon, size);
}

std::string BMimeType::GuessMimeType(std::string_view fileName)
{
    // Searching for a slash as well keeps a point in a folder's name from counting: "a.b/c" has no
    // extension, and "x.tar.gz" has "gz".
    const size_t point = fileName.find_last_of("./");
    if (point == std::string_view::npos || fileName[point] != '.')
        return {};
    const std::string wanted(fileName.substr(point + 1));
    // Case is ignored, so "PNG" matches "png".
    const auto matches
        = [&](const std::string& extension) { return strcasecmp(extension.c_str(), wanted.c_str()) == 0; };

    // The first match wins: the program's own types, then the fixed table, then the database. The
    // database comes last also because it has to be read from disk, record by record.
    for (const kit::ProgramIdentity::FileType& own : kit::ProgramIdentity::Current().fileTypes) {
        if (matches(own.extension))
            return own.type;
    }
    for (const KnownExtension& known : kKnownExtensions) {
        if (matches(known.extension))
            return known.type;
    }
    for (const BMimeType& type : InstalledTypes()) {
        if (std::ranges::any_of(type.Extensions(), matches))
            return type.fType;
    }
    return {};
}

std::vector<BMimeType> BMimeType::InstalledTypes()
{
    std::vector<BMimeType> types;
    const BDirectory database(DatabaseFolder().c_str());
    // A database that can't be opened gives an empty list, and so no types.
    for (const std::string& group : database.EntryPaths()) {
        // EntryPaths returns its own vector, so the names outlive the temporary BDirectory.
        for (const std::string& record : BDirectory(group.c_str()).EntryPaths()) {
            // The last two parts of the path make the type: ".../image/png" becomes "image/png".
            const std::string type = std::string(BPath(group.c_str()).Leaf()) + '/' + BPath(record.c_str()).Leaf();
            types.emplace_back(type.c_str());
        }
    }
    return types;
}

std::vector<std::string> BMimeType::Extensions() const
{
    std::istringstream list(Text(kExtensions));
    // The stream splits at blanks, and the empty braces stand for the end iterator. An empty text
    // gives an empty list.
    return { std::istream_iterator<std::string>(list), {} };
}

status_t BMimeType::PublishIcon(icon_size size) const
{
    // BRect includes its right and bottom edges, so 16 pixels run from 0 to 15.
    BBitmap icon(BRect(0, 0, size - 1, size - 1), B_CMAP8);
    // A type without an icon is normal and must not make Install fail.
    return GetIcon(&icon, size) == B_OK ? kit::RegisterFileTypeIcon(fType, icon) : B_OK;
}

// The running application is the only one whose executable is known.
status_t BMimeType::PublishRunningApplication() const
{
    app_info application;
    // Without an application, or when another one is preferred for this type, there is nothing to
    // publish, and that counts as success.
    if (!be_app || be_app->GetAppInfo(&application) != B_OK || Text(kPreferredApp) != application.signature)
        return B_OK;
    std::vector<std::string> handled;
    // The registration gets every type that prefers this application, not just the one being
    // installed.
    for (const BMimeType& type : InstalledTypes()) {
        if (type.Text(kPreferredApp) == application.signature)
            handled.push_back(type.fType);
    }
    return kit::RegisterApplication(kit::ProgramIdentity::Current().name, application.ref.Path(), handled);
}

std::string BMimeType::RecordPath() const
{
    // An invalid type gets no path, so its text never becomes part of a file name.
    return InitCheck() == B_OK ? DatabaseFolder() + '/' + fType : "";
}

status_t BMimeType::CreateRecord() const
{
    if (InitCheck() != B_OK)
        return InitCheck();
    const std::string path = RecordPath();
    // The group's folder must exist before the record can be created in it.
    if (const status_t status = create_directory(BPath(path.c_str(), "..").Path()); status != B_OK)
        return status;
    // Opening without B_ERASE_FILE or B_FAIL_IF_EXISTS makes repeated calls harmless: BFile
    // discards attributes only for a file that was not there before. The temporary closes the file
    // at once.
    return BFile(path.c_str(), B_READ_ONLY | B_CREATE_FILE).InitCheck();
}

std::string BMimeType::Text(const char* attribute) const
{
    // A missing attribute and an empty one look alike to callers.
    return BNode(RecordPath().c_str()).ReadAttrString(attribute).value_or("");
}

status_t BMimeType::SetText(const char* attribute, std::string_view text)
{
    // Setting any property creates the record, so callers need not install the type first.
    const status_t status = CreateRecord();
    return status == B_OK ? BNode(RecordPath().c_str()).WriteAttrString(attribute, text) : status;
}
