#include "kit/storage/Path.h"

#include "kit/storage/Entry.h"

#include <filesystem>

using kit::status_from_errno;

status_t BPath::SetTo(const char* path, const char* leaf)
{
    if (!path || !*path || (leaf && *leaf == '/')) {
        Unset();
        return B_BAD_VALUE;
    }

    std::error_code error;
    const auto whole = std::filesystem::absolute(std::filesystem::path(path) / (leaf ? leaf : ""), error);
    fPath = whole.lexically_normal();
    if (fPath.size() > 1 && fPath.back() == '/')
        fPath.pop_back();
    return error ? status_from_errno(error.value()) : B_OK;
}

status_t BPath::SetTo(const entry_ref* ref)
{
    return SetTo(ref ? ref->Path().c_str() : nullptr);
}

status_t BPath::SetTo(const BEntry* entry)
{
    Unset();
    return entry ? entry->GetPath(this) : B_BAD_VALUE;
}

status_t BPath::InitCheck() const
{
    return fPath.empty() ? B_NO_INIT : B_OK;
}

status_t BPath::Append(const char* leaf)
{
    return SetTo(Path(), leaf);
}

const char* BPath::Leaf() const
{
    return fPath.empty() ? "" : fPath.c_str() + fPath.rfind('/') + 1;
}

status_t BPath::GetParent(BPath* parent) const
{
    if (fPath.empty())
        return B_NO_INIT;
    if (fPath == "/")
        return B_ENTRY_NOT_FOUND;
    return parent->SetTo(Path(), "..");
}
