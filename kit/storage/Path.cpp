#include "kit/storage/Path.h"

#include "kit/storage/Entry.h"

#include <filesystem>

status_t BPath::SetTo(const char* path, const char* leaf)
{
    if (!path || !*path || (leaf && *leaf == '/')) {
        Unset();
        return B_BAD_VALUE;
    }

    std::error_code error;
    const auto whole = std::filesystem::absolute(std::filesystem::path(path) / (leaf ? leaf : ""), error);
    m_path = whole.lexically_normal();
    if (m_path.size() > 1 && m_path.back() == '/')
        m_path.pop_back();
    return StatusFromErrno(error.value());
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
    return m_path.empty() ? B_NO_INIT : B_OK;
}

status_t BPath::Append(const char* leaf)
{
    return SetTo(Path(), leaf);
}

const char* BPath::Leaf() const
{
    return m_path.empty() ? "" : m_path.c_str() + m_path.rfind('/') + 1;
}

status_t BPath::GetParent(BPath* parent) const
{
    if (m_path.empty())
        return B_NO_INIT;
    if (m_path == "/")
        return B_ENTRY_NOT_FOUND;
    return parent->SetTo(Path(), "..");
}
