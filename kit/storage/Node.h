#pragma once

#include "kit/storage/EntryRef.h"
#include "kit/storage/Statable.h"
#include "kit/support/TypeConstants.h"

#include <optional>
#include <string>
#include <string_view>

class BEntry;

inline constexpr size_t B_ATTR_NAME_LENGTH = 256;

struct attr_info {
    type_code type = 0;
    off_t size = 0;
};

// An existing file or folder with its typed attributes (see AttributeFile.h for where they live).
// A node holds no descriptor and caches nothing, so any number may be kept, and threads may read and
// write attributes through the same node. Symbolic links are followed.
class BNode : public BStatable {
public:
    BNode() = default;
    explicit BNode(const char* path) { SetTo(path); }
    explicit BNode(const entry_ref* ref) { SetTo(ref); }
    explicit BNode(const BEntry* entry) { SetTo(entry); }

    status_t SetTo(const char* path);
    status_t SetTo(const entry_ref* ref);
    status_t SetTo(const BEntry* entry);
    virtual void Unset();
    status_t InitCheck() const { return fStatus; }

    // The file's absolute path with all links resolved; empty while unset.
    const std::string& Path() const { return fPath; }

    status_t GetStat(struct stat* status) const override;
    status_t SetPermissions(mode_t permissions);

    // Both answer the number of bytes moved or a negative status: B_ENTRY_NOT_FOUND for an attribute
    // that does not exist. Reading ignores `type`. Writing at offset 0 replaces the whole value.
    ssize_t ReadAttr(const char* name, type_code type, off_t offset, void* buffer, size_t size) const;
    ssize_t WriteAttr(const char* name, type_code type, off_t offset, const void* buffer, size_t size);

    status_t RemoveAttr(const char* name);
    status_t GetAttrInfo(const char* name, attr_info* info) const;

    // The value up to its first zero byte; none when the attribute does not exist.
    std::optional<std::string> ReadAttrString(const char* name) const;

    // Writes a B_STRING_TYPE attribute with its terminating zero.
    status_t WriteAttrString(const char* name, std::string_view text);

    // Walks the names in alphabetical order; `name` holds B_ATTR_NAME_LENGTH bytes.
    status_t GetNextAttrName(char* name);
    status_t RewindAttrs();

protected:
    // Unsets the node and makes InitCheck answer `status`, which is passed on.
    status_t Fail(status_t status);

private:
    std::string fPath;
    status_t fStatus = B_NO_INIT;
    std::string fLastAttrName;
};
