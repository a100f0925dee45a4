#pragma once

#include "kit/storage/Mime.h"
#include "kit/storage/Node.h"

#include <string>

class BBitmap;

namespace kit {

inline constexpr const char* kTypeAttribute = "BEOS:TYPE";
inline constexpr const char* kMiniIconAttribute = "BEOS:M:STD_ICON";
inline constexpr const char* kLargeIconAttribute = "BEOS:L:STD_ICON";

}

// The type, icons and preferred application of a file. The node must outlive this object.
// Buffers hold B_MIME_TYPE_LENGTH bytes and are emptied when there is no answer.
class BNodeInfo {
public:
    explicit BNodeInfo(BNode* node);

    status_t InitCheck() const;

    // The stored type, else the type of the file's extension, else B_ENTRY_NOT_FOUND.
    status_t GetType(char* type) const;
    status_t SetType(const char* type);

    status_t GetPreferredApp(char* signature) const;
    status_t SetPreferredApp(const char* signature);

    // The file's own icon. `icon` is a B_CMAP8 bitmap of that size.
    status_t GetIcon(BBitmap* icon, icon_size size = B_LARGE_ICON) const;
    status_t SetIcon(const BBitmap* icon, icon_size size = B_LARGE_ICON);

    // The icon a file manager would show: the file's own, else its type's, else a plain folder or
    // document. Fails only for a missing file or an unsuitable bitmap.
    status_t GetTrackerIcon(BBitmap* icon, icon_size size = B_LARGE_ICON) const;
    static status_t GetTrackerIcon(const entry_ref* ref, BBitmap* icon, icon_size size = B_LARGE_ICON);

protected:
    BNode* fNode;
};

namespace kit {

// Short forms for a file known by its path. The type is empty when the file is missing or has none.
std::string FileType(const std::string& path);
status_t SetFileType(const std::string& path, const char* type);

}
