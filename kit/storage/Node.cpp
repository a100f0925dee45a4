#include "kit/storage/Node.h"

#include "kit/storage/AttributeFile.h"
#include "kit/storage/Entry.h"
#include "kit/storage/MallocIO.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

using kit::Attribute;
using kit::AttributeMap;
using kit::EditAttributes;
using kit::IsValidAttributeName;
using kit::LoadAttributes;
using kit::status_from_errno;

namespace {

status_t FindAttribute(const BNode& node, const char* name, Attribute& attribute)
{
    if (node.InitCheck() != B_OK)
        return B_NO_INIT;
    AttributeMap attributes;
    if (const status_t status = LoadAttributes(node.Path(), attributes); status != B_OK)
        return status;
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return B_ENTRY_NOT_FOUND;
    attribute = std::move(found->second);
    return B_OK;
}

}

status_t BNode::SetTo(const char* path)
{
    if (!path)
        return Fail(B_BAD_VALUE);
    std::error_code error;
    std::string resolved = std::filesystem::canonical(path, error);
    if (error)
        return Fail(status_from_errno(error.value()));

    Unset();
    fPath = std::move(resolved);
    fStatus = B_OK;
    return B_OK;
}

status_t BNode::SetTo(const entry_ref* ref)
{
    return SetTo(BPath(ref).Path());
}

status_t BNode::SetTo(const BEntry* entry)
{
    return SetTo(BPath(entry).Path());
}

void BNode::Unset()
{
    fPath.clear();
    fLastAttrName.clear();
    fStatus = B_NO_INIT;
}

status_t BNode::Fail(status_t status)
{
    Unset();
    fStatus = status;
    return status;
}

status_t BNode::GetStat(struct stat* status) const
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    return stat(fPath.c_str(), status) == 0 ? B_OK : status_from_errno(errno);
}

status_t BNode::SetPermissions(mode_t permissions)
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    return chmod(fPath.c_str(), permissions) == 0 ? B_OK : status_from_errno(errno);
}

ssize_t BNode::ReadAttr(const char* name, type_code, off_t offset, void* buffer, size_t size) const
{
    Attribute attribute;
    if (const status_t status = FindAttribute(*this, name, attribute); status != B_OK)
        return status;
    return BMallocIO(std::move(attribute.value)).ReadAt(offset, buffer, size);
}

ssize_t BNode::WriteAttr(const char* name, type_code type, off_t offset, const void* buffer, size_t size)
{
    if (!IsValidAttributeName(name) || offset < 0)
        return B_BAD_VALUE;
    struct stat stillThere;
    if (const status_t status = GetStat(&stillThere); status != B_OK)
        return status;

    const status_t status = EditAttributes(fPath, [&](AttributeMap& attributes) {
        BMallocIO value(offset > 0 ? attributes[name].value : "");
        value.WriteAt(offset, buffer, size);
        attributes[name] = { type, value.Bytes() };
        return B_OK;
    });
    return status == B_OK ? static_cast<ssize_t>(size) : status;
}

status_t BNode::RemoveAttr(const char* name)
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    return EditAttributes(
        fPath, [&](AttributeMap& attributes) { return attributes.erase(name) ? B_OK : B_ENTRY_NOT_FOUND; });
}

status_t BNode::GetAttrInfo(const char* name, attr_info* info) const
{
    Attribute attribute;
    const status_t status = FindAttribute(*this, name, attribute);
    if (status == B_OK)
        *info = { attribute.type, static_cast<off_t>(attribute.value.size()) };
    return status;
}

std::optional<std::string> BNode::ReadAttrString(const char* name) const
{
    Attribute attribute;
    if (FindAttribute(*this, name, attribute) != B_OK)
        return std::nullopt;
    return attribute.value.substr(0, attribute.value.find('\0'));
}

status_t BNode::WriteAttrString(const char* name, std::string_view text)
{
    const std::string value(text);
    const ssize_t written = WriteAttr(name, B_STRING_TYPE, 0, value.c_str(), value.size() + 1);
    return written < 0 ? static_cast<status_t>(written) : B_OK;
}

status_t BNode::GetNextAttrName(char* name)
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    AttributeMap attributes;
    if (const status_t status = LoadAttributes(fPath, attributes); status != B_OK)
        return status;
    const auto next = attributes.upper_bound(fLastAttrName);
    if (next == attributes.end())
        return B_ENTRY_NOT_FOUND;
    fLastAttrName = next->first;
    std::memcpy(name, fLastAttrName.c_str(), fLastAttrName.size() + 1);
    return B_OK;
}

status_t BNode::RewindAttrs()
{
    fLastAttrName.clear();
    return fStatus;
}
