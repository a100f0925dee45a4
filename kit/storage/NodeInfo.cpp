#include "kit/storage/NodeInfo.h"

#include "kit/interface/Bitmap.h"
#include "kit/storage/GenericIcons.h"
#include "kit/storage/MimeType.h"

#include <sys/xattr.h>

using kit::CopyMimeText;
using kit::DrawDocumentIcon;
using kit::kLargeIconAttribute;
using kit::kMiniIconAttribute;
using kit::kTypeAttribute;

namespace {

constexpr const char* kPreferredAppAttribute = "BEOS:PREF_APP";
constexpr const char* kDesktopTypeAttribute = "user.mime_type";

struct IconAttribute {
    const char* name;
    type_code type;
};

IconAttribute AttributeFor(icon_size size)
{
    return size == B_MINI_ICON ? IconAttribute { kMiniIconAttribute, 'MICN' }
                               : IconAttribute { kLargeIconAttribute, 'ICON' };
}

bool IsIconBitmap(const BBitmap* icon, icon_size size)
{
    return icon && icon->ColorSpace() == B_CMAP8 && icon->Columns() == size && icon->Rows() == size;
}

std::string TypeOf(const BNode& node)
{
    if (node.InitCheck() != B_OK)
        return {};
    if (node.IsDirectory())
        return B_DIRECTORY_MIME_TYPE;
    if (auto stored = node.ReadAttrString(kTypeAttribute))
        return std::move(*stored);

    char type[B_MIME_TYPE_LENGTH] = {};
    if (getxattr(node.Path().c_str(), kDesktopTypeAttribute, type, sizeof type - 1) > 0)
        return type;
    return BMimeType::GuessMimeType(node.Path());
}

}

BNodeInfo::BNodeInfo(BNode* node)
    : fNode(node)
{
}

status_t BNodeInfo::InitCheck() const
{
    return fNode->InitCheck();
}

status_t BNodeInfo::GetType(char* type) const
{
    return CopyMimeText(TypeOf(*fNode), type);
}

status_t BNodeInfo::SetType(const char* type)
{
    const std::string_view text = type;
    const ssize_t written = fNode->WriteAttr(kTypeAttribute, B_MIME_STRING_TYPE, 0, type, text.size() + 1);
    if (written < 0)
        return static_cast<status_t>(written);

    // A courtesy to file managers, on the file systems that allow it.
    setxattr(fNode->Path().c_str(), kDesktopTypeAttribute, type, text.size(), 0);
    return B_OK;
}

status_t BNodeInfo::GetPreferredApp(char* signature) const
{
    return CopyMimeText(fNode->ReadAttrString(kPreferredAppAttribute).value_or(""), signature);
}

status_t BNodeInfo::SetPreferredApp(const char* signature)
{
    return fNode->WriteAttrString(kPreferredAppAttribute, signature);
}

status_t BNodeInfo::GetIcon(BBitmap* icon, icon_size size) const
{
    if (!IsIconBitmap(icon, size))
        return B_BAD_VALUE;

    // One byte more than an icon has, to notice an attribute that is too long.
    std::string bits(icon->BitsLength() + 1, '\0');
    const ssize_t count = fNode->ReadAttr(AttributeFor(size).name, B_ANY_TYPE, 0, bits.data(), bits.size());
    if (count != icon->BitsLength())
        return count < 0 ? static_cast<status_t>(count) : B_BAD_DATA;
    icon->SetBits(bits.data(), icon->BitsLength(), 0, B_CMAP8);
    return B_OK;
}

status_t BNodeInfo::SetIcon(const BBitmap* icon, icon_size size)
{
    if (!IsIconBitmap(icon, size))
        return B_BAD_VALUE;
    const auto [name, type] = AttributeFor(size);
    const ssize_t written = fNode->WriteAttr(name, type, 0, icon->Bits(), icon->BitsLength());
    return written < 0 ? static_cast<status_t>(written) : B_OK;
}

status_t BNodeInfo::GetTrackerIcon(BBitmap* icon, icon_size size) const
{
    if (InitCheck() != B_OK)
        return InitCheck();
    if (!IsIconBitmap(icon, size))
        return B_BAD_VALUE;
    if (GetIcon(icon, size) != B_OK && BMimeType(TypeOf(*fNode).c_str()).GetIcon(icon, size) != B_OK)
        DrawDocumentIcon(*icon);
    return B_OK;
}

status_t BNodeInfo::GetTrackerIcon(const entry_ref* ref, BBitmap* icon, icon_size size)
{
    BNode node(ref);
    return BNodeInfo(&node).GetTrackerIcon(icon, size);
}

namespace kit {

std::string FileType(const std::string& path)
{
    return TypeOf(BNode(path.c_str()));
}

status_t SetFileType(const std::string& path, const char* type)
{
    BNode node(path.c_str());
    return node.InitCheck() == B_OK ? BNodeInfo(&node).SetType(type) : node.InitCheck();
}

}
