#pragma once

#include "kit/storage/Mime.h"
#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>
#include <vector>

class BBitmap;
class BMessage;

// An entry of the user's file type database. Setting any property enters the type there; Install
// also tells the desktop about it. Text buffers hold B_MIME_TYPE_LENGTH bytes.
class BMimeType {
public:
    explicit BMimeType(const char* type);

    // B_BAD_VALUE unless the type has the form "group/name".
    status_t InitCheck() const;
    const char* Type() const { return fType.c_str(); }

    bool IsInstalled() const;

    // Enters the type and publishes its present properties to the desktop: a shared-mime-info package,
    // its icons and, when the running application is the preferred one, a desktop entry. Calling it
    // again costs little unless something has changed.
    status_t Install();

    status_t GetShortDescription(char* description) const;
    status_t SetShortDescription(const char* description);
    status_t GetLongDescription(char* description) const;
    status_t SetLongDescription(const char* description);
    status_t GetPreferredApp(char* signature) const;
    status_t SetPreferredApp(const char* signature);

    // The message's string field "extensions" holds the extensions, without their points.
    status_t GetFileExtensions(BMessage* extensions) const;
    status_t SetFileExtensions(const BMessage* extensions);

    // `icon` is a B_CMAP8 bitmap of that size. The folder type always has an icon.
    status_t GetIcon(BBitmap* icon, icon_size size) const;
    status_t SetIcon(const BBitmap* icon, icon_size size);

    // The type of a file name's extension, among the well-known and the installed types; else empty.
    static std::string GuessMimeType(std::string_view fileName);

private:
    static std::vector<BMimeType> InstalledTypes();

    std::vector<std::string> Extensions() const;
    status_t PublishIcon(icon_size size) const;
    status_t PublishRunningApplication() const;
    std::string RecordPath() const;
    status_t CreateRecord() const;
    std::string Text(const char* attribute) const;
    status_t SetText(const char* attribute, std::string_view text);

    std::string fType;
};
